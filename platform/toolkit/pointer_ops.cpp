#include "platform/toolkit/pointer_ops.h"

#include <cstdint>

#include "platform/machine/machine.h"
#include "platform/toolkit/toolkit_state.h"

namespace tk {

namespace {

void SetPointer(bool shown) {
  pc::Machine& machine = pc::machine();
  bool& flag = State().pointerShown;
  if (flag == shown) return;
  uint16_t ax = shown ? 1 : 2, bx = 0, cx = 0, dx = 0;
  machine.MouseInterrupt(ax, bx, cx, dx);
  flag = shown;
}

}  // namespace

void PointerShow() {
  SetPointer(true);
}

void PointerHide() {
  SetPointer(false);
}

}  // namespace tk
