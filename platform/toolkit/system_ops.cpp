/*
 * Reads the DOS version and reaches the communication area through the shared machine object.
 */
#include "platform/toolkit/system_ops.h"

#include "platform/bios/comm_area_store.h"
#include "platform/dos/dos.h"
#include "platform/services/pc.h"

namespace tk {

uint16_t DosVersion() {
  const pc::Dos& dos = svc::pc().dos();
  if (const uint16_t version = dos.TrueVersion(); version != 0) return version;
  const uint16_t version = dos.Version();
  // Replaces the whole word, so the minor version becomes 0 too.
  return (version & 0xFF) == 0 ? uint16_t{1} : version;
}

int16_t CommArea(int16_t mode, int16_t index, int16_t byteValue) {
  pc::CommAreaStore& area = svc::pc().commArea();
  // Index 1 is byte 0; 17 wraps to 0 and 0 to 15.
  const int byte = (index - 1) & 15;
  if (mode == 1) area.Write(byte, static_cast<uint8_t>(byteValue & 0xFF));
  return area.Read(byte);
}

}  // namespace tk
