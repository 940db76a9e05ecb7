/*
 * Builds text attributes and writes text directly into video cells.
 */
#include "platform/toolkit/screen_ops.h"

#include <algorithm>

#include "platform/services/video_memory.h"
#include "platform/video/video.h"

namespace tk {

int16_t MakeAttr(int16_t fore, int16_t back) {
  // Bit 16 of fore ends up as bit 7, the blink bit: (30, 1) gives 158.
  const int value = ((back & 15) * 16) | ((fore & 16) * 8) | fore;
  return static_cast<int16_t>(value & 0xFF);
}

void WriteAt(int16_t row, int16_t column, std::string_view text, int16_t attr) {
  pc::Video& video = svc::Video();
  // Only the start is clamped; the loop then wraps by itself and stops below the last row.
  int r = std::clamp<int>(row, 1, pc::Video::kRows);
  int c = std::clamp<int>(column, 1, pc::Video::kColumns);
  for (const char byte : text) {
    if (r > pc::Video::kRows) break;
    video.Store(r, c, static_cast<uint8_t>(byte), static_cast<uint8_t>(attr & 0xFF));
    if (++c > pc::Video::kColumns) {
      c = 1;
      ++r;
    }
  }
}

}  // namespace tk
