#pragma once

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard/keyboard.h"

namespace host {

// One decoded piece of terminal input.
struct InputEvent {
  enum class Kind : uint8_t { kKey, kMouseMove, kMouseButton };

  Kind kind = Kind::kKey;
  pc::KeyStroke key;  // kKey: the stroke as a PC keyboard gives it
  int row = 0;        // kMouseMove: the terminal cell under the mouse, 1-based
  int column = 0;
  int button = 0;  // kMouseButton: 0 left, 1 right, 2 middle
  bool down = false;

  static InputEvent Key(pc::KeyStroke key) { return {Kind::kKey, key, 0, 0, 0, false}; }
  static InputEvent MouseMove(int row, int column) {
    return {Kind::kMouseMove, {}, row, column, 0, false};
  }
  static InputEvent MouseButton(int button, bool down) {
    return {Kind::kMouseButton, {}, 0, 0, button, down};
  }
  friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

std::ostream& operator<<(std::ostream& out, const InputEvent& event);

// Decodes the bytes a terminal sends into PC key strokes and mouse events. It is pure: bytes come
// in with the time they arrived and time moves on only when the caller says.
//
// Keys: ASCII and control bytes (see AsciiKeyStroke); UTF-8 characters that code page 437 has
// become that byte with scan code 0, others are dropped; escape sequences of xterm (CSI and
// SS3 forms, with modifier parameters), rxvt and the Linux console become extended keys; CSI Z
// is Shift-Tab. Mouse: SGR reports (and the older X10 form) become a move to the reported cell,
// followed by the press or release; wheel reports are dropped.
//
// Esc and a key within the delay is Alt with that key (NUL and the Alt scan code); Esc alone is
// the Esc key once the Esc delay has passed with no byte after it. Control strings (OSC, DCS,
// SOS, PM, APC, such as a terminal's reply to a query) are skipped up to BEL or ESC \, however
// long. A sequence split across reads is decoded whole when its tail comes within the delay;
// one that stays unfinished is dropped, and so is any sequence the decoder does not know, a
// malformed one and one too long to be a key, each up to its final byte: none of it leaks as
// keys. Overlong and surrogate UTF-8 forms are dropped.
class InputDecoder {
 public:
  explicit InputDecoder(std::chrono::milliseconds escDelay);

  // Takes bytes that arrived at the time now, after settling what waited out the delay.
  void Feed(std::string_view bytes, std::chrono::nanoseconds now);
  // Settles input that has waited out the Esc delay by the time now.
  void Advance(std::chrono::nanoseconds now);
  // The time at which Advance will settle the input that waits; none when nothing waits.
  std::optional<std::chrono::nanoseconds> Deadline() const;
  // The events decoded so far, oldest first; they are handed over once.
  std::vector<InputEvent> TakeEvents();

 private:
  // Each decodes the unit at the start of the bytes and returns how many bytes it used, or 0
  // when the unit is not complete yet.
  std::size_t DecodeUnit(std::string_view bytes);
  // A sequence that runs past the longest a terminal sends is noise up to its final byte,
  // whether it comes in one read or in pieces: `used` bytes of it go now, the rest in Skip.
  std::size_t SkipOverlong(std::size_t used);
  std::size_t DecodeCsi(std::string_view bytes);
  std::size_t DecodeSs3(std::string_view bytes);
  std::size_t DecodeUtf8(std::string_view bytes);
  // Drops the bytes of what is being skipped; leaves skipping_ when it ends.
  std::size_t Skip(std::string_view bytes);

  void CsiKey(char prefix, const std::vector<int>& parameters, char final);
  void SgrMouse(const std::vector<int>& parameters, bool release);
  void X10Mouse(uint8_t buttons, uint8_t column, uint8_t row);
  void Key(pc::KeyStroke key) { events_.push_back(InputEvent::Key(key)); }

  std::chrono::nanoseconds escDelay_;
  // What arriving bytes belong to, when it is not the start of a unit.
  enum class Skipping : uint8_t {
    kNothing,
    kToFinalByte,    // a sequence too long to be a key, up to its final byte
    kControlString,  // up to BEL or the terminator ESC \ (ST)
  };

  std::string pending_;  // the start of a unit whose end has not arrived
  Skipping skipping_ = Skipping::kNothing;
  std::chrono::nanoseconds lastByteAt_{};
  int heldButton_ = 0;  // the X10 form does not say which button it releases
  std::vector<InputEvent> events_;
};

}  // namespace host
