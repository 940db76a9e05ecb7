#pragma once

#include <cstdint>

namespace txw {

// Waits until the printer on `port` (1 = LPT1) is ready, or the user gives up. While it is not
// ready the bottom row shows "Printer NOT Ready" and waits for a key; any key but Esc checks
// again. `ready` becomes -1 when the printer is ready, 0 when the user pressed Esc.
void PrinterCheck(int16_t port, int16_t& ready);

}  // namespace txw
