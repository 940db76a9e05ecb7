/*
 * Reads and runs the two message dialogs, yesno and notice. ParseDialogOptions fills a TxwOptions
 * and refuses whatever could not be drawn: against the given box in CheckFitsTheBox, or against
 * the limits of the default box in CheckFitsTheDefaultBox. RunTxw relies on those checks; it
 * settles the mouse, then the box, which depends on the mouse, and calls the dialog. The exit
 * status comes from the dialog's answer together with the last key taken, so that key has to be
 * forgotten before the dialog starts.
 */
#include "app/txw/commands/dialog.h"

#include <algorithm>

#include "app/txw/commands/default_box.h"
#include "app/txw/commands/esc_status.h"
#include "app/txw/commands/message_lines.h"
#include "lib/txwinlib/button_dialog.h"
#include "lib/txwinlib/key_notice.h"
#include "lib/txwinlib/mouse_layer.h"
#include "lib/txwinlib/shared_state.h"

namespace txwcmd {

namespace {

// Lines are wrapped to the default box's width, so only their number can be too large.
void CheckFitsTheDefaultBox(const TxwOptions& options) {
  // Eighteen lines with the buttons make DefaultBox 18 + 6 = 24 high, which is rows 1 to 25, the
  // full screen.
  if (options.lines.size() > kMaxLines) {
    throw UsageError{std::to_string(options.lines.size()) +
                     " lines are too many for the default box (at most " +
                     std::to_string(kMaxLines) + "); give --box"};
  }
  // A title of 75 gives a width of 75 + 4 = 79, columns 1 to 80; one more would leave the screen.
  if (options.title.size() > kMaxTitleLength) {
    throw UsageError{"--title: at most " + std::to_string(kMaxTitleLength) +
                     " characters in the default box; give --box"};
  }
}

// The dialog writes line v on row top + 1 + v from column left + 3 (right-aligned: in the
// last right - left - 5 columns; centred: between the frame lines); the buttons take rows
// bottom - 3 to bottom - 1 and columns left + 2 to left + 22 (yesno) or left + 11 (notice).
// Without the mouse the key hint fits itself to the box, or is left out.
void CheckFitsTheBox(const TxwOptions& options) {
  // The caller must have made sure that a box was given.
  const Box& box = *options.box;
  const int width = box.right - box.left, height = box.bottom - box.top;
  // Whether a driver is present is known only in RunTxw, so an undecided mouse is checked as if
  // present. That is the stricter case, and a box that passes it also holds the lines with the key
  // hint.
  const bool mouse = options.mouse.value_or(true);
  if (mouse) {
    // The last button column is left + 22 or left + 11, and the frame needs the column after it:
    // 23 or 12. A height of 4 is the top frame line, three button rows and the bottom line.
    const int buttonsWidth = options.dialog == Dialog::kYesNo ? 23 : 12;
    if (width < buttonsWidth || height < 4) {
      throw UsageError{"--box: the button" +
                       std::string(options.dialog == Dialog::kYesNo ? "s need" : " needs") +
                       " RIGHT - LEFT >= " + std::to_string(buttonsWidth) +
                       " and BOTTOM - TOP >= 4 (or give --no-mouse for the key hint)"};
    }
  }
  // PopWindow drops a title longer than right - left - 4.
  if (static_cast<int>(options.title.size()) > width - 4) {
    throw UsageError{"--box: a title of " + std::to_string(options.title.size()) +
                     " characters does not fit the top line (at most " +
                     std::to_string(std::max(width - 4, 0)) + ")"};
  }
  // With a height of 10 and the mouse, five lines fit: rows top + 2 to top + 6, right above the
  // buttons at top + 7. Without the mouse eight fit, down to top + 9, the last row inside the
  // frame. The result can be negative in a low box, so the comparison is made in int and the
  // message shows 0 at least.
  const int mostLines = height - (mouse ? 5 : 2);
  if (static_cast<int>(options.lines.size()) > mostLines) {
    const std::size_t count = options.lines.size();
    throw UsageError{"--box: " + std::to_string(count) + (count == 1 ? " line does" : " lines do") +
                     " not fit inside the frame (at most " +
                     std::to_string(std::max(mostLines, 0)) +
                     (mouse ? " above the buttons)" : ")")};
  }
  // For a width of 30 this gives 25 columns right-aligned, 29 centred (all between the frame
  // lines) and 27 as given, from left + 3 to the frame.
  const int mostColumns = options.justify == 1   ? width - 5
                          : options.justify == 2 ? width - 1
                                                 : width - 3;
  for (const std::string& line : options.lines) {
    if (static_cast<int>(line.size()) > mostColumns) {
      throw UsageError{"--box: a line of " + std::to_string(line.size()) +
                       " characters does not fit inside the frame (at most " +
                       std::to_string(std::max(mostColumns, 0)) + ")"};
    }
  }
}

}  // namespace

TxwOptions ParseDialogOptions(Dialog dialog, const std::vector<std::string>& args) {
  TxwOptions options;
  options.dialog = dialog;
  OptionTable table;
  table.AddWindowOptions(options);
  table.AddValue("--justify", [&](auto n, auto v) { options.justify = Number(n, v, 0, 2); });
  table.AddValue("--labels", [&](auto n, auto v) {
    if (v != "ok" && v != "exit") {
      throw UsageError{std::string(n) + ": expected ok or exit, got " + Quoted(v)};
    }
    options.exitLabels = v == "exit";
  });
  table.AddValue("--button-style",
                 [&](auto n, auto v) { options.buttonStyle = Number(n, v, 0, 1); });
  table.AddValue("--button-look", [&](auto n, auto v) { options.buttonLook = Number(n, v, 0, 1); });

  // All options are read before the lines are looked at, because wrapping and the checks below
  // depend on --box and --labels wherever these stand among the arguments.
  const std::vector<std::string> lineArgs = table.Parse(args);
  // With --box the width passed is 0: lines are then not wrapped, and CheckFitsTheBox refuses one
  // that is too long.
  options.lines = MessageLines(lineArgs, options.box ? 0 : kMaxLineLength);
  // Only the value exit is refused for notice; --labels ok passes, as it equals the default.
  if (options.exitLabels && options.dialog == Dialog::kNotice) {
    throw UsageError{"--labels: only yesno has a choice of labels"};
  }
  if (lineArgs.empty()) throw UsageError{"expected at least one LINE of message"};
  // The dialogs take the count of lines as a 16-bit number.
  if (options.lines.size() > kMostLines) {
    throw UsageError{std::to_string(options.lines.size()) + " lines are too many (at most " +
                     std::to_string(kMostLines) + ")"};
  }
  if (options.box) {
    CheckFitsTheBox(options);
  } else {
    CheckFitsTheDefaultBox(options);
  }
  return options;
}

int RunTxw(const TxwOptions& options) {
  const bool driver = txw::MouseReset() != 0;
  // --mouse and --no-mouse win over what the driver's reset reports.
  const bool mouse = options.mouse.value_or(driver);
  // The mouse must be settled first, as it changes the default size: one line makes a box 7 high
  // with buttons and 5 high with the key hint.
  const Box box = options.box.value_or(DefaultBox(options, mouse));

  std::vector<std::string> lines = options.lines;
  // Fits 16 bits because ParseDialogOptions stops at kMostLines; options built in another way must
  // keep to that too.
  const auto count = static_cast<int16_t>(lines.size());
  int16_t fore = options.fore, back = options.back, frame = options.frame;
  int16_t shadow = options.shadow, effect = options.effect;
  std::string title = options.title;
  const int16_t useMouse = mouse ? 1 : 0;
  // Without this, an Esc taken before the dialog would turn an answer given with the mouse into
  // status 255.
  ForgetLastKey();

  if (options.dialog == Dialog::kNotice) {
    txw::KeyNotice(box.left, box.top, box.right, box.bottom, lines, count, options.justify, fore,
                   back, frame, shadow, effect, title, useMouse, options.buttonStyle,
                   options.buttonLook);
    return EndedByEsc() ? kEscStatus : 0;
  }
  // Set to 0 as well as to 1, so that a value left in the shared state does not choose the labels
  // of this run.
  txw::SharedState.ButtonSet = options.exitLabels ? 1 : 0;
  const int16_t answer = txw::ButtonDialog(
      box.left, box.top, box.right, box.bottom, lines, count, options.justify, fore, back, frame,
      shadow, effect, title, useMouse, options.buttonStyle, options.buttonLook);
  // The first answer is settled before the key is looked at; any other answer is the second one or
  // Esc, which only the last key tells apart.
  if (answer == 1) return 0;
  return EndedByEsc() ? kEscStatus : 1;
}

// The figures 18 and 74 in the text repeat kMaxLines and kMaxLineLength and must be changed
// together with them.
const std::string_view kDialogOptionsHelp =
    R"(  --box LEFT,TOP,RIGHT,BOTTOM  the window's corners: columns 1-80, rows 1-25; it
                     must hold the lines inside its frame, the title in its top line
                     and, with the mouse, the buttons. Default: a box centred on the 80x25 screen that holds the
                     lines with two blank columns on each side, a blank row above and
                     below, and the buttons (or the key hint) on its last rows; it
                     holds at most 18 lines of at most 74 characters.
  --colors FORE,BACK text colour 0-31 (16-31 blink) on background 0-7 (default 0,7)
  --frame N          frame style 0-9: 0 single, 1 double, 2 and 3 mixed, 4 and 5 with
                     inner lines, 6 and 8 raised, 7 and 9 sunken (default 8)
  --shadow N         -1 none, 0-15 solid in that colour, 16 grey, 17 darkened (default -1)
  --effect N         opening animation 0-3, 0 none (default 0)
  --title TEXT       title in the top line of the frame
  --justify N        0 lines as given, 1 right-aligned, 2 centred (default 0)
  --mouse, --no-mouse  buttons and mouse, or a key hint only (default: the mouse when
                     one is present; TXW_MOUSE=0 means none)
  --labels exit      yesno only: "Exit" and "Return" instead of "OK" and "Cancel"
  --button-style N   button frame 0 single, 1 double (default 0)
  --button-look N    0 shaded, 1 flat (default 0)
)";

}  // namespace txwcmd
