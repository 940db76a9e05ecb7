#pragma once

#include <string>

namespace host {

// The sequences beyond the common ANSI set that a terminal is known to take.
struct TerminalSequences {
  // Which glyphs REP (CSI n b: the glyph just written, n more times) repeats.
  enum class Repeat { kNone, kAscii, kAny };
  Repeat repeat = Repeat::kNone;
  bool eraseCharacters = false;  // ECH, CSI n X: n cells from the cursor, which stays
  // Whether an erase may be left behind, the cursor drawing on elsewhere from its start: not
  // where the terminal keeps erased cells apart from written ones (tmux drops their foreground,
  // and past the last cell written on a line their background too).
  bool eraseLeftBehind = true;
  friend bool operator==(const TerminalSequences&, const TerminalSequences&) = default;
};

// The sequences that the terminfo entry of the terminal type says it takes, in the form the
// renderer writes them (a repeat of any glyph); none for a type the terminfo database does not
// hold, a type with a slash (a path, not a name), or an entry that spells a capability in
// another form.
TerminalSequences TerminfoSequences(const std::string& terminalType);

}  // namespace host
