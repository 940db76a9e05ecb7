#include "platform/toolkit/pointer_ops.h"

#include <cstdint>

#include "platform/mouse/mouse_driver.h"
#include "platform/services/mouse.h"
#include "platform/toolkit/toolkit_state.h"

namespace tk {

namespace {

void SetPointer(bool shown) {
  bool& flag = State().pointerShown;
  if (flag == shown) return;
  // Showing or hiding the cursor asks the driver nothing that input could change, so the
  // machine need not take in input first.
  uint16_t ax = shown ? 1 : 2, bx = 0, cx = 0, dx = 0;
  svc::CallMouseDriver(ax, bx, cx, dx);
  flag = shown;
}

}  // namespace

void PointerShow() {
  SetPointer(true);
}

void PointerHide() {
  SetPointer(false);
}

int16_t PointerReset() {
  uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
  svc::MouseInterrupt(ax, bx, cx, dx);
  State().pointerShown = false;
  return ax == 0xFFFF ? -1 : 0;
}

void PointerState(int16_t& left, int16_t& right, int16_t& x, int16_t& y) {
  uint16_t ax = 3, bx = 0, cx = 0, dx = 0;
  svc::MouseInterrupt(ax, bx, cx, dx);
  left = (bx & 1) != 0 ? -1 : 0;
  right = (bx & 2) != 0 ? -1 : 0;
  x = static_cast<int16_t>(cx);
  y = static_cast<int16_t>(dx);
}

PointerHiddenWhile::PointerHiddenWhile() : wasShown_(State().pointerShown) {
  if (wasShown_) PointerHide();
}

PointerHiddenWhile::~PointerHiddenWhile() {
  if (wasShown_) PointerShow();
}

}  // namespace tk
