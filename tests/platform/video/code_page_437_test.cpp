#include "platform/video/code_page_437.h"

#include <gtest/gtest.h>

#include <set>

namespace pc {
namespace {

// The code point of a UTF-8 text that holds exactly one, or -1.
long SingleCodePoint(std::string_view text) {
  if (text.empty()) return -1;
  const auto lead = static_cast<unsigned char>(text[0]);
  // The lead byte alone gives the length, so the size check below turns down both a sequence cut
  // short and a text of several characters.
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (text.size() != length) return -1;
  // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. For
  // E2 8C 82 it leaves 2, and the loop goes on to 0x8C and then 0x2302.
  long codePoint = length == 1 ? lead : lead & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return -1;
    codePoint = (codePoint << 6) | (text[i] & 0x3F);
  }
  return codePoint;
}

TEST(CodePage437Test, EveryByteHasOnePrintableGlyphOfItsOwn) {
  std::set<long> seen;
  for (int i = 0; i < 256; ++i) {
    const long codePoint = SingleCodePoint(GlyphUtf8(static_cast<uint8_t>(i)));
    ASSERT_GE(codePoint, 0x20) << i;                            // not a C0 control
    ASSERT_FALSE(codePoint >= 0x7F && codePoint <= 0x9F) << i;  // nor DEL or a C1 control
    if (i == 0) continue;                                       // NUL shows as the blank
    // The insertion fails for a code point seen before, so two bytes with the same glyph are
    // caught. Byte 32 can claim the space because byte 0 was skipped.
    EXPECT_TRUE(seen.insert(codePoint).second) << i;
  }
  EXPECT_EQ(GlyphUtf8(0), " ");
}

TEST(CodePage437Test, GlyphsOfTheControlBytesAndTheFrames) {
  const std::pair<uint8_t, std::string_view> cases[] = {
      {1, "\u263A"},   {7, "\u2022"},   {13, "\u266A"},  {16, "\u25BA"},  {27, "\u2190"},
      {127, "\u2302"}, {130, "\u00E9"}, {176, "\u2591"}, {179, "\u2502"}, {186, "\u2551"},
      {196, "\u2500"}, {201, "\u2554"}, {205, "\u2550"}, {219, "\u2588"}, {225, "\u00DF"},
      {227, "\u03C0"}, {254, "\u25A0"}, {255, "\u00A0"}, {'A', "A"},
  };
  for (const auto& [character, glyph] : cases)
    EXPECT_EQ(GlyphUtf8(character), glyph) << int(character);
}

TEST(CodePage437Test, UnicodeLooksUpTheByteOfItsGlyph) {
  // Byte 0 has no round trip: its glyph is the space, which leads back to 32.
  for (int i = 1; i < 256; ++i) {
    const long codePoint = SingleCodePoint(GlyphUtf8(static_cast<uint8_t>(i)));
    EXPECT_EQ(UnicodeToCp437(static_cast<char32_t>(codePoint)), i) << i;
  }
  EXPECT_EQ(UnicodeToCp437(U'\u20AC'), std::nullopt);  // the euro sign
  EXPECT_EQ(UnicodeToCp437(0), std::nullopt);
}

TEST(CodePage437Test, AsciiStandInsAreReadable) {
  for (int i = 0; i < 256; ++i) {
    const char c = GlyphAscii(static_cast<uint8_t>(i));
    EXPECT_TRUE(c >= 0x20 && c < 0x7F) << i;
  }
  // Single and double vertical lines share '|', but horizontal ones stay apart as '-' and '='; the
  // corners and the crossing listed here become '+'.
  const std::pair<uint8_t, char> cases[] = {
      {'a', 'a'}, {130, 'e'}, {154, 'U'}, {179, '|'}, {186, '|'}, {196, '-'}, {205, '='},
      {201, '+'}, {188, '+'}, {197, '+'}, {219, '#'}, {176, '.'}, {24, '^'},  {0, ' '},
  };
  for (const auto& [character, standIn] : cases) {
    EXPECT_EQ(GlyphAscii(character), standIn) << int(character);
  }
}

TEST(CodePage437Test, Utf8TextsBecomeCodePage437WithAVisibleSubstitute) {
  struct Case {
    std::string_view utf8;
    std::string_view cp437;
    bool exact;
  };
  // The literal with \xFF is split because a hex escape would take the following b as another
  // digit. The overlong slash yields one substitute for each of its three bytes.
  const Case cases[] = {
      {"MailIn", "MailIn", true},
      {"caf\u00E9 \u00BD", "caf\x82 \xAB", true},
      {"\u2554\u2550\u2557", "\xC9\xCD\xBB", true},
      {"5 \u20AC", "5 ?", false},  // the euro sign is not in the code page
      {"a\xFF"
       "b",
       "a?b", false},                    // not UTF-8 at all
      {"\xC3", "?", false},              // a sequence cut short
      {"\xE0\x80\xAF", "???", false},    // an overlong slash
      {"tab\there", "tab?here", false},  // a control character has no glyph of its own
      {"del\x7F", "del?", false},        // nor has DEL: glyph 127 is the house, U+2302
  };
  for (const Case& c : cases) {
    // Starting from the opposite value makes the second check fail if the call leaves the flag
    // unset.
    bool exact = !c.exact;
    EXPECT_EQ(Utf8ToCp437(c.utf8, '?', exact), c.cp437) << c.utf8;
    EXPECT_EQ(exact, c.exact) << c.utf8;
  }
  EXPECT_EQ(Cp437ToUtf8("\xC9\xCD\x01"), "\u2554\u2550\u263A");
}

TEST(CodePage437Test, ScreenTextsKeepEveryGlyphAndStandInForTypography) {
  struct Case {
    std::string_view what, utf8, cp437;
  };
  const Case cases[] = {
      {"the pictures at the control positions",
       "\u263A\u263B\u2665\u2666\u2663\u2660\u2022\u25D8\u25CB\u25D9\u2642\u2640\u266A\u266B"
       "\u263C\u25BA\u25C4\u2195\u203C\u00B6\u00A7\u25AC\u21A8\u2191\u2193\u2192\u2190"
       "\u221F\u2194\u25B2\u25BC\u2302",
       "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F\x10\x11\x12\x13\x14"
       "\x15\x16\x17\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F\x7F"},
      {"curly quotes", "\u2018a\u2019 \u201Cb\u201D \u201Ec\u201C", "'a' \"b\" \"c\""},
      {"dashes and the minus sign", "1\u20132 a\u2014b \u22125", "1-2 a-b -5"},
      {"ellipsis", "wait\u2026", "wait..."},
      {"typographic spaces", "a\u2009b\u202Fc", "a b c"},
      {"euro and trade mark signs", "5\u20AC x\u2122", "5EUR xTM"},
      {"a character with neither glyph nor stand-in", "\u4E2D", "?"},
      {"control characters have no glyph", "tab\there\x7F", "tab?here?"},
      {"bytes that are not UTF-8", "a\xFF", "a?"},
  };
  // The result can be longer than the number of characters: the ellipsis becomes three bytes and
  // the euro sign "EUR". Pictures map to bytes 1 to 31 and 127, yet those same values as input
  // characters give '?'.
  for (const Case& c : cases) EXPECT_EQ(Utf8ToScreenText(c.utf8, '?'), c.cp437) << c.what;
}

}  // namespace
}  // namespace pc
