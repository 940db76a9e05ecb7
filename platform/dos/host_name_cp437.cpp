/*
 * Converts a host name to code page 437 in one pass: the decoder takes one character, or one bad
 * byte, off the front of the view, and the loop appends one byte for it. The result is therefore
 * never longer than the input.
 */
#include "platform/dos/host_name_cp437.h"

#include <array>
#include <cstdint>
#include <optional>

#include "platform/video/code_page_437.h"

namespace pc {

namespace {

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
  // Length 0 marks a byte that cannot lead a sequence, such as a stray continuation byte (0x80 to
  // 0xBF).
  if (length == 0 || text.size() < static_cast<std::size_t>(length)) {
    text.remove_prefix(1);
    return std::nullopt;
  }
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<uint8_t>(text[static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80) {
      // Only the lead byte goes, because the byte that broke the sequence may itself start a good
      // character.
      text.remove_prefix(1);
      return std::nullopt;
    }
    value = (value << 6) | (next & 0x3F);
  }
  // Indexed by length: the smallest value that needs that many bytes. C0 80 decodes to 0, below
  // 0x80, and is refused as overlong.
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

std::string Cp437FromHostName(std::string_view hostName, char replacement, bool& exact) {
  exact = true;
  std::string text;
  text.reserve(hostName.size());
  while (!hostName.empty()) {
    const std::optional<char32_t> character = TakeUtf8(hostName);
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

}  // namespace pc
