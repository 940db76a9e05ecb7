#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace txwcmd {

enum class Dialog { kYesNo, kNotice };

// A window's corners: columns left and right, rows top and bottom.
struct Box {
  int16_t left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const Box&, const Box&) = default;
};

// What a txw command line asks for. Texts are in code page 437, as the screen shows them.
struct TxwOptions {
  Dialog dialog = Dialog::kYesNo;
  std::optional<Box> box;  // unset: the default box, centred (default_box.h)
  int16_t fore = 0, back = 7;
  int16_t frame = 8, shadow = -1, effect = 0;
  std::string title;
  int16_t justify = 0;
  std::optional<bool> mouse;  // unset: the mouse when a driver is present
  bool exitLabels = false;    // "Exit"/"Return" instead of "OK"/"Cancel"
  int16_t buttonStyle = 0, buttonLook = 0;
  std::vector<std::string> lines;  // line 1 of the message is element 0

  friend bool operator==(const TxwOptions&, const TxwOptions&) = default;
};

// The most a default box holds: lines of kMaxLineLength characters, kMaxLines of them, a title
// of kMaxTitleLength.
inline constexpr std::size_t kMaxLineLength = 74;
inline constexpr std::size_t kMaxLines = 18;
inline constexpr std::size_t kMaxTitleLength = 75;

struct ParsedArguments {
  enum class Outcome { kRun, kHelp, kError };
  Outcome outcome = Outcome::kError;
  TxwOptions options;  // for kRun
  std::string error;   // for kError: one line, without the program's name
};

// Reads the arguments that follow the program's name: a subcommand (yesno or notice), options
// (--name VALUE or --name=VALUE, anywhere before a lone "--") and the message lines. Lines
// and the title, given in UTF-8, become code page 437; a character it lacks, a control
// character or a byte that is not UTF-8 becomes "?".
ParsedArguments ParseArguments(const std::vector<std::string>& args);

// The text of txw --help.
std::string HelpText();

}  // namespace txwcmd
