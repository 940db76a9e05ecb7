/*
 * Turns environment variables, read through the caller's lookup, into a set of terminal options.
 * It starts from the struct's defaults; ESCDELAY and TXW_SOUND replace theirs only when non-empty
 * and throw when unusable, while the values of the other variables are never refused. No state is
 * kept between calls.
 */
#include "platform/host/terminal/terminal_options.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace host {

namespace {

std::string Lower(std::string text) {
  // The parameter is unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char above 127 can become.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

constexpr int kLongestEscDelay = 10000;

// A whole number of milliseconds up to kLongestEscDelay, or nothing for a text that is not one.
std::optional<int> Milliseconds(const std::string& text) {
  // Five digits at most keep the sum below within 99999, so it cannot overflow; the count includes
  // leading zeros, so "00025" gives 25 but "000025" is refused.
  if (text.empty() || text.size() > 5) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > kLongestEscDelay) return std::nullopt;
  return value;
}

}  // namespace

TerminalOptions TerminalOptionsFromEnvironment(const EnvironmentLookup& lookup) {
  TerminalOptions options;
  if (const std::string escDelay = lookup("ESCDELAY"); !escDelay.empty()) {
    const std::optional<int> delay = Milliseconds(escDelay);
    if (!delay) {
      throw TerminalOptionsError("ESCDELAY: expected whole milliseconds from 0 to " +
                                 std::to_string(kLongestEscDelay) + ", got \"" + escDelay + "\"");
    }
    options.escDelay = std::chrono::milliseconds(*delay);
  }
  if (const std::string sound = lookup("TXW_SOUND"); !sound.empty()) {
    if (sound == "off") {
      options.sound = TerminalOptions::Sound::kOff;
    } else if (sound == "bell") {
      options.sound = TerminalOptions::Sound::kBell;
    } else if (sound == "audio") {
      options.sound = TerminalOptions::Sound::kAudio;
    } else {
      throw TerminalOptionsError("TXW_SOUND: expected off, bell or audio, got \"" + sound + "\"");
    }
  }
  const std::string term = lookup("TERM");
  options.dumbTerminal = term.empty() || term == "dumb";
  options.terminalType = term;
  options.colours256 = term.ends_with("-256color");
  options.insideTmux = !lookup("TMUX").empty();
  const std::string colorTerm = Lower(lookup("COLORTERM"));
  options.trueColour = colorTerm == "truecolor" || colorTerm == "24bit";
  options.noColour = !lookup("NO_COLOR").empty();
  std::string locale;
  // The first non-empty variable decides alone: LC_ALL=C with LANG=en_US.UTF-8 leaves utf8 false.
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    locale = lookup(name);
    if (!locale.empty()) break;
  }
  locale = Lower(locale);
  // Assigned even when no locale was found, so the struct's default of true does not survive here.
  options.utf8 =
      locale.find("utf-8") != std::string::npos || locale.find("utf8") != std::string::npos;
  return options;
}

}  // namespace host
