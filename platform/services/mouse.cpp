/*
 * Routes one call through the PC, which takes in host input first, and the other straight to its
 * driver.
 */
#include "platform/services/mouse.h"

#include "platform/mouse/mouse_driver.h"
#include "platform/services/pc.h"

namespace svc {

void MouseInterrupt(uint16_t& ax, uint16_t& bx, uint16_t& cx, uint16_t& dx) {
  pc().MouseInterrupt(ax, bx, cx, dx);
}

void CallMouseDriver(uint16_t& ax, uint16_t& bx, uint16_t& cx, uint16_t& dx) {
  pc().mouse().Call(ax, bx, cx, dx);
}

}  // namespace svc
