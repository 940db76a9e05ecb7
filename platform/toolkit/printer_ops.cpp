/*
 * Turns the BIOS printer status into a yes or no answer.
 */
#include "platform/toolkit/printer_ops.h"

#include "platform/bios/printer_ports.h"
#include "platform/services/bios.h"

namespace tk {

int16_t PrinterReady(int16_t port) {
  const uint8_t status = svc::PrinterStatus(port - 1);
  // Zero needs its own test because it would pass the mask.
  return status != 0 && (status & 0x2F) == 0 ? -1 : 0;
}

}  // namespace tk
