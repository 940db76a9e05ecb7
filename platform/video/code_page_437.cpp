#include "platform/video/code_page_437.h"

#include <algorithm>
#include <array>
#include <string>

namespace pc {

namespace {

// The glyphs of the bytes 0-31, 127 and 128-255; 32-126 are ASCII.
constexpr std::array<char32_t, 32> kLowGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
constexpr char32_t kHouse = 0x2302;
constexpr std::array<char32_t, 128> kHighGlyphs = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// ASCII stand-ins for the bytes 0-31 and 128-255, one character per byte.
constexpr std::string_view kLowAscii = " @@*****#o#mfdd*><|!PS_|^v><L-^v";
constexpr std::string_view kHighAscii =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--?"
    "?!<>"  // split: "??!" would be a trigraph
    ".:#|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#####"
    "aBGpSsutFOOd8fen"
    "=+><()/~o..vn2# ";
static_assert(kLowAscii.size() == 32 && kHighAscii.size() == 128);

constexpr char32_t CodePoint(uint8_t character) {
  if (character < 32) return kLowGlyphs[character];
  if (character == 127) return kHouse;
  if (character > 127) return kHighGlyphs[character - 128];
  return character;
}

// A glyph's UTF-8 bytes, at most three for the code page's glyphs.
struct Utf8Glyph {
  std::array<char, 3> bytes{};
  uint8_t size = 0;
};

constexpr Utf8Glyph Utf8(char32_t c) {
  Utf8Glyph glyph;
  if (c < 0x80) {
    glyph.bytes = {static_cast<char>(c)};
    glyph.size = 1;
  } else if (c < 0x800) {
    glyph.bytes = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    glyph.size = 2;
  } else {
    glyph.bytes = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                   static_cast<char>(0x80 | (c & 0x3F))};
    glyph.size = 3;
  }
  return glyph;
}

// Each byte's glyph in UTF-8, and (code point, byte) sorted by code point for the reverse
// look-up; worked out by the compiler.
struct Tables {
  std::array<Utf8Glyph, 256> utf8;
  std::array<std::pair<char32_t, uint8_t>, 256> byCodePoint;
};

constexpr Tables MakeTables() {
  Tables tables;
  for (std::size_t i = 0; i < 256; ++i) {
    const auto character = static_cast<uint8_t>(i);
    tables.utf8[i] = Utf8(CodePoint(character));
    tables.byCodePoint[i] = {CodePoint(character), character};
  }
  // NUL and blank share U+0020; NUL leaves the look-up so that U+0020 is the blank.
  tables.byCodePoint[0].first = 0;
  std::sort(tables.byCodePoint.begin(), tables.byCodePoint.end());
  return tables;
}

constexpr Tables kTables = MakeTables();

// Decodes one UTF-8 character at the front of `text` and drops it; nothing for a malformed,
// overlong or surrogate sequence, of which one byte is dropped.
std::optional<char32_t> TakeUtf8(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text[0]);
  int length = 0;
  char32_t value = 0;
  if (lead < 0x80) {
    length = 1;
    value = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07;
  }
  if (length == 0 || text.size() < static_cast<std::size_t>(length)) {
    text.remove_prefix(1);
    return std::nullopt;
  }
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<uint8_t>(text[static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80) {
      text.remove_prefix(1);
      return std::nullopt;
    }
    value = (value << 6) | (next & 0x3F);
  }
  constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[static_cast<std::size_t>(length)] || value > 0x10FFFF ||
      (value >= 0xD800 && value <= 0xDFFF)) {
    text.remove_prefix(1);
    return std::nullopt;
  }
  text.remove_prefix(static_cast<std::size_t>(length));
  return value;
}

// Stand-ins for typographic characters that code page 437 lacks, sorted by code point.
struct StandIn {
  char32_t codePoint;
  std::string_view text;
};
constexpr StandIn kStandIns[] = {
    {0x00A9, "(C)"}, {0x00AE, "(R)"}, {0x00B4, "'"},   {0x00D7, "x"},  {0x02BC, "'"},
    {0x02C6, "^"},   {0x02DC, "~"},   {0x2002, " "},   {0x2003, " "},  {0x2004, " "},
    {0x2005, " "},   {0x2006, " "},   {0x2007, " "},   {0x2008, " "},  {0x2009, " "},
    {0x200A, " "},   {0x2010, "-"},   {0x2011, "-"},   {0x2012, "-"},  {0x2013, "-"},
    {0x2014, "-"},   {0x2015, "-"},   {0x2018, "'"},   {0x2019, "'"},  {0x201A, ","},
    {0x201B, "'"},   {0x201C, "\""},  {0x201D, "\""},  {0x201E, "\""}, {0x201F, "\""},
    {0x2026, "..."}, {0x202F, " "},   {0x2032, "'"},   {0x2033, "\""}, {0x2039, "<"},
    {0x203A, ">"},   {0x205F, " "},   {0x20AC, "EUR"}, {0x2122, "TM"}, {0x2212, "-"},
};

std::optional<std::string_view> StandInFor(char32_t codePoint) {
  const auto it = std::lower_bound(
      std::begin(kStandIns), std::end(kStandIns), codePoint,
      [](const StandIn& standIn, char32_t value) { return standIn.codePoint < value; });
  if (it == std::end(kStandIns) || it->codePoint != codePoint) return std::nullopt;
  return it->text;
}

}  // namespace

std::string_view GlyphUtf8(uint8_t character) {
  const Utf8Glyph& glyph = kTables.utf8[character];
  return {glyph.bytes.data(), glyph.size};
}

char GlyphAscii(uint8_t character) {
  if (character < 32) return kLowAscii[character];
  if (character == 127) return '^';
  if (character > 127) return kHighAscii[character - 128];
  return static_cast<char>(character);
}

char LineAscii(uint8_t character) {
  constexpr uint8_t kFirstLine = 179, kLastLine = 218;
  if (character < kFirstLine || character > kLastLine) return 0;
  if (character == 196 || character == 205) return '-';
  if (character == 179 || character == 186) return '|';
  return '+';
}

std::optional<uint8_t> UnicodeToCp437(char32_t codePoint) {
  if (codePoint == 0) return std::nullopt;
  const auto& table = kTables.byCodePoint;
  const auto it = std::lower_bound(table.begin(), table.end(), std::pair{codePoint, uint8_t{0}});
  if (it == table.end() || it->first != codePoint) return std::nullopt;
  return it->second;
}

std::string Cp437ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) out += GlyphUtf8(static_cast<uint8_t>(c));
  return out;
}

std::string Utf8ToCp437(std::string_view utf8, char replacement, bool& exact) {
  exact = true;
  if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return c >= 0x20 && c < 0x7F; })) {
    return std::string(utf8);
  }
  std::string text;
  text.reserve(utf8.size());
  while (!utf8.empty()) {
    // ASCII needs no look-up: the printable bytes are their own glyphs, the control bytes and
    // DEL have none.
    const auto lead = static_cast<uint8_t>(utf8.front());
    if (lead < 0x80) {
      const bool printable = lead >= 0x20 && lead < 0x7F;
      text.push_back(printable ? static_cast<char>(lead) : replacement);
      exact = exact && printable;
      utf8.remove_prefix(1);
      continue;
    }
    const std::optional<char32_t> character = TakeUtf8(utf8);
    const std::optional<uint8_t> byte =
        character ? UnicodeToCp437(*character) : std::optional<uint8_t>();
    if (byte) {
      text.push_back(static_cast<char>(*byte));
    } else {
      text.push_back(replacement);
      exact = false;
    }
  }
  return text;
}

std::string Utf8ToScreenText(std::string_view utf8, char replacement) {
  std::string text;
  text.reserve(utf8.size());
  while (!utf8.empty()) {
    // A run of printable ASCII is its own glyphs: copied whole, without a look-up per byte.
    const auto run = static_cast<std::size_t>(
        std::find_if(utf8.begin(), utf8.end(), [](char c) { return c < 0x20 || c >= 0x7F; }) -
        utf8.begin());
    text.append(utf8.substr(0, run));
    utf8.remove_prefix(run);
    if (utf8.empty()) break;
    const std::optional<char32_t> character = TakeUtf8(utf8);
    if (!character) {
      text.push_back(replacement);
    } else if (const std::optional<uint8_t> byte = UnicodeToCp437(*character)) {
      text.push_back(static_cast<char>(*byte));
    } else if (const std::optional<std::string_view> standIn = StandInFor(*character)) {
      text += *standIn;
    } else {
      text.push_back(replacement);
    }
  }
  return text;
}

}  // namespace pc
