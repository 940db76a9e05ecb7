#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

// The glyph of a code page 437 byte as UTF-8. Every byte has a printable glyph: the control
// bytes 1-31 and 127 show their pictures (smileys, arrows, the house), 0 and 255 show blank.
std::string_view GlyphUtf8(uint8_t character);

// A readable one-column ASCII stand-in for a code page 437 byte, for terminals that cannot show
// UTF-8: accented letters lose their accents, lines become - = | and +, shades and blocks #.
char GlyphAscii(uint8_t character);
// The ASCII line that stands for a box-drawing glyph (179 to 218): '-' for the lines along, '|'
// for the lines across, '+' for the corners, tees and crosses; 0 for any other character.
char LineAscii(uint8_t character);

// The code page 437 byte whose glyph is the Unicode code point, if there is one.
std::optional<uint8_t> UnicodeToCp437(char32_t codePoint);

// A code page 437 text as UTF-8, glyph by glyph.
std::string Cp437ToUtf8(std::string_view text);

// A UTF-8 text in code page 437. A character without a glyph in the code page, or a byte that
// is not valid UTF-8, becomes the replacement byte and clears `exact`.
std::string Utf8ToCp437(std::string_view utf8, char replacement, bool& exact);

// A UTF-8 text to show on the screen, in code page 437: as Utf8ToCp437, except that the common
// typographic characters the code page lacks get their nearest stand-ins (curly quotes become
// ' and ", dashes -, the ellipsis ..., the typographic spaces a blank, the euro sign EUR).
// Control characters have no glyph: they become the replacement too.
std::string Utf8ToScreenText(std::string_view utf8, char replacement);

}  // namespace pc
