#pragma once

#include <cstdint>

namespace tk {

// -1 when the BIOS status of the printer on `port` (1 = LPT1) counts as ready: not 0 and none
// of time-out (01h), the bits 02h and 04h, I/O error (08h) and out of paper (20h) set; else 0.
int16_t PrinterReady(int16_t port);

}  // namespace tk
