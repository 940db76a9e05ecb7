#include <optional>
#include <string>

#include "app/txw/command.h"
#include "app/txw/commands/esc_status.h"
#include "app/txw/option_parsing.h"
#include "lib/daytime/date_entry.h"
#include "lib/txwinlib/pop_window.h"
#include "platform/services/console.h"
#include "platform/toolkit/help_file.h"

namespace txwcmd {

namespace {

constexpr int kFieldLength = 8;
constexpr int16_t kDateEsc = 1;
constexpr int kColumns = 80, kRows = 25;
// The default box: "Date: " and the field, two blanks either side, centred on row 12.
constexpr char kLabel[] = "Date: ";
constexpr int kBoxLeft = 31, kBoxRight = 50, kBoxRow = 12;

struct DateOptions {
  std::string initial;
  std::string helpFile;
  std::optional<Cell> at;  // the field's first cell
};

DateOptions ParseDateOptions(const std::vector<std::string>& args) {
  DateOptions o;
  OptionTable table;
  table.AddValue("--initial", [&o](auto, auto v) { o.initial = ScreenText(v); });
  table.AddValue("--help-file", [&o](auto n, auto v) {
    if (!tk::ValidHelpName(v)) {
      throw UsageError{std::string(n) +
                       ": expected a NAME of 1 to 8 characters without a dot, "
                       "blank or path, got " +
                       Quoted(v)};
    }
    o.helpFile = std::string(v);
  });
  table.AddValue(
      "--at", [&o](auto n, auto v) { o.at = AtValue(n, v, kColumns - kFieldLength + 1, kRows); });
  if (!table.Parse(args).empty()) throw UsageError{"date takes no arguments besides options"};
  return o;
}

int RunDate(const DateOptions& o, std::string& output) {
  pc::Console& console = svc::Console();
  if (o.at) {
    console.Locate(o.at->top, o.at->left);
  } else {
    float top = kBoxRow - 1, left = kBoxLeft, bottom = kBoxRow + 1, right = kBoxRight;
    int16_t fore = 0, back = 7, layout = 0, frame = 8, shadow = -1, effect = 0;
    std::string title;
    txw::PopWindow(top, left, bottom, right, fore, back, layout, frame, shadow, effect, title);
    console.SetColours(fore, back);
    console.Locate(kBoxRow, kBoxLeft + 3);
    console.Write(kLabel);
  }
  int16_t exitCode = 0;
  const std::string date =
      txw::DateEntry(o.initial, o.helpFile.empty() ? 0 : 1, o.helpFile, exitCode);
  output = (date == std::string(kFieldLength, ' ') ? std::string() : date) + "\n";
  // The field reports Esc as 1; txw gives Esc the status it has in every subcommand.
  return exitCode == kDateEsc ? kEscStatus : exitCode;
}

}  // namespace

Command DateCommand() {
  return {
      "date",
      "[--initial DD/MM/YY] [--help-file NAME] [--at LEFT,TOP]",
      R"(  date     a date field, DD/MM/YY: prints the date with two digits each for day,
           month and year (an empty line when the field is left blank) and exits with
           the key that left it: 0 Enter, 255 Esc, 2 F2, 3 Up or Shift-Tab, 4 Down or
           Tab, 5 PgUp, 6 PgDn. An impossible date rings and stays in the field; F1
           shows help.
)",
      R"(  --initial DATE     the field's first value (default: the placeholder DD/MM/YY)
  --help-file NAME   the help file NAME.HLP that F1 shows (default: a list of the
                     help files found)
  --at LEFT,TOP      the field's first column and row, without a box (default: a small
                     centred box)
)",
      [](const std::vector<std::string>& args) {
        const DateOptions options = ParseDateOptions(args);
        Program program;
        program.run = [options, output = program.output] { return RunDate(options, *output); };
        return program;
      },
  };
}

}  // namespace txwcmd
