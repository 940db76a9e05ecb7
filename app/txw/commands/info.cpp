/*
 * Parses the command line of a message box that stays on the screen, and draws that box. The
 * command's factory parses at once, so a bad option throws before there is a Program to run, and
 * only the checked options reach RunInfo.
 */
#include "app/txw/commands/info.h"

#include <string>
#include <vector>

#include "app/txw/command.h"
#include "lib/txwinlib/info_box.h"

namespace txwcmd {

namespace {

// Rows besides the lines: the frame and a blank row above and below them.
constexpr int kRowsBesideLines = 3;

}  // namespace

BoxOptions ParseInfo(const std::vector<std::string>& args) {
  BoxOptions o;
  OptionTable table;
  AddBoxOptions(table, o);
  TakeMessageLines(table.Parse(args), o, kRowsBesideLines);
  // A box of bottom - top + 1 rows keeps three for itself: TOP 5 and BOTTOM 12 leave 12 - 5 - 2 =
  // 5 lines. Without --box there is nothing to check, as RunInfo sizes the box from the line
  // count.
  if (o.box) CheckLinesFitTheBox(o, o.box->bottom - o.box->top - 2);
  return o;
}

int RunInfo(const BoxOptions& o) {
  const Box box = o.box.value_or(
      CentredBox(DefaultWidth(o, 0), static_cast<int>(o.lines.size()) + kRowsBesideLines));
  std::vector<std::string> lines = o.lines;
  int16_t fore = o.fore, back = o.back, frame = o.frame, shadow = o.shadow, effect = o.effect;
  std::string title = o.title;
  txw::InfoBox(box.left, box.top, box.right, box.bottom, lines, static_cast<int16_t>(lines.size()),
               o.justify, fore, back, frame, shadow, effect, title);
  return 0;
}

Command InfoCommand() {
  return {
      "info",
      "[OPTION]... LINE...",
      R"(  info     a message in a box, drawn and left on the terminal's screen at once (exit
           status 0), for a script to go on while it shows.
)",
      kBoxOptionsHelp,
      [](const std::vector<std::string>& args) {
        const BoxOptions options = ParseInfo(args);
        Program program;
        program.mouse = false;
        program.keepScreen = true;
        // Captured by value, since run is called after this local is gone.
        program.run = [options] { return RunInfo(options); };
        return program;
      },
  };
}

}  // namespace txwcmd
