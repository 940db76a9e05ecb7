/*
 * Turns the key text of one key press into a printable name. KeyName looks at the first byte: a
 * NUL followed by another byte sends that second byte to ExtendedName as a scan code, and anything
 * else goes to CharacterName. In both, keys with names of their own are matched first, then ranges
 * are worked out by arithmetic, and a numbered name is the last resort.
 */
#include "app/txw/commands/key_names.h"

#include <array>
#include <cstdint>
#include <string>

#include "platform/keyboard/keyboard.h"
#include "platform/services/key.h"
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
    case pc::scan::kTab:
      return "Shift-Tab";
    case pc::scan::kHome:
      return "Home";
    case pc::scan::kUp:
      return "Up";
    case pc::scan::kPgUp:
      return "PgUp";
    case pc::scan::kLeft:
      return "Left";
    case pc::scan::kRight:
      return "Right";
    case pc::scan::kEnd:
      return "End";
    case pc::scan::kDown:
      return "Down";
    case pc::scan::kPgDn:
      return "PgDn";
    case pc::scan::kIns:
      return "Ins";
    case pc::scan::kDel:
      return "Del";
    case pc::scan::kCtrlLeft:
      return "Ctrl-Left";
    case pc::scan::kCtrlRight:
      return "Ctrl-Right";
    case pc::scan::kCtrlEnd:
      return "Ctrl-End";
    case pc::scan::kCtrlPgDn:
      return "Ctrl-PgDn";
    case pc::scan::kCtrlHome:
      return "Ctrl-Home";
    case pc::scan::kCtrlPgUp:
      return "Ctrl-PgUp";
    case pc::scan::kF11:
      return "F11";
    case pc::scan::kF12:
      return "F12";
    default:
      break;
  }
  // Each run of ten function keys subtracts one less than its first code, so that it counts from
  // 1: 59 - 58 gives "F1", 84 - 83 "Shift-F1" and 113 - 103 "Alt-F10". F11 and F12 lie outside
  // these runs and are matched in the switch.
  if (scan >= 59 && scan <= 68) return Numbered("F", scan - 58);
  if (scan >= 84 && scan <= 93) return Numbered("Shift-F", scan - 83);
  if (scan >= 94 && scan <= 103) return Numbered("Ctrl-F", scan - 93);
  if (scan >= 104 && scan <= 113) return Numbered("Alt-F", scan - 103);
  // The offset in the range picks the letter, so each string must be as long as its range. Scan
  // code 45 is 45 - 44 = 1 in kAltRow3 and gives "Alt-X".
  if (scan >= 16 && scan <= 25) return "Alt-" + std::string(1, kAltRow1[scan - 16u]);
  if (scan >= 30 && scan <= 38) return "Alt-" + std::string(1, kAltRow2[scan - 30u]);
  if (scan >= 44 && scan <= 50) return "Alt-" + std::string(1, kAltRow3[scan - 44u]);
  if (scan >= 120 && scan <= 131) return "Alt-" + std::string(1, kAltDigits[scan - 120u]);
  return Numbered("scan ", scan);
}

// The switch has to come before the control range: Backspace, Tab and Enter are codes 8, 9 and 13
// and would otherwise be named Ctrl-H, Ctrl-I and Ctrl-M.
std::string CharacterName(uint8_t character) {
  switch (character) {
    case svc::keys::kBackspace.Code():
      return "Backspace";
    case svc::keys::kTab.Code():
      return "Tab";
    case svc::keys::kEnter.Code():
      return "Enter";
    case svc::keys::kEsc.Code():
      return "Esc";
    case svc::keys::kSpace.Code():
      return "Space";
    case 127:
      return "Ctrl-Backspace";
    default:
      break;
  }
  // Code 3 gives 'A' + 3 - 1, so "Ctrl-C".
  if (character >= 1 && character <= 26) return "Ctrl-" + std::string(1, char('A' + character - 1));
  // Left here are 0 and 28 to 31, which have no letter.
  if (character < 32) return Numbered("character ", character);
  return pc::Cp437ToUtf8(std::string(1, static_cast<char>(character)));
}

}  // namespace

std::string KeyName(std::string_view keyText) {
  if (keyText.empty()) return {};
  // A NUL alone has no scan code after it and falls through to "character 0". The casts keep bytes
  // above 127 from turning negative.
  if (keyText.size() >= 2 && keyText[0] == '\0') {
    return ExtendedName(static_cast<uint8_t>(keyText[1]));
  }
  return CharacterName(static_cast<uint8_t>(keyText[0]));
}

}  // namespace txwcmd
