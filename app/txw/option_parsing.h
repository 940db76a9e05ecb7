#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace txwcmd {

// A mistake on the command line; the message is one line, without the program's name. It is
// not a std::exception on purpose: only the command-line parser catches it, before the terminal
// is touched (exit status 2), and main's handler for failures while running (std::exception,
// exit status 3) must never be able to take one for such a failure.
struct UsageError {
  std::string message;
};

// The text in double quotes.
std::string Quoted(std::string_view text);

// A UTF-8 argument as the screen shows it, in code page 437 (pc::Utf8ToScreenText): every
// glyph of the code page, stand-ins for typographic characters it lacks; any other character,
// a control character or a byte that is not UTF-8 becomes "?".
std::string ScreenText(std::string_view utf8);

// The text as a whole number in decimal, a minus sign allowed, with nothing before or after it;
// else nothing (an empty text or one too large for int too).
std::optional<int> WholeNumber(std::string_view text);

// The option's value as a whole number from low to high; else UsageError.
int16_t Number(std::string_view option, std::string_view value, int low, int high);

// A comma-separated list of exactly `count` whole numbers, or nothing.
std::optional<std::vector<int>> NumberList(std::string_view text, std::size_t count);

// The option's value as FORE,BACK: a text colour 0 to 31 and a background 0 to 7; else
// UsageError.
std::pair<int16_t, int16_t> ColourPair(std::string_view option, std::string_view value);

// A window's corners: columns left and right, rows top and bottom.
struct Box {
  int16_t left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const Box&, const Box&) = default;
};

// A cell of the screen: its column and its row.
struct Cell {
  int16_t left = 0, top = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The value of --at: LEFT,TOP, the column first as in --box, with LEFT from 1 to mostLeft and
// TOP from 1 to mostTop. Else UsageError, whose message names that order: a value given row
// first is refused whenever its numbers do not fit the other way round.
Cell AtValue(std::string_view option, std::string_view value, int mostLeft, int mostTop);

// What every window of txw can be given. Texts are in code page 437.
struct WindowOptions {
  std::optional<Box> box;  // unset: the command's default place
  int16_t fore = 0, back = 7;
  int16_t frame = 8, shadow = -1, effect = 0;
  std::string title;
  std::optional<bool> mouse;  // unset: the mouse when a driver is present

  friend bool operator==(const WindowOptions&, const WindowOptions&) = default;
};

// The options a command takes, each with what it does to the command's settings.
class OptionTable {
 public:
  using ValueHandler = std::function<void(std::string_view option, std::string_view value)>;

  // An option with a value: --name VALUE or --name=VALUE.
  void AddValue(std::string name, ValueHandler handler);
  // An option without one, such as --mouse.
  void AddFlag(std::string name, std::function<void()> handler);
  // --box, --colors, --frame, --shadow, --effect, --title, --mouse and --no-mouse, into
  // `window`, which must outlive the table.
  void AddWindowOptions(WindowOptions& window);

  // Takes the options, anywhere before a lone "--", and returns the other arguments in
  // order. An argument "-", an empty one and everything after "--" are never options.
  // Throws UsageError.
  std::vector<std::string> Parse(const std::vector<std::string>& args) const;

 private:
  std::map<std::string, ValueHandler, std::less<>> values_;
  std::map<std::string, std::function<void()>, std::less<>> flags_;
};

}  // namespace txwcmd
