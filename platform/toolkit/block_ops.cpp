/*
 * Recolours or scrolls a rectangle of text cells in the video adapter. Both operations clip the
 * rectangle first and return before touching the pointer if nothing is left. Otherwise a guard
 * object keeps the mouse pointer hidden until the function returns.
 */
#include "platform/toolkit/block_ops.h"

#include <algorithm>

#include "platform/services/video_memory.h"
#include "platform/toolkit/pointer_ops.h"
#include "platform/video/video.h"

namespace tk {

namespace {

struct Block {
  int top, left, bottom, right;
  bool Empty() const { return top > bottom || left > right; }
};

// A block wholly off the screen comes out with crossed edges, which Empty reports: on 25 rows,
// rows 30 to 40 become top 30, bottom 25.
Block Clipped(int top, int left, int bottom, int right) {
  return {std::max(top, 1), std::max(left, 1), std::min(bottom, pc::Video::kRows),
          std::min(right, pc::Video::kColumns)};
}

void CopyRow(pc::Video& video, const Block& block, int from, int to) {
  for (int c = block.left; c <= block.right; ++c) {
    video.Store(to, c, video.Character(from, c), video.Attribute(from, c));
  }
}

void BlankRow(pc::Video& video, const Block& block, int row, uint8_t attr) {
  for (int c = block.left; c <= block.right; ++c) video.Store(row, c, ' ', attr);
}

}  // namespace

void SetAttrBlock(int16_t row, int16_t column, int16_t height, int16_t width, int16_t attr) {
  const Block block = Clipped(row, column, row + height - 1, column + width - 1);
  if (block.Empty()) return;
  const PointerHiddenWhile hidden;
  pc::Video& video = svc::Video();
  for (int r = block.top; r <= block.bottom; ++r) {
    for (int c = block.left; c <= block.right; ++c) {
      video.StoreAttribute(r, c, static_cast<uint8_t>(attr & 0xFF));
    }
  }
}

void ScrollRegion(int16_t direction, int16_t top, int16_t left, int16_t bottom, int16_t right,
                  int16_t lines, int16_t attr) {
  const Block block = Clipped(top, left, bottom, right);
  if (block.Empty()) return;
  const PointerHiddenWhile hidden;
  pc::Video& video = svc::Video();
  const auto fill = static_cast<uint8_t>(attr & 0xFF);
  const int height = block.bottom - block.top + 1;
  // Uses the clipped height: rows 3 to 7 make 5, so 2 lines shift by 2, while 0 or 9 shift by 5,
  // which copies nothing and blanks everything.
  const int shift = lines <= 0 || lines >= height ? height : lines;
  if (direction == 0) {
    // Going down from the top reads each row before it is overwritten: with shift 2, rows 5, 6, 7
    // go to 3, 4, 5, then 6 and 7 are blanked.
    for (int r = block.top; r + shift <= block.bottom; ++r) CopyRow(video, block, r + shift, r);
    for (int r = block.bottom - shift + 1; r <= block.bottom; ++r) BlankRow(video, block, r, fill);
  } else {
    // Moving down needs the opposite order, or overlapping rows would be overwritten before they
    // are copied.
    for (int r = block.bottom; r - shift >= block.top; --r) CopyRow(video, block, r - shift, r);
    for (int r = block.top; r < block.top + shift; ++r) BlankRow(video, block, r, fill);
  }
}

}  // namespace tk
