/*
 * Copies text one character at a time, passing printable ASCII and well-formed UTF-8 through and
 * spelling out every other byte as an escape. A sequence that fails the check loses only its first
 * byte to an escape, and the scan resumes at the next byte.
 */
#include "platform/host/terminal/visible_text.h"

#include <cstdint>
#include <cstdio>

namespace host {

namespace {

void AppendEscape(std::string& out, uint8_t byte) {
  constexpr char kHex[] = "0123456789abcdef";
  if (byte == 0x1B) {
    out += "\\e";
    return;
  }
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 15];
}

// The length of the well-formed UTF-8 character at the start of the bytes that is no C1
// control, or 0.
std::size_t PrintableCharacter(std::string_view bytes) {
  const auto byte = [&](std::size_t i) { return static_cast<uint8_t>(bytes[i]); };
  const uint8_t lead = byte(0);
  std::size_t length = 0;
  char32_t codePoint = 0;
  // C0h and C1h could only start overlong forms, and leads above F4h only code points past
  // 10FFFFh, so neither gets a length.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, codePoint = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, codePoint = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, codePoint = lead & 0x07u;
  } else {
    return 0;
  }
  if (bytes.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    codePoint = codePoint << 6 | (byte(i) & 0x3Fu);
  }
  // The bytes C2h 9Bh decode to U+009B, a C1 control, so the result is 0 and VisibleText writes
  // "\xc2\x9b".
  const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  const bool c1 = codePoint >= 0x80 && codePoint <= 0x9F;
  if (overlong || surrogate || c1 || codePoint > 0x10FFFF) return 0;
  return length;
}

}  // namespace

std::string VisibleText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const auto byte = static_cast<uint8_t>(text.front());
    std::size_t length = 1;
    if (byte < 0x20 || byte == 0x7F) {
      AppendEscape(out, byte);
    } else if (byte < 0x80) {
      out += text.front();
    } else if ((length = PrintableCharacter(text)) > 0) {
      out += text.substr(0, length);
    } else {
      // The failed check left 0 in length; without this the loop would never advance.
      length = 1;
      AppendEscape(out, byte);
    }
    text.remove_prefix(length);
  }
  return out;
}

void PrintError(std::string_view program, std::string_view message) {
  const std::string line = std::string(program) + ": " + VisibleText(message) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace host
