/*
 * Turns key strokes into text and numbers, and runs the ring that holds them until they are read.
 * Push writes at tail_, Pop and Peek read at head_, and equal indexes mean an empty ring.
 */
#include "platform/keyboard/keyboard.h"

namespace pc {

std::ostream& operator<<(std::ostream& out, const KeyStroke& key) {
  if (key.Extended()) return out << "ext/" << int{key.scan};
  if (key.character >= 32 && key.character < 127) {
    return out << '\'' << static_cast<char>(key.character) << "'/" << int{key.scan};
  }
  return out << int{key.character} << '/' << int{key.scan};
}

std::string KeyText(const KeyStroke& key) {
  if (key.Extended()) return std::string{'\0', static_cast<char>(key.scan)};
  return std::string(1, static_cast<char>(key.character));
}

int16_t KeyCode(const KeyStroke& key) {
  if (key.Extended()) return static_cast<int16_t>(-key.scan);
  return key.character;
}

bool Keyboard::Push(const KeyStroke& key) {
  // One slot stays free, since a full ring would otherwise look empty: with head_ 0 and tail_ 15,
  // next is 0 and the stroke is dropped.
  const std::size_t next = (tail_ + 1) % slots_.size();
  if (next == head_) return false;
  slots_[tail_] = key;
  tail_ = next;
  return true;
}

std::optional<KeyStroke> Keyboard::Pop() {
  if (!Waiting()) return std::nullopt;
  const KeyStroke key = slots_[head_];
  slots_[head_] = {};
  head_ = (head_ + 1) % slots_.size();
  lastTaken_ = key;
  return key;
}

std::optional<KeyStroke> Keyboard::Peek() const {
  if (!Waiting()) return std::nullopt;
  return slots_[head_];
}

void Keyboard::Flush() {
  slots_.fill({});
  head_ = tail_ = 0;
}

}  // namespace pc
