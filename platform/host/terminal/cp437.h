#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace host {

// The glyph of a code-page-437 byte as UTF-8. Every byte has a printable glyph: the control
// bytes 1-31 and 127 show their pictures (smileys, arrows, the house), 0 and 255 show blank.
std::string_view Cp437Utf8(uint8_t character);

// A readable one-column ASCII stand-in for a code-page-437 byte, for terminals that cannot show
// UTF-8: accented letters lose their accents, lines become - = | and +, shades and blocks #.
char Cp437Ascii(uint8_t character);

// The code-page-437 byte whose glyph is the Unicode code point, if there is one.
std::optional<uint8_t> Cp437FromUnicode(char32_t codePoint);

}  // namespace host
