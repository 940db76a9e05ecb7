#pragma once

#include <cstdint>

namespace svc {

// Software interrupt 33h, the mouse driver, after taking in the host's input: the function in
// ax, its arguments and results in ax to dx. Without a driver every register is left as it was.
void MouseInterrupt(uint16_t& ax, uint16_t& bx, uint16_t& cx, uint16_t& dx);

// The driver answering from its state, without taking in the host's input first and without
// counting as a poll of the program's input: for a call that only sets the driver up (showing
// or hiding the cursor) where the input must stay for the poll that follows.
void CallMouseDriver(uint16_t& ax, uint16_t& bx, uint16_t& cx, uint16_t& dx);

}  // namespace svc
