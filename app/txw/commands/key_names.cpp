/*
 * Turns the bytes of a key text into a readable name. KeyName picks one of two lookups: a NUL with
 * a second byte is an extended key named by its scan code, and anything else is named by its first
 * byte. Both lookups try single codes first and ranges after them.
 */
#include "app/txw/commands/key_names.h"

#include <array>
#include <cstdint>
#include <string>

#include "platform/video/code_page_437.h"

namespace txwcmd {

namespace {

// Scan codes of the letters and digits that Alt gives as extended keys.
constexpr std::string_view kAltRow1 = "QWERTYUIOP";      // 16 to 25
constexpr std::string_view kAltRow2 = "ASDFGHJKL";       // 30 to 38
constexpr std::string_view kAltRow3 = "ZXCVBNM";         // 44 to 50
constexpr std::string_view kAltDigits = "1234567890-=";  // 120 to 131

std::string Numbered(std::string_view prefix, int number) {
  return std::string(prefix) + std::to_string(number);
}

std::string ExtendedName(uint8_t scan) {
  switch (scan) {
    case 15:
      return "Shift-Tab";
    case 71:
      return "Home";
    case 72:
      return "Up";
    case 73:
      return "PgUp";
    case 75:
      return "Left";
    case 77:
      return "Right";
    case 79:
      return "End";
    case 80:
      return "Down";
    case 81:
      return "PgDn";
    case 82:
      return "Ins";
    case 83:
      return "Del";
    case 115:
      return "Ctrl-Left";
    case 116:
      return "Ctrl-Right";
    case 117:
      return "Ctrl-End";
    case 118:
      return "Ctrl-PgDn";
    case 119:
      return "Ctrl-Home";
    case 132:
      return "Ctrl-PgUp";
    case 133:
      return "F11";
    case 134:
      return "F12";
    default:
      break;
  }
  // The number subtracted is one less than the range's first code, so 59 gives F1 and 68 gives
  // F10. F11 and F12 lie outside the range and are named in the switch.
  if (scan >= 59 && scan <= 68) return Numbered("F", scan - 58);
  if (scan >= 84 && scan <= 93) return Numbered("Shift-F", scan - 83);
  if (scan >= 94 && scan <= 103) return Numbered("Ctrl-F", scan - 93);
  if (scan >= 104 && scan <= 113) return Numbered("Alt-F", scan - 103);
  // The distance from the range's first code is the position in the row: 16 gives Alt-Q, 25 gives
  // Alt-P. The bounds must match the string's length, as the index is not checked.
  if (scan >= 16 && scan <= 25) return "Alt-" + std::string(1, kAltRow1[scan - 16u]);
  if (scan >= 30 && scan <= 38) return "Alt-" + std::string(1, kAltRow2[scan - 30u]);
  if (scan >= 44 && scan <= 50) return "Alt-" + std::string(1, kAltRow3[scan - 44u]);
  if (scan >= 120 && scan <= 131) return "Alt-" + std::string(1, kAltDigits[scan - 120u]);
  return Numbered("scan ", scan);
}

std::string CharacterName(uint8_t character) {
  switch (character) {
    case 8:
      return "Backspace";
    case 9:
      return "Tab";
    case 13:
      return "Enter";
    case 27:
      return "Esc";
    case 32:
      return "Space";
    case 127:
      return "Ctrl-Backspace";
    default:
      break;
  }
  // 8, 9 and 13 also fall in this range, so the switch has to name them first. 3 gives Ctrl-C.
  if (character >= 1 && character <= 26) return "Ctrl-" + std::string(1, char('A' + character - 1));
  // Only 0 and 28 to 31 get here.
  if (character < 32) return Numbered("character ", character);
  return pc::Cp437ToUtf8(std::string(1, static_cast<char>(character)));
}

}  // namespace

std::string KeyName(std::string_view keyText) {
  if (keyText.empty()) return {};
  // A lone NUL has no scan code, so it is named as "character 0".
  if (keyText.size() >= 2 && keyText[0] == '\0') {
    return ExtendedName(static_cast<uint8_t>(keyText[1]));
  }
  return CharacterName(static_cast<uint8_t>(keyText[0]));
}

}  // namespace txwcmd
