#pragma once

#include <string>
#include <string_view>

namespace host {

// The text as it may be written to a terminal in a message: every control byte is shown as an
// escape instead of acting on the terminal, ESC as "\e" and the others as "\xNN" (two
// lower-case hex digits), so that a value a user gave (a setting, an argument) can neither
// move the cursor, clear the screen nor set the title. Control bytes are 00h-1Fh and 7Fh, the
// C1 controls U+0080 to U+009F written in UTF-8, and every byte that is not part of a
// well-formed UTF-8 character (a terminal may take a lone 9Bh as the start of a sequence).
std::string VisibleText(std::string_view text);

// Writes "program: message" and a line end to standard error, the message made visible.
void PrintError(std::string_view program, std::string_view message);

}  // namespace host
