#pragma once

#include <cstdint>
#include <optional>

#include "platform/keyboard/keyboard.h"

namespace host {

// The keys that give an extended key stroke (character 0 and a scan code).
enum class NamedKey {
  kUp,
  kDown,
  kLeft,
  kRight,
  kHome,
  kEnd,
  kPgUp,
  kPgDn,
  kIns,
  kDel,
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
};

// Modifier keys held with a key, as bits: xterm sends 1 + this value as its modifier parameter.
namespace modifier {
inline constexpr int kShift = 1;
inline constexpr int kAlt = 2;
inline constexpr int kCtrl = 4;
}  // namespace modifier

// The stroke of a named key with modifiers held, as the BIOS gives it: Alt wins over Ctrl, Ctrl
// over Shift; a combination the BIOS has no code for gives the plain key.
pc::KeyStroke NamedKeyStroke(NamedKey key, int modifiers);

// The stroke of a byte typed on a US keyboard: printable ASCII with its key's scan code, the
// control bytes as Ctrl with a letter (Backspace for both 8 and 127, Enter for 13, Ctrl-Enter
// for 10, Tab for 9, Esc for 27).
pc::KeyStroke AsciiKeyStroke(uint8_t byte);

// The stroke of Alt held with the key that types the byte on a US keyboard, as the enhanced
// BIOS gives it: character 0 and the key's Alt scan code (Alt+X is 0, 45; Alt+1 is 0, 120;
// Shift makes no difference). Backspace, Tab and Enter have Alt codes too; Alt with the space
// bar is the space. Nothing for a byte whose key has no Alt code.
std::optional<pc::KeyStroke> AltKeyStroke(uint8_t byte);

}  // namespace host
