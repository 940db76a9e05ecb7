#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace host {

// How the terminal host is opened.
struct TerminalOptions {
  // Draw on and read from the controlling terminal (/dev/tty), as dialog(1) does, even when the
  // standard streams are redirected. When there is none, the descriptors below are used.
  // Without it, keys still come from the controlling terminal when the output is a terminal and
  // the input is not.
  bool controllingTerminal = false;
  int inputFd = 0;
  int outputFd = 1;
  // The keys come from this descriptor, whatever the settings above choose, when it is not -1
  // (dialog's --input-fd).
  int keysFd = -1;
  // Milliseconds after a lone Esc before it counts as the Esc key.
  std::chrono::milliseconds escDelay{25};
  bool trueColour = false;  // the terminal shows 24-bit colour: draw the exact VGA palette
  // The terminal has the 256-colour table: draw its nearest entries to the VGA palette.
  bool colours256 = false;
  bool noColour = false;    // draw without colours, as on a monochrome screen
  bool utf8 = true;         // the locale is UTF-8; otherwise glyphs become ASCII stand-ins
  bool asciiLines = false;  // box-drawing glyphs drawn with - | and +, whatever the locale
  bool mouse = true;        // ask the terminal for mouse reports
  // The terminal takes no escape sequences (TERM unset, empty or "dumb"): the screen's texts
  // reach it as plain lines, as when the output is not a terminal.
  bool dumbTerminal = false;
  // The terminal type, whose terminfo entry says which further sequences the terminal takes.
  std::string terminalType;
  // The program runs in a tmux pane, which repeats only ASCII glyphs whatever TERM says.
  bool insideTmux = false;
  int framesPerSecond = 60;  // the pace of animation frames
  // Draw on the terminal's normal screen rather than the alternate one, and leave the last
  // screen there at the end with the cursor on the line below it (a message that stays after
  // the program, as an info box).
  bool keepScreen = false;
  // With keepScreen: the cursor goes back at the end to where it stood when the program took
  // the terminal, as dialog leaves it, rather than to the line below the screen.
  bool cursorBack = false;
  // How music sounds: not at all, as one bell a tune, or as tones through the default audio
  // device (the bell when the build has no audio support or no device opens).
  enum class Sound { kOff, kBell, kAudio };
  Sound sound = Sound::kAudio;
};

// The value of an environment variable, empty when it is not set.
using EnvironmentLookup = std::function<std::string(std::string_view name)>;

// A setting that cannot be used; what() names it and its value, on one line.
class TerminalOptionsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Options from the environment: ESCDELAY (whole milliseconds up to 10000, default 25), TERM
// (see dumbTerminal and terminalType; a name ending in "-256color" sets colours256), TMUX (set and
// non-empty: insideTmux), COLORTERM ("truecolor" or "24bit"), NO_COLOR (set and non-empty), the
// locale's character set from the first set one of LC_ALL, LC_CTYPE and LANG (UTF-8 when it names
// "UTF-8" or "utf8"; without any, the C locale, which is not), and TXW_SOUND ("off", "bell" or
// "audio"). The rest keep their defaults. Throws TerminalOptionsError for an ESCDELAY that is set
// but not such a number, or a TXW_SOUND set to anything else.
TerminalOptions TerminalOptionsFromEnvironment(const EnvironmentLookup& lookup);

}  // namespace host
