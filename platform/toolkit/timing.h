#pragma once

#include <cstdint>

namespace tk {

// Returns after about that many milliseconds; 0 or less returns at once. The program sleeps
// meanwhile instead of spinning.
void DelayMs(int32_t milliseconds);

// Returns after the BIOS tick counter has changed that many times (taken as unsigned); 0
// returns at once. The first change may come at any moment, so the wait lasts between
// ticks - 1 and ticks ticks. The program sleeps until the due tick instead of spinning.
void WaitTicks(uint16_t ticks);

// Waits (n + 1) * 25 horizontal retraces of the display, about 1 ms for each 25; n of 0 or less
// returns at once. The program sleeps meanwhile.
void WaitRetrace(int16_t n);

}  // namespace tk
