#include "platform/host/terminal/terminfo_sequences.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(TerminfoSequencesTest, FromTheTerminalTypesEntry) {
  // Entries of Debian's terminfo database (ncurses-base).
  using enum TerminalSequences::Repeat;
  struct Case {
    const char* type;
    TerminalSequences sequences;
  };
  const Case cases[] = {
      {"xterm-256color", {kAny, true}},
      {"xterm", {kAny, true}},
      {"linux", {kNone, true}},  // the console erases characters but has no repeat
      {"screen", {kNone, false}},
      {"vt100", {kNone, false}},
      {"no-such-terminal", {kNone, false}},
      {"/lib/terminfo/x/xterm", {kNone, false}},  // a path is no terminal type
      {"../x/xterm", {kNone, false}},
      {"", {kNone, false}},
  };
  for (const Case& c : cases) {
    const TerminalSequences found = TerminfoSequences(c.type);
    EXPECT_EQ(found, c.sequences) << c.type;
  }
}

}  // namespace
}  // namespace host
