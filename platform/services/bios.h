#pragma once

#include <cstdint>

namespace svc {

// BIOS services of the installed machine beside the keyboard and the video: the printer ports
// and the communication area.

// The status byte of a printer port (interrupt 17h, function 2), 0 = LPT1. A port without a
// device, or one that does not answer, gives 0, the BIOS's answer for no printer.
uint8_t PrinterStatus(int port);

// Byte 0 to 15 of the communication area at 40h:F0h, which the user's other programs share.
uint8_t ReadCommArea(int index);
void WriteCommArea(int index, uint8_t value);

}  // namespace svc
