/*
 * Opens and closes text windows as a stack held in the toolkit's state. Opening saves the screen
 * under the window and its shadow, grows a box in up to three steps and draws the shadow last;
 * closing restores the newest save and drops it. Saves may overlap, so they have to come back in
 * the reverse of the order they were taken. Windows may reach past the screen's edge, as the
 * drawing is clipped cell by cell.
 */
#include "platform/toolkit/windows.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "platform/services/clock.h"
#include "platform/services/saved_rectangle.h"
#include "platform/services/video_memory.h"
#include "platform/toolkit/pointer_ops.h"
#include "platform/toolkit/toolkit_state.h"
#include "platform/video/video.h"

namespace tk {

namespace {

// Three steps, each shown for one frame of a 60 Hz screen by the default speed: finer steps
// would only wait for frames the terminal cannot show any sooner.
constexpr int kOpeningSteps = 3;
constexpr uint8_t kShadowAttr = 8;

struct FrameChars {
  uint8_t topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};

// Indexed by frame kind less 1, each row in the field order of FrameChars.
constexpr std::array<FrameChars, 4> kFrames = {{
    {218, 191, 192, 217, 196, 179},  // single
    {201, 187, 200, 188, 205, 186},  // double
    {214, 183, 211, 189, 196, 186},  // double sides
    {213, 184, 212, 190, 205, 179},  // double top and bottom
}};

struct Rect {
  int top, left, bottom, right;
  bool Holds(int row, int column) const {
    return row >= top && row <= bottom && column >= left && column <= right;
  }
};

// A rectangle wholly off the screen comes out inverted, which OpenWindow tests for: columns 85 to
// 90 become 85 to 80.
Rect OnScreen(const Rect& r) {
  return {std::max(r.top, 1), std::max(r.left, 1), std::min(r.bottom, pc::Video::kRows),
          std::min(r.right, pc::Video::kColumns)};
}

// The row and column a shadow kind moves the window's shape by.
std::array<int, 2> ShadowShift(int16_t shadow) {
  switch (shadow) {
    case 1:
      return {1, -1};
    case 2:
      return {-1, -1};
    case 3:
      return {-1, 1};
    case 4:
      return {1, 1};
    // Any other kind does not move the shape, which DrawShadow takes as no shadow.
    default:
      return {0, 0};
  }
}

void Put(pc::Video& video, int row, int column, uint8_t character, uint8_t attr) {
  if (pc::Video::OnScreen(row, column)) video.Store(row, column, character, attr);
}

// A box filled with blanks, framed when the kind has a frame.
void DrawBox(pc::Video& video, const Rect& box, uint8_t attr, int16_t frame) {
  for (int r = box.top; r <= box.bottom; ++r) {
    for (int c = box.left; c <= box.right; ++c) Put(video, r, c, ' ', attr);
  }
  // A frame needs at least two rows and two columns. The first opening step of a window 5 rows
  // high is 5 / 3 = 1 row, so it stays unframed.
  if (frame < 1 || frame > 4 || box.bottom == box.top || box.right == box.left) return;
  const FrameChars& chars = kFrames[static_cast<std::size_t>(frame - 1)];
  for (int c = box.left + 1; c < box.right; ++c) {
    Put(video, box.top, c, chars.horizontal, attr);
    Put(video, box.bottom, c, chars.horizontal, attr);
  }
  for (int r = box.top + 1; r < box.bottom; ++r) {
    Put(video, r, box.left, chars.vertical, attr);
    Put(video, r, box.right, chars.vertical, attr);
  }
  Put(video, box.top, box.left, chars.topLeft, attr);
  Put(video, box.top, box.right, chars.topRight, attr);
  Put(video, box.bottom, box.left, chars.bottomLeft, attr);
  Put(video, box.bottom, box.right, chars.bottomRight, attr);
}

void DrawShadow(pc::Video& video, const Rect& window, int16_t shadow) {
  const auto [down, across] = ShadowShift(shadow);
  // Each shadow kind moves the shape by one row, so a row shift of 0 is enough to tell that there
  // is none.
  if (down == 0) return;
  for (int r = window.top; r <= window.bottom; ++r) {
    for (int c = window.left; c <= window.right; ++c) {
      const int row = r + down, column = c + across;
      // Skipping the window's own cells leaves an L-shaped strip: for kind 4 the row below and the
      // column to the right.
      if (window.Holds(row, column) || !pc::Video::OnScreen(row, column)) continue;
      video.StoreAttribute(row, column, kShadowAttr);
    }
  }
}

}  // namespace

int16_t OpenWindow(int16_t top, int16_t left, int16_t height, int16_t width, int16_t attr,
                   int16_t frame, int16_t shadow, int16_t speed) {
  std::vector<svc::SavedRectangle>& windows = State().windows;
  const Rect window{top, left, top + height - 1, left + width - 1};
  const Rect visible = OnScreen(window);
  if (static_cast<int>(windows.size()) >= kMostWindows || height < 1 || width < 1 ||
      visible.top > visible.bottom || visible.left > visible.right) {
    return -1;
  }

  const PointerHiddenWhile hidden;
  const auto [down, across] = ShadowShift(shadow);
  // Saves the smallest rectangle around the window and its moved shape: rows 5 to 10 with shadow
  // kind 4 save rows 5 to 11, with kind 2 rows 4 to 10.
  windows.push_back(svc::SavedRectangle::Save(std::min(window.top, window.top + down),
                                              std::min(window.left, window.left + across),
                                              std::max(window.bottom, window.bottom + down),
                                              std::max(window.right, window.right + across)));

  pc::Video& video = svc::Video();
  const auto fill = static_cast<uint8_t>(attr & 0xFF);
  const int stepMs = speed < 0 ? kDefaultWindowSpeed : speed;
  if (stepMs > 0) {
    // Draws steps 1 and 2; the full box after the loop is the third. A window of 9 by 30 shows 3
    // by 10 cells at offset 3, 10, then 6 by 20 at offset 1, 5. A height or width below 3 would
    // give 0 in the first step, hence the minimum of 1.
    for (int step = 1; step < kOpeningSteps; ++step) {
      const int h = std::max(1, height * step / kOpeningSteps);
      const int w = std::max(1, width * step / kOpeningSteps);
      const int boxTop = window.top + (height - h) / 2, boxLeft = window.left + (width - w) / 2;
      DrawBox(video, {boxTop, boxLeft, boxTop + h - 1, boxLeft + w - 1}, fill, frame);
      svc::ShowFrame();
      svc::Sleep(std::chrono::milliseconds(stepMs));
    }
  }
  DrawBox(video, window, fill, frame);
  DrawShadow(video, window, shadow);
  return 0;
}

void CloseWindow(int16_t /*speed*/) {
  std::vector<svc::SavedRectangle>& windows = State().windows;
  if (windows.empty()) return;
  const PointerHiddenWhile hidden;
  // Restore comes first, as pop_back destroys the entry that holds the saved cells.
  windows.back().Restore();
  windows.pop_back();
}

}  // namespace tk
