#pragma once

#include <cstdint>
#include <string_view>

#include "../keyboard/keyboard.h"

namespace svc {

// A key of the PC keyboard in the three forms a program meets it in: the key code that the
// toolkit's WaitKey gives, the key text that reading a key without waiting gives, and the
// scan code of the stroke the BIOS buffers. A key is ordinary (a character) or extended
// (character 0 and a scan code).
class Key {
 public:
  // An ordinary key: the character it types and the scan code of the key that types it.
  static constexpr Key Ordinary(char character, uint8_t scan) {
    return Key(static_cast<uint8_t>(character), scan);
  }
  // An extended key: character 0 and its scan code.
  static constexpr Key Extended(uint8_t scan) { return Key(0, scan); }

  // The key code: the character code of an ordinary key, minus the scan code of an extended one.
  constexpr int16_t Code() const {
    return character_ != 0 ? static_cast<int16_t>(character_) : static_cast<int16_t>(-scan_);
  }
  // The key text: the character of an ordinary key, NUL and the scan code of an extended one.
  // It points into this Key, so it is taken only from a Key that outlives it (the named keys
  // below live as long as the program).
  constexpr std::string_view Text() const& { return {text_, character_ != 0 ? 1u : 2u}; }
  std::string_view Text() const&& = delete;
  constexpr uint8_t Scan() const { return scan_; }
  // The stroke the BIOS buffers for the key.
  constexpr pc::KeyStroke Stroke() const { return {character_, scan_}; }

 private:
  constexpr Key(uint8_t character, uint8_t scan)
      : character_(character),
        scan_(scan),
        text_{static_cast<char>(character), static_cast<char>(character != 0 ? 0 : scan)} {}

  uint8_t character_;
  uint8_t scan_;
  char text_[2];
};

// The keys the library and the toolkit act on.
namespace keys {
inline constexpr Key kBackspace = Key::Ordinary('\b', pc::scan::kBackspace);
inline constexpr Key kTab = Key::Ordinary('\t', pc::scan::kTab);
inline constexpr Key kEnter = Key::Ordinary('\r', pc::scan::kEnter);
inline constexpr Key kEsc = Key::Ordinary('\x1B', pc::scan::kEsc);
inline constexpr Key kSpace = Key::Ordinary(' ', pc::scan::kSpace);
inline constexpr Key kCtrlU = Key::Ordinary('\x15', pc::scan::kU);
inline constexpr Key kCtrlY = Key::Ordinary('\x19', pc::scan::kY);
inline constexpr Key kShiftTab = Key::Extended(pc::scan::kTab);
inline constexpr Key kF1 = Key::Extended(pc::scan::kF1);
inline constexpr Key kF2 = Key::Extended(pc::scan::kF2);
inline constexpr Key kHome = Key::Extended(pc::scan::kHome);
inline constexpr Key kUp = Key::Extended(pc::scan::kUp);
inline constexpr Key kPgUp = Key::Extended(pc::scan::kPgUp);
inline constexpr Key kLeft = Key::Extended(pc::scan::kLeft);
inline constexpr Key kRight = Key::Extended(pc::scan::kRight);
inline constexpr Key kEnd = Key::Extended(pc::scan::kEnd);
inline constexpr Key kDown = Key::Extended(pc::scan::kDown);
inline constexpr Key kPgDn = Key::Extended(pc::scan::kPgDn);
inline constexpr Key kIns = Key::Extended(pc::scan::kIns);
inline constexpr Key kDel = Key::Extended(pc::scan::kDel);
inline constexpr Key kCtrlLeft = Key::Extended(pc::scan::kCtrlLeft);
inline constexpr Key kCtrlRight = Key::Extended(pc::scan::kCtrlRight);
inline constexpr Key kCtrlHome = Key::Extended(pc::scan::kCtrlHome);
inline constexpr Key kCtrlEnd = Key::Extended(pc::scan::kCtrlEnd);
}  // namespace keys

}  // namespace svc
