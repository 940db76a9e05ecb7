/*
 * Holds the type-ahead queue of key strokes, first in first out, and turns a stroke into its log,
 * text and numeric forms. KeyStroke::Extended() picks the form in each, so a character of E0h
 * counts as extended just as 0 does.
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
  // Negative so that it cannot clash with a character code: Up, scan code 72, gives -72.
  if (key.Extended()) return static_cast<int16_t>(-key.scan);
  return key.character;
}

bool Keyboard::Push(const KeyStroke& key) {
  if (buffer_.size() >= kCapacity) return false;
  buffer_.push_back(key);
  return true;
}

std::optional<KeyStroke> Keyboard::Pop() {
  if (buffer_.empty()) return std::nullopt;
  KeyStroke key = buffer_.front();
  buffer_.pop_front();
  // Peek leaves this alone, so looking ahead does not count as taking.
  lastTaken_ = key;
  return key;
}

std::optional<KeyStroke> Keyboard::Peek() const {
  if (buffer_.empty()) return std::nullopt;
  return buffer_.front();
}

}  // namespace pc
