/*
 * Checks how environment variables turn into TerminalOptions without touching the process's real
 * environment. From hands TerminalOptionsFromEnvironment a lookup over a map, and each test
 * compares fields of the result or expects TerminalOptionsError to come out of the call. The
 * lookup answers an unset variable with an empty string, so unset and set-to-empty are the same
 * thing to the code under test.
 */
#include "platform/host/terminal/terminal_options.h"

#include <gtest/gtest.h>

#include <map>

namespace host {
namespace {

// The transparent std::less<> lets find take the string_view without building a string. The lambda
// borrows the map, which lives until From returns.
TerminalOptions From(std::map<std::string, std::string, std::less<>> variables) {
  return TerminalOptionsFromEnvironment([&](std::string_view name) {
    const auto it = variables.find(name);
    return it == variables.end() ? std::string() : it->second;
  });
}

TEST(TerminalOptionsTest, NothingSetGivesTheDefaults) {
  const TerminalOptions options = From({});
  EXPECT_EQ(options.escDelay, std::chrono::milliseconds(25));
  EXPECT_FALSE(options.trueColour);
  EXPECT_FALSE(options.noColour);
  EXPECT_FALSE(options.utf8);  // the C locale
  EXPECT_FALSE(options.controllingTerminal);
}

TEST(TerminalOptionsTest, SettingsFromTheEnvironment) {
  EXPECT_EQ(From({{"ESCDELAY", "100"}}).escDelay, std::chrono::milliseconds(100));
  EXPECT_EQ(From({{"ESCDELAY", "0"}}).escDelay, std::chrono::milliseconds(0));
  EXPECT_EQ(From({{"ESCDELAY", "10000"}}).escDelay, std::chrono::milliseconds(10000));
  EXPECT_TRUE(From({{"COLORTERM", "truecolor"}}).trueColour);
  EXPECT_TRUE(From({{"COLORTERM", "24bit"}}).trueColour);
  EXPECT_FALSE(From({{"COLORTERM", "yes"}}).trueColour);
  EXPECT_TRUE(From({{"NO_COLOR", "1"}}).noColour);
  EXPECT_FALSE(From({{"NO_COLOR", ""}}).noColour);
  EXPECT_EQ(From({{"TERM", "xterm-256color"}}).terminalType, "xterm-256color");
  EXPECT_TRUE(From({{"TERM", "xterm-256color"}}).colours256);
  EXPECT_TRUE(From({{"TERM", "tmux-256color"}}).colours256);
  EXPECT_FALSE(From({{"TERM", "xterm"}}).colours256);
  // Containing "-256color" is not enough: here more letters follow it.
  EXPECT_FALSE(From({{"TERM", "xterm-256colorful"}}).colours256);
  EXPECT_TRUE(From({{"TMUX", "/tmp/tmux-1000/default,123,0"}}).insideTmux);
  // TMUX decides this, whatever the terminal type says.
  EXPECT_FALSE(From({{"TERM", "tmux-256color"}}).insideTmux);
}

TEST(TerminalOptionsTest, AnEscDelayThatIsNoWholeNumberOfMillisecondsIsRefused) {
  // " 25" and "25ms" would pass a strtol-style parse that skips leading blanks and stops at the
  // first non-digit. 10001 is one past the largest accepted delay, and 99999999999 does not fit in
  // 32 bits.
  for (const char* bad : {"abc", "-5", "2.5", " 25", "25ms", "10001", "99999999999"}) {
    try {
      From({{"ESCDELAY", bad}});
      ADD_FAILURE() << "accepted ESCDELAY=" << bad;
    } catch (const TerminalOptionsError& error) {
      EXPECT_EQ(error.what(), "ESCDELAY: expected whole milliseconds from 0 to 10000, got \"" +
                                  std::string(bad) + "\"");
    }
  }
}

TEST(TerminalOptionsTest, TermUnsetEmptyOrDumbTakesNoEscapeSequences) {
  EXPECT_TRUE(From({}).dumbTerminal);
  EXPECT_TRUE(From({{"TERM", ""}}).dumbTerminal);
  EXPECT_TRUE(From({{"TERM", "dumb"}}).dumbTerminal);
  for (const char* term : {"xterm-256color", "screen", "tmux-256color", "linux", "vt100"}) {
    EXPECT_FALSE(From({{"TERM", term}}).dumbTerminal) << term;
  }
}

TEST(TerminalOptionsTest, SoundFromTxwSound) {
  using Sound = TerminalOptions::Sound;
  EXPECT_EQ(From({}).sound, Sound::kAudio);
  EXPECT_EQ(From({{"TXW_SOUND", "off"}}).sound, Sound::kOff);
  EXPECT_EQ(From({{"TXW_SOUND", "bell"}}).sound, Sound::kBell);
  EXPECT_EQ(From({{"TXW_SOUND", "audio"}}).sound, Sound::kAudio);
  EXPECT_THROW(From({{"TXW_SOUND", "loud"}}), TerminalOptionsError);
  // Case counts: "off" is a setting, "Off" is an error rather than a fallback to the default.
  EXPECT_THROW(From({{"TXW_SOUND", "Off"}}), TerminalOptionsError);
}

TEST(TerminalOptionsTest, LocaleFromTheFirstSetVariable) {
  EXPECT_TRUE(From({{"LANG", "en_GB.UTF-8"}}).utf8);
  EXPECT_TRUE(From({{"LANG", "C.utf8"}}).utf8);
  EXPECT_FALSE(From({{"LANG", "de_DE.ISO-8859-1"}}).utf8);
  // LC_ALL outranks LANG, so its "C" wins over a UTF-8 LANG; below, LC_CTYPE outranks LANG the
  // same way.
  EXPECT_FALSE(From({{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}).utf8);
  EXPECT_TRUE(From({{"LC_CTYPE", "en_US.UTF-8"}, {"LANG", "C"}}).utf8);
}

}  // namespace
}  // namespace host
