/*
 * Shows a percentage bar with a message and moves it as lines arrive on an input. ParseGauge
 * checks the options and the first message against the box; RunGauge then passes each input line
 * to a GaugeFeed and each update that comes out of it to a GaugeScreen. An update with a
 * percentage alone repaints just the bar, while one with a message clears the screen and draws
 * everything again. Bad lines are collected by the feed and reported after the input has ended.
 */
#include "app/txw/commands/gauge.h"

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/txw/command.h"
#include "app/txw/commands/box_options.h"
#include "app/txw/commands/dialog.h"
#include "app/txw/commands/gauge_feed.h"
#include "app/txw/commands/message_lines.h"
#include "lib/txwinlib/gauge.h"
#include "platform/services/console.h"
#include "platform/toolkit/timing.h"

namespace txwcmd {

namespace {

// right - left of the default box at least: a bar of 35 cells.
constexpr int kLeastWidth = 40;
// Rows besides the lines: the frame, a blank row above them, one below, the bar and a blank
// row under it.
constexpr int kRowsBesideLines = 5;

}  // namespace

GaugeOptions ParseGauge(const std::vector<std::string>& args) {
  GaugeOptions o;
  OptionTable table;
  AddBoxOptions(table, o);
  table.AddValue("--percent", [&o](auto n, auto v) { o.percent = Number(n, v, 0, 100); });
  table.AddValue("--highlight",
                 [&o](auto n, auto v) { std::tie(o.hiFore, o.hiBack) = ColourPair(n, v); });
  // Parse finishes before TakeMessageLines starts, so o.box is already set when the lines are
  // wrapped or checked.
  TakeMessageLines(table.Parse(args), o, kRowsBesideLines);
  if (o.box) {
    const int width = o.box->right - o.box->left, height = o.box->bottom - o.box->top;
    // The bar runs from left + 3 to right - 3, so a width of 6 leaves it a single cell.
    if (width < 6 || height < 4) {
      throw UsageError{"--box: the bar needs RIGHT - LEFT >= 6 and BOTTOM - TOP >= 4"};
    }
    // With a height of 10 the lines may take six rows, top + 2 to top + 7, right above the bar at
    // bottom - 2.
    CheckLinesFitTheBox(o, height - 4);
  }
  return o;
}

namespace {

// The gauge as it stands: its box, its message and its percentage.
class GaugeScreen {
 public:
  // Keeps a reference to the options, which must outlive this object; lines and percentage are
  // copied because updates change them.
  explicit GaugeScreen(const GaugeOptions& o) : o_(o), lines_(o.lines), percent_(o.percent) {}

  // Must run before Update, which repaints the bar from the box and colours stored here. Without
  // --box the box is worked out anew from the current lines at each call.
  void Draw(int16_t effect) {
    box_ = o_.box.value_or(CentredBox(DefaultWidth(WithLines(), kLeastWidth),
                                      static_cast<int>(lines_.size()) + kRowsBesideLines));
    std::vector<std::string> lines = lines_;
    int16_t fore = o_.fore, back = o_.back, frame = o_.frame, shadow = o_.shadow;
    std::string title = o_.title;
    txw::Gauge(box_.left, box_.top, box_.right, box_.bottom, lines,
               static_cast<int16_t>(lines.size()), o_.justify, fore, back, frame, shadow, effect,
               title, percent_, o_.hiFore, o_.hiBack);
    fore_ = fore;
    back_ = back;
  }

  void Update(GaugeUpdate update) {
    percent_ = update.percent;
    // The message is unchanged, so the frame and the lines stay on the screen and only the bar's
    // row is painted.
    if (!update.message) {
      txw::GaugeBar(static_cast<int16_t>(box_.bottom - 2), static_cast<int16_t>(box_.left + 3),
                    static_cast<int16_t>(box_.right - 3), percent_, fore_, back_, o_.hiFore,
                    o_.hiBack);
      return;
    }
    // A new message: wrapped and cut to what the box holds, the default box made anew for it.
    const int width = o_.box ? MostLineColumns(o_.box->right - o_.box->left, o_.justify)
                             : static_cast<int>(kMaxLineLength);
    // At least 1, since a negative width would become a huge std::size_t and nothing would be
    // wrapped.
    const auto wrap = static_cast<std::size_t>(std::max(width, 1));
    lines_ = o_.messageLines ? o_.messageLines(*update.message, wrap)
                             : MessageLines(*update.message, wrap);
    // ParseGauge guarantees a height of 4 or more, so the subtraction cannot go below 0; at
    // exactly 4 no row is left and the message is dropped.
    const std::size_t rows =
        o_.box ? static_cast<std::size_t>(o_.box->bottom - o_.box->top - 4) : kMaxLines;
    if (lines_.size() > rows) lines_.resize(rows);
    // The new default box may be smaller than the old one, whose edges would otherwise stay
    // visible around it.
    svc::Console().SetColours(7, 0);
    svc::Console().Clear();
    // Effect 0: the opening animation belongs to the first drawing in RunGauge.
    Draw(0);
  }

 private:
  // DefaultWidth measures the lines inside a BoxOptions, so it gets a copy that holds the current
  // message instead of the one from the command line.
  BoxOptions WithLines() const {
    BoxOptions box = o_;
    box.lines = lines_;
    return box;
  }

  const GaugeOptions& o_;
  std::vector<std::string> lines_;
  int16_t percent_;
  Box box_;
  int16_t fore_ = 0, back_ = 7;
};

// Shows the screen as it stands now, without waiting.
void ShowNow() {
  tk::DelayMs(0);
}

std::string_view GaugeOptionsHelp() {
  // Static, because the returned view points into this string and has to stay valid after the
  // call.
  static const std::string help =
      std::string(R"(  --percent N        the percentage before the first line is read (default 0)
  --highlight FORE,BACK  the filled part of the bar (default 15,1)
)") + std::string(kBoxOptionsHelp) +
      R"(  With --box the box must hold the lines and the bar: RIGHT - LEFT at least 6,
  BOTTOM - TOP at least 4.
)";
  return help;
}

}  // namespace

int RunGauge(const GaugeOptions& o, LineSource& input, std::vector<std::string>& problems) {
  GaugeScreen gauge(o);
  // Drawn before the first line is read, so the gauge is visible while the input is still silent.
  gauge.Draw(o.effect);
  ShowNow();
  GaugeFeed feed;
  for (std::string line; input.Next(line);) {
    // Blank lines, bad lines and the inner lines of a block give no update and leave the screen
    // alone.
    if (std::optional<GaugeUpdate> update = feed.Take(line)) {
      gauge.Update(std::move(*update));
      ShowNow();
    }
  }
  // Has to come before Problems is read, as it adds the entry for a block left open.
  feed.Finish();
  for (const std::string& problem : feed.Problems()) problems.push_back("gauge: " + problem);
  return 0;
}

Command GaugeCommand() {
  return {
      "gauge",
      "[--percent N] [OPTION]... LINE...",
      R"(  gauge    a bar filled to a percentage, read from standard input one a line until
           its end (exit status 0). A line XXX starts a block: the next line is the
           percentage, the lines after it up to the closing XXX the new message. A bad
           line is skipped and said on standard error at the end.
)",
      GaugeOptionsHelp(),
      [](const std::vector<std::string>& args) {
        const GaugeOptions options = ParseGauge(args);
        Program program;
        program.mouse = false;
        program.readsInput = true;
        program.run = [options, problems = program.problems] {
          // Standard input is opened as a source only when the program runs; parsing the arguments
          // reads nothing from it.
          LineSource input(STDIN_FILENO);
          return RunGauge(options, input, *problems);
        };
        return program;
      },
  };
}

}  // namespace txwcmd
