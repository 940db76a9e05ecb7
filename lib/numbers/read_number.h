#pragma once

#include <string_view>

namespace txw {

// Reads a number from the start of a text. Leading blanks are skipped and reading stops at the
// first character that cannot belong to the number; an empty or unreadable text gives 0. A
// decimal number has an optional sign, digits with an optional point, and an optional exponent
// after E or D ("1.5E3", "2D-2"). "&H" starts a hexadecimal and "&O" an octal number; such a
// value below 10000h is taken as a signed 16-bit number, so "&HFFFF" gives -1. A decimal value
// too large for a 64-bit float gives the largest float of its sign, and one too small for it 0.
double ReadNumber(std::string_view text);

}  // namespace txw
