/*
 * Copies a clipped block of text cells out of video memory and pokes it back. Save and Restore
 * walk the same stored bounds in the same order, so the bytes need no addresses beside them.
 */
#include "platform/services/saved_rectangle.h"

#include <algorithm>

#include "platform/services/video_memory.h"

namespace svc {

SavedRectangle SavedRectangle::Save(int top, int left, int bottom, int right, bool withShadow) {
  SavedRectangle saved;
  // Kept with the bytes, so that Restore writes to the segment they came from, whatever the BIOS
  // data area says by then.
  saved.segment_ = TextSegment();
  saved.top_ = std::max(top, 1);
  saved.left_ = std::max(left, 1);
  // The shadow is added before clipping. A rectangle wholly off the screen ends with crossed
  // bounds, and both loops then do nothing.
  saved.bottom_ = std::min(withShadow ? bottom + 1 : bottom, pc::Video::kRows);
  saved.right_ = std::min(withShadow ? right + 2 : right, pc::Video::kColumns);
  for (int row = saved.top_; row <= saved.bottom_; ++row) {
    for (int column = saved.left_; column <= saved.right_; ++column) {
      const uint16_t offset = CellOffset(row, column);
      saved.bytes_.push_back(Peek(saved.segment_, offset));
      saved.bytes_.push_back(Peek(saved.segment_, static_cast<uint16_t>(offset + 1)));
    }
  }
  return saved;
}

void SavedRectangle::Restore() const {
  auto byte = bytes_.begin();
  for (int row = top_; row <= bottom_; ++row) {
    for (int column = left_; column <= right_; ++column) {
      const uint16_t offset = CellOffset(row, column);
      Poke(segment_, offset, *byte++);
      Poke(segment_, static_cast<uint16_t>(offset + 1), *byte++);
    }
  }
}

}  // namespace svc
