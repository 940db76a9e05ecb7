#pragma once

#include <string>
#include <string_view>

namespace txwcmd {

// The name of the key whose key text this is, as a script would compare it: the character
// itself for a printable key ("a", "%", "é" in UTF-8), "Enter", "Esc", "Tab", "Backspace",
// "Space", "Ctrl-A" to "Ctrl-Z" for control characters, and for an extended key (NUL and the
// scan code) "F1" to "F12", "Up", "PgDn", "Shift-Tab", "Ctrl-End", "Alt-X", "Shift-F1" ...,
// or "scan N" for a scan code without a name. The empty text has the empty name.
std::string KeyName(std::string_view keyText);

}  // namespace txwcmd
