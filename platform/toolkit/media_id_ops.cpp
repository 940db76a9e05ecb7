#include "platform/toolkit/media_id_ops.h"

#include "platform/machine/machine.h"

namespace tk {

void GetMediaId(int16_t driveNo, uint32_t buffer) {
  pc::machine().dos().GetMediaId(static_cast<uint8_t>(driveNo), buffer);
}

void SetMediaId(int16_t driveNo, uint32_t buffer) {
  pc::machine().dos().SetMediaId(static_cast<uint8_t>(driveNo), buffer);
}

}  // namespace tk
