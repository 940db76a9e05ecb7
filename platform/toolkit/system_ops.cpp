/*
 * Gives the toolkit the DOS version word and access to single bytes of the BIOS communication
 * area, both through the service layer.
 */
#include "platform/toolkit/system_ops.h"

#include "platform/bios/comm_area_store.h"
#include "platform/dos/dos.h"
#include "platform/services/bios.h"
#include "platform/services/dos.h"

namespace tk {

uint16_t DosVersion() {
  const pc::Dos& dos = svc::Dos();
  if (const uint16_t version = dos.TrueVersion(); version != 0) return version;
  const uint16_t version = dos.Version();
  return (version & 0xFF) == 0 ? uint16_t{1} : version;
}

int16_t CommArea(int16_t mode, int16_t index, int16_t byteValue) {
  // Wraps the index to 0 to 15: 1 gives byte 0, 17 byte 0 again.
  const int byte = (index - 1) & 15;
  if (mode == 1) svc::WriteCommArea(byte, static_cast<uint8_t>(byteValue & 0xFF));
  return svc::ReadCommArea(byte);
}

}  // namespace tk
