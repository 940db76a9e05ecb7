/*
 * Hands both media ID calls to the DOS object, passing on the low 8 bits of the drive number.
 */
#include "platform/toolkit/media_id_ops.h"

#include "platform/dos/dos.h"
#include "platform/services/pc.h"

namespace tk {

void GetMediaId(int16_t driveNo, uint32_t buffer) {
  svc::pc().dos().GetMediaId(static_cast<uint8_t>(driveNo), buffer);
}

void SetMediaId(int16_t driveNo, uint32_t buffer) {
  svc::pc().dos().SetMediaId(static_cast<uint8_t>(driveNo), buffer);
}

}  // namespace tk
