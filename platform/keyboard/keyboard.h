#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace pc {

// One key stroke as the BIOS buffers it.
struct KeyStroke {
  uint8_t character = 0;  // 0 for an extended key
  uint8_t scan = 0;

  bool Extended() const { return character == 0 || character == 0xE0; }
  friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// Scan codes the Parts use.
namespace scan {
inline constexpr uint8_t kEsc = 1;
inline constexpr uint8_t kBackspace = 14;
inline constexpr uint8_t kTab = 15;  // also Shift-Tab, as an extended key
inline constexpr uint8_t kEnter = 28;
inline constexpr uint8_t kSpace = 57;
inline constexpr uint8_t kF1 = 59;
inline constexpr uint8_t kF2 = 60;
inline constexpr uint8_t kF10 = 68;
inline constexpr uint8_t kHome = 71;
inline constexpr uint8_t kUp = 72;
inline constexpr uint8_t kPgUp = 73;
inline constexpr uint8_t kLeft = 75;
inline constexpr uint8_t kRight = 77;
inline constexpr uint8_t kEnd = 79;
inline constexpr uint8_t kDown = 80;
inline constexpr uint8_t kPgDn = 81;
inline constexpr uint8_t kIns = 82;
inline constexpr uint8_t kDel = 83;
inline constexpr uint8_t kF11 = 133;
inline constexpr uint8_t kF12 = 134;
inline constexpr uint8_t kCtrlLeft = 115;
inline constexpr uint8_t kCtrlRight = 116;
inline constexpr uint8_t kCtrlEnd = 117;
inline constexpr uint8_t kCtrlPgDn = 118;
inline constexpr uint8_t kCtrlHome = 119;
inline constexpr uint8_t kCtrlPgUp = 132;
// Letter keys that the routines take with Ctrl (an ordinary key: the control character).
inline constexpr uint8_t kY = 21;
inline constexpr uint8_t kU = 22;
}  // namespace scan

// Writes a stroke as "'a'/30" or "ext/72", for logs and test failures.
std::ostream& operator<<(std::ostream& out, const KeyStroke& key);

// The key text of a stroke: one character for an ordinary key, NUL and the scan code for an
// extended one.
std::string KeyText(const KeyStroke& key);

// The key code of a stroke: the character code, or minus the scan code for an extended key.
int16_t KeyCode(const KeyStroke& key);

// The BIOS type-ahead buffer: a ring of 16 slots that holds at most 15 strokes. A slot is
// cleared as its stroke is taken or flushed, so that what was typed (a password) stays in the
// buffer no longer than until the program reads it.
class Keyboard {
 public:
  static constexpr std::size_t kCapacity = 15;

  // Adds a stroke; a full buffer drops it, as the BIOS does, and the result says so.
  bool Push(const KeyStroke& key);
  std::optional<KeyStroke> Pop();
  std::optional<KeyStroke> Peek() const;
  bool Waiting() const { return head_ != tail_; }
  void Flush();

  // The stroke the program took last (Pop), until Forget; a program's caller can tell from it
  // which key ended a routine.
  std::optional<KeyStroke> LastTaken() const { return lastTaken_; }
  void ForgetLastTaken() { lastTaken_.reset(); }

 private:
  std::array<KeyStroke, kCapacity + 1> slots_{};
  std::size_t head_ = 0;  // the next stroke to take
  std::size_t tail_ = 0;  // the next free slot
  std::optional<KeyStroke> lastTaken_;
};

}  // namespace pc
