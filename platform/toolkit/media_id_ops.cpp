/*
 * Passes the media ID calls on to the DOS service, with the drive number cut to its low byte.
 */
#include "platform/toolkit/media_id_ops.h"

#include "platform/dos/dos.h"
#include "platform/services/dos.h"

namespace tk {

void GetMediaId(int16_t driveNo, uint32_t buffer) {
  svc::Dos().GetMediaId(static_cast<uint8_t>(driveNo), buffer);
}

void SetMediaId(int16_t driveNo, uint32_t buffer) {
  svc::Dos().SetMediaId(static_cast<uint8_t>(driveNo), buffer);
}

}  // namespace tk
