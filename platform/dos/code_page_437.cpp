/*
 * Turns UTF-8 host names into code page 437, one character per pass: decode at the front of the
 * name, look the character up, append its byte or the replacement. The table runs from byte to
 * character, so the lookup searches it for the character and takes the position. A malformed
 * sequence uses up one byte, so every pass advances and decoding resumes at the very next byte.
 */
#include "platform/dos/code_page_437.h"

#include <array>

namespace pc {

namespace {

// Unicode characters of the bytes 80h to FFh.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80h
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  //
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90h
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  //
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0h
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  //
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0h
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  //
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0h
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  //
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0h
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  //
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0h
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  //
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0h
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  //
};

// Decodes one UTF-8 character at the front of `text` and drops it; nothing for a malformed,
// overlong or surrogate sequence, of which one byte is dropped.
std::optional<char32_t> TakeUtf8(std::string_view& text) {
  // The text must not be empty; the loop in Cp437FromHostName sees to that.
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
  // Length 0 is a lead of 80h to BFh or F8h and above; the size test keeps the loop below from
  // reading past a name cut short.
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
    // Each further byte adds six bits: C3h A9h gives 3, then 3 << 6 | 29h = E9h, found at index 2
    // of the table, so byte 82h.
    value = (value << 6) | (next & 0x3F);
  }
  // Indexed by length: the smallest value that needs so many bytes. C0h 80h decodes to 0, below
  // 80h, and is refused as overlong.
  constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[static_cast<std::size_t>(length)] || value > 0x10FFFF ||
      (value >= 0xD800 && value <= 0xDFFF)) {
    text.remove_prefix(1);
    return std::nullopt;
  }
  text.remove_prefix(static_cast<std::size_t>(length));
  return value;
}

}  // namespace

std::optional<uint8_t> Cp437FromUnicode(char32_t character) {
  if (character < 0x80) return static_cast<uint8_t>(character);
  for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
    if (kUpperHalf[i] == character) return static_cast<uint8_t>(0x80 + i);
  }
  return std::nullopt;
}

std::string Cp437FromHostName(std::string_view hostName, char replacement, bool& exact) {
  exact = true;
  std::string text;
  // Enough for the whole result, as each pass takes at least one byte and appends exactly one.
  text.reserve(hostName.size());
  while (!hostName.empty()) {
    const std::optional<char32_t> character = TakeUtf8(hostName);
    const std::optional<uint8_t> byte =
        character ? Cp437FromUnicode(*character) : std::optional<uint8_t>();
    if (byte) {
      text.push_back(static_cast<char>(*byte));
    } else {
      // A valid character the table lacks gives one replacement whatever its length, while E2h 82h
      // cut short gives two.
      text.push_back(replacement);
      exact = false;
    }
  }
  return text;
}

}  // namespace pc
