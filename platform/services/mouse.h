#pragma once

#include <cstdint>

namespace svc {

// Software interrupt 33h, the mouse driver, after taking in the host's input: the function in
// ax, its arguments and results in ax to dx. Without a driver every register is left as it was.
void MouseInterrupt(uint16_t& ax, uint16_t& bx, uint16_t& cx, uint16_t& dx);

}  // namespace svc
