/*
 * Copies a rectangle of text-screen memory into a buffer and back. Both directions walk the bytes
 * through ForEachByte, so restoring with the same corners and segment puts each byte back where it
 * was read. Reversed corners visit nothing.
 */
#include "lib/txwinlib/screen_block.h"

#include "platform/services/video_memory.h"

namespace txw {

namespace {

// Calls visit(offset, index) for each byte of the rectangle, in buffer order.
template <typename Visit>
void ForEachByte(int16_t x1, int16_t x2, int16_t y1, int16_t y2, Visit visit) {
  const int bytesPerRow = (x2 - x1 + 1) * 2;
  std::size_t index = 0;
  for (int row = y1; row <= y2; ++row) {
    const uint16_t start = svc::CellOffset(row, x1);
    for (int k = 0; k < bytesPerRow; ++k) {
      // The offset wraps at 64K, staying within the segment; a false from visit ends the whole
      // walk, not just the row.
      if (!visit(static_cast<uint16_t>(start + k), index++)) return;
    }
  }
}

}  // namespace

uint16_t VideoSegment() {
  return svc::TextSegment();
}

int16_t BlockWords(int16_t x1, int16_t x2, int16_t y1, int16_t y2) {
  return static_cast<int16_t>((x2 - x1 + 1) * (y2 - y1 + 1) * 2);
}

void SaveBlock(int16_t x1, int16_t x2, int16_t y1, int16_t y2, std::vector<int16_t>& buffer,
               uint16_t segment) {
  // With one pair of corners reversed the product could be negative and turn into a huge size. A
  // buffer already large enough keeps its size and its later elements.
  if (x2 >= x1 && y2 >= y1) {
    const auto needed = static_cast<std::size_t>((x2 - x1 + 1) * (y2 - y1 + 1) * 2);
    if (buffer.size() < needed) buffer.resize(needed);
  }
  ForEachByte(x1, x2, y1, y2, [&](uint16_t offset, std::size_t index) {
    buffer[index] = svc::Peek(segment, offset);
    return true;
  });
}

void RestoreBlock(int16_t x1, int16_t x2, int16_t y1, int16_t y2,
                  const std::vector<int16_t>& buffer, uint16_t segment) {
  ForEachByte(x1, x2, y1, y2, [&](uint16_t offset, std::size_t index) {
    if (index >= buffer.size()) return false;
    svc::Poke(segment, offset, static_cast<uint8_t>(buffer[index] & 0xFF));
    return true;
  });
}

}  // namespace txw
