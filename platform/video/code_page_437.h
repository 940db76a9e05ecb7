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

// The code page 437 byte of a Unicode character: ASCII as itself, the upper half from the
// code page's table; nothing for a character the code page lacks.
std::optional<uint8_t> UnicodeToCp437(char32_t c);

// A UTF-8 text in code page 437. A character the code page lacks, or a byte that is not valid
// UTF-8, becomes the replacement byte and clears `exact`.
std::string Utf8ToCp437(std::string_view utf8, char replacement, bool& exact);

}  // namespace pc
