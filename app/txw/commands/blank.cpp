/*
 * Supplies the blank subcommand. The interval is checked while the command line is read, before
 * anything runs; the run then captures that number and the shared output text, into which RunBlank
 * puts the name of the key that ended it.
 */
#include <charconv>
#include <string>

#include "app/txw/command.h"
#include "app/txw/commands/key_names.h"
#include "app/txw/option_parsing.h"
#include "lib/txwinlib/blank_screen.h"
#include "lib/txwinlib/mouse_layer.h"

namespace txwcmd {

namespace {

constexpr int kLongestInterval = 86'400'000;  // a day of polls

int ParseInterval(const std::vector<std::string>& args) {
  int interval = 5000;
  OptionTable table;
  table.AddValue("--interval", [&interval](auto n, auto v) {
    // from_chars stops at the first character that is no digit: "50x" gives 50 with end at the x,
    // so end must be compared with the end of the text. A number too large for int sets error, and
    // a negative one parses but fails the range test.
    const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), interval);
    if (error != std::errc() || end != v.data() + v.size() || interval < 0 ||
        interval > kLongestInterval) {
      throw UsageError{std::string(n) + ": expected a whole number of milliseconds from 0 to " +
                       std::to_string(kLongestInterval) + ", got " + Quoted(v)};
    }
  });
  if (!table.Parse(args).empty()) throw UsageError{"blank takes no arguments besides options"};
  return interval;
}

int RunBlank(int interval, std::string& output) {
  const int16_t mouse = txw::MouseReset() != 0 ? 1 : 0;
  const std::string key = txw::BlankScreen(static_cast<float>(interval), mouse);
  // An empty key means that a mouse button ended the screen saver; the output then stays empty,
  // without even a newline.
  if (!key.empty()) output = KeyName(key) + "\n";
  return 0;
}

}  // namespace

Command BlankCommand() {
  return {
      "blank",
      "[--interval N]",
      R"(  blank    a screen saver: a notice that moves to a random place every N ms (default
           5000; 0 moves it all the time) until a key or a mouse button; prints the key's
           name (F1, a, Enter, Esc, Alt-X, ...) or nothing for a button; exit status 0.
)",
      "  --interval N       milliseconds between moves of the notice, 0 to 86400000\n"
      "                     (default 5000)\n",
      [](const std::vector<std::string>& args) {
        const int interval = ParseInterval(args);
        Program program;
        // The capture copies the shared pointer, not the text, so RunBlank writes into the string
        // that the returned program's output also points to, and the string outlives this
        // function's local.
        program.run = [interval, output = program.output] { return RunBlank(interval, *output); };
        return program;
      },
  };
}

}  // namespace txwcmd
