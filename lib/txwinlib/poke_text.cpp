/*
 * Writes text by poking a character byte and an attribute byte per cell, bypassing the console.
 */
#include "lib/txwinlib/poke_text.h"

#include "platform/services/video_memory.h"

namespace txw {

void PokeText(std::string_view text, int16_t row, int16_t column, int16_t fore, int16_t back) {
  int attr = back * 16 + fore;
  // Left in place, the 16 would spill into the background bits: 1 * 16 + 20 is 36, background 2.
  if (fore >= 16) attr = attr - 16 + 128;
  const uint16_t segment = svc::TextSegment();
  // Offsets wrap within the segment as 16-bit arithmetic does.
  uint16_t offset = svc::CellOffset(row, column);
  for (const char c : text) {
    svc::Poke(segment, offset, static_cast<uint8_t>(c));
    svc::Poke(segment, static_cast<uint16_t>(offset + 1), static_cast<uint8_t>(attr & 0xFF));
    offset = static_cast<uint16_t>(offset + 2);
  }
}

}  // namespace txw
