#pragma once

#include <cstdint>
#include <string>

namespace txw {

// The first position, from start on, where the pattern matches the text, or 0. In the pattern
// "?" matches any one character, "#" a digit, "!" a letter A-Z or a-z, "\" followed by a
// character that character itself, and any other character itself exactly.
// FindPattern(1, "Tel 555-1234", "###-####") gives 5. A start below 1 counts as 1. Only matches
// that start within the first 32,767 characters are found, since a later position does not fit
// the 16-bit result.
int16_t FindPattern(int16_t start, const std::string& text, const std::string& pattern);

}  // namespace txw
