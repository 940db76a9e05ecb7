#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

// The glyph of a code page 437 byte as a Unicode character; the control bytes 1-31 and 127
// are their screen glyphs (smileys, arrows, the house), 0 is a blank.
char32_t Cp437ToUnicode(uint8_t glyph);

// A code page 437 text as UTF-8, glyph by glyph.
std::string Cp437ToUtf8(std::string_view text);

// The code page 437 byte that shows a Unicode character, if the code page has it.
std::optional<uint8_t> UnicodeToCp437(char32_t c);

}  // namespace pc
