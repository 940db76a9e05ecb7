#include "platform/toolkit/printer_ops.h"

#include "platform/machine/machine.h"

namespace tk {

int16_t PrinterReady(int16_t port) {
  const uint8_t status = pc::machine().printers().Status(port - 1);
  return status != 0 && (status & 0x2F) == 0 ? -1 : 0;
}

}  // namespace tk
