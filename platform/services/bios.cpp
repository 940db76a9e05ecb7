/*
 * Forwards each call to a device of the machine that pc() returns at that moment; no state is kept
 * here.
 */
#include "platform/services/bios.h"

#include "platform/bios/comm_area_store.h"
#include "platform/bios/printer_ports.h"
#include "platform/services/pc.h"

namespace svc {

uint8_t PrinterStatus(int port) {
  return pc().printers().Status(port);
}

uint8_t ReadCommArea(int index) {
  return pc().commArea().Read(index);
}

void WriteCommArea(int index, uint8_t value) {
  pc().commArea().Write(index, value);
}

}  // namespace svc
