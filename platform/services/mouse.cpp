#include "platform/services/mouse.h"

#include "platform/machine/machine.h"

namespace svc {

void MouseInterrupt(uint16_t& ax, uint16_t& bx, uint16_t& cx, uint16_t& dx) {
  pc::machine().MouseInterrupt(ax, bx, cx, dx);
}

}  // namespace svc
