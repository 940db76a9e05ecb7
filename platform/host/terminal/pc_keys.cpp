#include "platform/host/terminal/pc_keys.h"

#include <array>
#include <string_view>

namespace host {

namespace {

struct ScanCodes {
  uint8_t plain, shift, ctrl, alt;  // 0: the BIOS has no code for the combination
};

// Indexed by NamedKey.
constexpr std::array<ScanCodes, 22> kNamedKeys = {{
    {72, 0, 141, 152},     // Up
    {80, 0, 145, 160},     // Down
    {75, 0, 115, 155},     // Left
    {77, 0, 116, 157},     // Right
    {71, 0, 119, 151},     // Home
    {79, 0, 117, 159},     // End
    {73, 0, 132, 153},     // PgUp
    {81, 0, 118, 161},     // PgDn
    {82, 0, 146, 162},     // Ins
    {83, 0, 147, 163},     // Del
    {59, 84, 94, 104},     // F1
    {60, 85, 95, 105},     // F2
    {61, 86, 96, 106},     // F3
    {62, 87, 97, 107},     // F4
    {63, 88, 98, 108},     // F5
    {64, 89, 99, 109},     // F6
    {65, 90, 100, 110},    // F7
    {66, 91, 101, 111},    // F8
    {67, 92, 102, 112},    // F9
    {68, 93, 103, 113},    // F10
    {133, 135, 137, 139},  // F11
    {134, 136, 138, 140},  // F12
}};

// Rows of a US keyboard: the characters of consecutive keys and the scan code of the first.
struct KeyRow {
  std::string_view characters;
  uint8_t firstScan;
};
constexpr KeyRow kKeyRows[] = {
    {"1234567890-=", 2},  {"!@#$%^&*()_+", 2},  {"qwertyuiop[]", 16},
    {"QWERTYUIOP{}", 16}, {"asdfghjkl;'`", 30}, {"ASDFGHJKL:\"~", 30},
    {"\\zxcvbnm,./", 43}, {"|ZXCVBNM<>?", 43},  {" ", 57},
};

constexpr std::array<uint8_t, 128> MakeAsciiScans() {
  std::array<uint8_t, 128> scans{};
  for (const KeyRow& row : kKeyRows) {
    for (std::size_t i = 0; i < row.characters.size(); ++i) {
      scans[static_cast<uint8_t>(row.characters[i])] = static_cast<uint8_t>(row.firstScan + i);
    }
  }
  return scans;
}
constexpr std::array<uint8_t, 128> kAsciiScans = MakeAsciiScans();

}  // namespace

pc::KeyStroke NamedKeyStroke(NamedKey key, int modifiers) {
  const ScanCodes& codes = kNamedKeys[static_cast<std::size_t>(key)];
  uint8_t scan = 0;
  if (modifiers & modifier::kAlt) {
    scan = codes.alt;
  } else if (modifiers & modifier::kCtrl) {
    scan = codes.ctrl;
  } else if (modifiers & modifier::kShift) {
    scan = codes.shift;
  }
  return {0, scan != 0 ? scan : codes.plain};
}

pc::KeyStroke AsciiKeyStroke(uint8_t byte) {
  switch (byte) {
    case 0:
      return {0, 3};  // Ctrl-@
    case 8:
    case 127:
      return {8, pc::scan::kBackspace};
    case 9:
      return {9, pc::scan::kTab};
    case 10:
      return {10, pc::scan::kEnter};
    case 13:
      return {13, pc::scan::kEnter};
    case 27:
      return {27, pc::scan::kEsc};
    case 28:
      return {28, 43};  // Ctrl-backslash
    case 29:
      return {29, 27};  // Ctrl-]
    case 30:
      return {30, 7};  // Ctrl-^
    case 31:
      return {31, 12};  // Ctrl-_
    default:
      break;
  }
  if (byte < 27) return {byte, kAsciiScans['a' + byte - 1]};
  if (byte < 128) return {byte, kAsciiScans[byte]};
  return {byte, 0};
}

std::optional<pc::KeyStroke> AltKeyStroke(uint8_t byte) {
  switch (byte) {
    case 8:
    case 127:
      return pc::KeyStroke{0, pc::scan::kBackspace};
    case 9:
      return pc::KeyStroke{0, 165};  // Alt-Tab
    case 13:
      return pc::KeyStroke{0, pc::scan::kEnter};
    case ' ':
      return AsciiKeyStroke(byte);
    default:
      break;
  }
  if (byte < 32 || byte >= 127) return std::nullopt;
  const uint8_t scan = kAsciiScans[byte];
  // The digit row's Alt codes (1 to =) are 120 to 131; the other keys keep their scan code.
  constexpr uint8_t kDigitRowAlt = 120 - 2;
  if (scan >= 2 && scan <= 13) return pc::KeyStroke{0, static_cast<uint8_t>(scan + kDigitRowAlt)};
  return pc::KeyStroke{0, scan};
}

}  // namespace host
