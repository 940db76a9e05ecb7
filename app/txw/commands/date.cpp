/*
 * Asks for one date in a field on the screen and prints it. ParseDateOptions checks the whole
 * command line first and returns a DateOptions, which the Program's run step carries by value to
 * RunDate. RunDate either draws the small labelled box or just places the cursor, runs the field
 * from there, and then turns the field's blank text and its Esc code into the output line and exit
 * status of the subcommand.
 */
#include <optional>
#include <string>
#include <string_view>

#include "app/txw/command.h"
#include "app/txw/commands/esc_status.h"
#include "app/txw/option_parsing.h"
#include "lib/daytime/full_date_entry.h"
#include "lib/txwinlib/pop_window.h"
#include "platform/services/clock.h"
#include "platform/services/console.h"
#include "platform/toolkit/help_file.h"

namespace txwcmd {

namespace {

constexpr int kFieldLength = 10;
constexpr int16_t kDateEsc = 1;
constexpr int kColumns = 80, kRows = 25;
// The default box: "Date: " and the field, two blanks either side, centred on row 12.
constexpr char kLabel[] = "Date: ";
// The frame is at 30, two blanks at 31 and 32, the label at 33 to 38, the field at 39 to 48, two
// blanks at 49 and 50, and the frame again at 51. A longer label or field needs a new kBoxRight.
constexpr int kBoxLeft = 30, kBoxRight = 51, kBoxRow = 12;
constexpr std::string_view kToday = "today";

struct DateOptions {
  std::string initial;  // the field's first text, or kToday
  // Empty when no help file was named; RunDate then passes 0 instead of 1 as the field's help
  // flag.
  std::string helpFile;
  std::optional<Cell> at;  // the field's first cell
};

// The value of --initial as the field starts with it: empty, kToday, or a date the field would
// accept, normalised to DD/MM/YYYY. Else UsageError.
std::string InitialDate(std::string_view option, std::string_view value) {
  // The word today is kept as it is and turned into a date by RunDate, so the clock is read when
  // the field opens.
  if (value.empty() || value == kToday) return std::string(value);
  // Length and characters are tested before IsFullDate sees the value, so 1.2.1999 is refused here
  // for its dots and any text over ten characters for its length.
  const bool fieldText = value.size() <= kFieldLength &&
                         value.find_first_not_of("0123456789 -/") == std::string_view::npos;
  std::string date;
  if (!fieldText || !txw::IsFullDate(value, date)) {
    throw UsageError{std::string(option) + ": expected DD/MM/YYYY, DD/MM/YY or today, got " +
                     Quoted(value)};
  }
  return date;
}

// Today's date as DD/MM/YYYY.
std::string Today() {
  const pc::LocalDateTime now = svc::Now();
  // Pads day and month to two digits: 7 becomes "07", 12 stays "12".
  const auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
  return two(now.day) + "/" + two(now.month) + "/" + std::to_string(now.year);
}

DateOptions ParseDateOptions(const std::vector<std::string>& args) {
  DateOptions o;
  OptionTable table;
  table.AddValue("--initial", [&o](auto n, auto v) { o.initial = InitialDate(n, v); });
  table.AddValue("--help-file", [&o](auto n, auto v) {
    if (!tk::ValidHelpName(v)) {
      throw UsageError{std::string(n) +
                       ": expected a NAME of 1 to 8 characters without a dot, "
                       "blank or path, got " +
                       Quoted(v)};
    }
    o.helpFile = std::string(v);
  });
  // The field is ten cells wide, so 80 - 10 + 1 = 71 is the last column at which it still ends on
  // the screen, at column 80.
  table.AddValue(
      "--at", [&o](auto n, auto v) { o.at = AtValue(n, v, kColumns - kFieldLength + 1, kRows); });
  if (!table.Parse(args).empty()) throw UsageError{"date takes no arguments besides options"};
  return o;
}

// FullDateEntry is given no position, so both branches must leave the cursor on the field's first
// cell: Locate does it with --at, and writing the label does it in the box.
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
  // The key that left the field comes back through exitCode, which is read only after this call.
  const std::string date = txw::FullDateEntry(o.initial == kToday ? Today() : o.initial,
                                              o.helpFile.empty() ? 0 : 1, o.helpFile, exitCode);
  // Ten blanks are the field's empty value and are printed as an empty line; a line is put out
  // whatever key ended the field.
  output = (date == std::string(kFieldLength, ' ') ? std::string() : date) + "\n";
  // The field reports Esc as 1; txw gives Esc the status it has in every subcommand.
  return exitCode == kDateEsc ? kEscStatus : exitCode;
}

}  // namespace

Command DateCommand() {
  return {
      "date",
      "[--initial DATE] [--help-file NAME] [--at LEFT,TOP]",
      R"(  date     a date field, DD/MM/YYYY: prints the date as DD/MM/YYYY (an empty line
           when the field is left blank or with Esc) and exits with the key that left it:
           0 Enter, 255 Esc, 2 F2, 3 Up or Shift-Tab, 4 Down or Tab, 5 PgUp, 6 PgDn. Years
           are 1980 to 2099; two digits are 1980 to 1999 for 80 to 99, 2000 to 2079 for 00
           to 79. Another key on an impossible date rings and stays in the field; Esc
           always leaves. F1 shows help.
)",
      R"(  --initial DATE     the field's first value: DD/MM/YYYY, DD/MM/YY (read as the field
                     reads it) or today (default: the placeholder DD/MM/YYYY)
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
