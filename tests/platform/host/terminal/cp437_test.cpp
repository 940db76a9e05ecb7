/*
 * Checks the mapping between code page 437 bytes and Unicode in both directions, and the ASCII
 * fallback. SingleCodePoint decodes the glyphs on its own, and the loops over the byte values use
 * it to show that glyphs are printable, distinct and lead back to their byte. Fixed pairs then pin
 * down chosen entries, since a table that is wrong but consistent would pass the loops.
 */
#include "platform/host/terminal/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace host {
namespace {

// The code point of a UTF-8 text that holds exactly one, or -1.
long SingleCodePoint(std::string_view text) {
  if (text.empty()) return -1;
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (text.size() != length) return -1;
  // The shift leaves only the payload bits of the lead: mask 0x1F for two bytes, 0x0F for three,
  // 0x07 for four. C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
  long codePoint = length == 1 ? lead : lead & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return -1;
    codePoint = (codePoint << 6) | (text[i] & 0x3F);
  }
  return codePoint;
}

TEST(Cp437Test, EveryByteHasOnePrintableGlyphOfItsOwn) {
  std::set<long> seen;
  for (int i = 0; i < 256; ++i) {
    const long codePoint = SingleCodePoint(Cp437Utf8(static_cast<uint8_t>(i)));
    // This also catches the -1 returned for a glyph that is not exactly one code point.
    ASSERT_GE(codePoint, 0x20) << i;                            // not a C0 control
    ASSERT_FALSE(codePoint >= 0x7F && codePoint <= 0x9F) << i;  // nor DEL or a C1 control
    if (i == 0) continue;                                       // NUL shows as the blank
    EXPECT_TRUE(seen.insert(codePoint).second) << i;
  }
  EXPECT_EQ(Cp437Utf8(0), " ");
}

TEST(Cp437Test, GlyphsOfTheControlBytesAndTheFrames) {
  const std::pair<uint8_t, std::string_view> cases[] = {
      {1, "\u263A"},   {7, "\u2022"},   {13, "\u266A"},  {16, "\u25BA"},  {27, "\u2190"},
      {127, "\u2302"}, {130, "\u00E9"}, {176, "\u2591"}, {179, "\u2502"}, {186, "\u2551"},
      {196, "\u2500"}, {201, "\u2554"}, {205, "\u2550"}, {219, "\u2588"}, {225, "\u00DF"},
      {227, "\u03C0"}, {254, "\u25A0"}, {255, "\u00A0"}, {'A', "A"},
  };
  for (const auto& [character, glyph] : cases)
    EXPECT_EQ(Cp437Utf8(character), glyph) << int(character);
}

TEST(Cp437Test, UnicodeLooksUpTheByteOfItsGlyph) {
  // Byte 0 is left out: its glyph is the space, and a lookup can give back only one byte.
  for (int i = 1; i < 256; ++i) {
    const long codePoint = SingleCodePoint(Cp437Utf8(static_cast<uint8_t>(i)));
    EXPECT_EQ(Cp437FromUnicode(static_cast<char32_t>(codePoint)), i) << i;
  }
  EXPECT_EQ(Cp437FromUnicode(U'\u20AC'), std::nullopt);  // the euro sign
  EXPECT_EQ(Cp437FromUnicode(0), std::nullopt);
}

TEST(Cp437Test, AsciiStandInsAreReadable) {
  for (int i = 0; i < 256; ++i) {
    const char c = Cp437Ascii(static_cast<uint8_t>(i));
    EXPECT_TRUE(c >= 0x20 && c < 0x7F) << i;
  }
  const std::pair<uint8_t, char> cases[] = {
      {'a', 'a'}, {130, 'e'}, {154, 'U'}, {179, '|'}, {186, '|'}, {196, '-'}, {205, '='},
      {201, '+'}, {188, '+'}, {197, '+'}, {219, '#'}, {176, '.'}, {24, '^'},  {0, ' '},
  };
  for (const auto& [character, standIn] : cases) {
    EXPECT_EQ(Cp437Ascii(character), standIn) << int(character);
  }
}

}  // namespace
}  // namespace host
