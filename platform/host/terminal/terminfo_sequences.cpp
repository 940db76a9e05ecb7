#include "platform/host/terminal/terminfo_sequences.h"

#include <string_view>

// term.h defines a macro for each capability name: nothing follows it but this file's code.
#include <curses.h>
#include <term.h>

namespace host {

namespace {

// The capability's string as terminfo stores it; empty when the entry has none.
std::string_view Capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

}  // namespace

TerminalSequences TerminfoSequences(const std::string& terminalType) {
  TerminalSequences sequences;
  // A type is a name in the database, never a path to a file of some other entry (ncurses
  // refuses such names too).
  if (terminalType.empty() || terminalType.find('/') != std::string::npos) return sequences;
  TERMINAL* const before = cur_term;
  int error = 0;
  // The entry alone is read: with a file descriptor of -1 nothing is written or asked of a tty.
  if (setupterm(terminalType.c_str(), -1, &error) != OK) {
    set_curterm(before);
    return sequences;
  }
  if (Capability("rep") == "%p1%c\x1b[%p2%{1}%-%db") {
    sequences.repeat = TerminalSequences::Repeat::kAny;
  }
  sequences.eraseCharacters = Capability("ech") == "\x1b[%p1%dX";
  del_curterm(set_curterm(before));
  return sequences;
}

}  // namespace host
