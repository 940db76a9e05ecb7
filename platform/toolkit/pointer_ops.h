#pragma once

#include <cstdint>

namespace tk {

// Resets the mouse driver (function 0): -1 when a driver is present, else 0. The pointer is
// hidden afterwards, and the toolkit's flag says so.
int16_t PointerReset();

// Shows the mouse pointer. The toolkit keeps its own shown flag, hidden when the machine
// starts, and calls the driver (function 1) only when the flag changes.
void PointerShow();

// Hides the mouse pointer: driver function 2, only when the toolkit's flag says shown.
void PointerHide();

// The buttons and the position now (function 3): left and right -1 when down, else 0; x and
// y in pixels, 8 per character cell. While a button is held the machine paces these looks
// like key repeat.
void PointerState(int16_t& left, int16_t& right, int16_t& x, int16_t& y);

// Hides a shown pointer for its lifetime and shows it again afterwards, for the operations
// that write to the screen under it.
class PointerHiddenWhile {
 public:
  PointerHiddenWhile();
  ~PointerHiddenWhile();
  PointerHiddenWhile(const PointerHiddenWhile&) = delete;
  PointerHiddenWhile& operator=(const PointerHiddenWhile&) = delete;

 private:
  bool wasShown_;
};

}  // namespace tk
