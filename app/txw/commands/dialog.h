#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/txw/option_parsing.h"

namespace txwcmd {

enum class Dialog { kYesNo, kNotice };

// What a yesno or notice command line asks for. Texts are in code page 437.
struct TxwOptions : WindowOptions {
  Dialog dialog = Dialog::kYesNo;
  int16_t justify = 0;
  bool exitLabels = false;  // "Exit"/"Return" instead of "OK"/"Cancel"
  int16_t buttonStyle = 0, buttonLook = 0;
  std::vector<std::string> lines;  // line 1 of the message is element 0

  friend bool operator==(const TxwOptions&, const TxwOptions&) = default;
};

// The most a default box holds: lines of kMaxLineLength characters, kMaxLines of them, a title
// of kMaxTitleLength.
inline constexpr std::size_t kMaxLineLength = 74;
inline constexpr std::size_t kMaxLines = 18;
inline constexpr std::size_t kMaxTitleLength = 75;
// The most lines any box takes.
inline constexpr std::size_t kMostLines = 32767;

// Reads the arguments after the subcommand: options and the message lines (MessageLines:
// a newline in an argument starts a line; without --box, long lines are wrapped to the default
// box). With --box, a box that cannot hold the lines inside its frame, or with the mouse the
// buttons, is refused. Throws UsageError.
TxwOptions ParseDialogOptions(Dialog dialog, const std::vector<std::string>& args);

// Runs the dialog on the installed machine and returns txw's exit status: 0 for yesno's first
// answer and for notice, 1 for yesno's second answer, 255 for either when the answer was Esc. The
// mouse is used when the options say so, or else when the driver's reset finds one.
int RunTxw(const TxwOptions& options);

// The --help lines on the options of both dialogs.
extern const std::string_view kDialogOptionsHelp;

}  // namespace txwcmd
