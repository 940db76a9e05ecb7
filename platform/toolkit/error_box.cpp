/*
 * Draws a modal message window, then polls keyboard and mouse in turn until the user dismisses it.
 * The window calls save and give back the screen beneath, and the pointer's earlier state is noted
 * before it is shown, so it can be hidden again at the end.
 */
#include "platform/toolkit/error_box.h"

#include <algorithm>

#include "platform/services/key.h"
#include "platform/services/mouse.h"
#include "platform/services/video_memory.h"
#include "platform/toolkit/console_ops.h"
#include "platform/toolkit/keys.h"
#include "platform/toolkit/pointer_ops.h"
#include "platform/toolkit/screen_ops.h"
#include "platform/toolkit/toolkit_state.h"
#include "platform/toolkit/windows.h"
#include "platform/video/video.h"

namespace tk {

namespace {

constexpr int16_t kLeft = 15, kHeight = 8, kWidth = 50;
constexpr int16_t kMessageColumn = 20;
constexpr std::size_t kLongestMessage = 40;
constexpr int16_t kButtonColumn = 37, kButtonRow = 5;  // the button's row within the box
constexpr std::string_view kButton = " Okay ";
constexpr int16_t kDoubleFrame = 2, kShadowBelowRight = 4;

// Function 5 with bx 0 asks for left button presses since the last such call, and asking resets
// the count. Without a driver bx stays 0, so no click is seen. Positions come in pixels, 8 to a
// cell: cx 288 to 295 is column 37.
bool LeftClickOn(int16_t top) {
  uint16_t ax = 5, bx = 0, cx = 0, dx = 0;
  svc::MouseInterrupt(ax, bx, cx, dx);
  if (bx == 0) return false;
  const int row = dx / 8 + 1, column = cx / 8 + 1;
  return row == top + kButtonRow && column >= kButtonColumn &&
         column < kButtonColumn + static_cast<int>(kButton.size());
}

// Starting left at -1 guarantees at least one poll.
void WaitForRelease() {
  int16_t left = -1, right = 0, x = 0, y = 0;
  while (left != 0) PointerState(left, right, x, y);
}

}  // namespace

void ErrorBox(int16_t row, std::string_view message, int16_t colour, int16_t mouse) {
  const bool monochrome = svc::Video().Monochrome();
  const int16_t attr = colour != 0 ? colour : monochrome ? MakeAttr(0, 7) : MakeAttr(14, 4);
  const int16_t buttonAttr = monochrome ? MakeAttr(15, 0) : MakeAttr(0, 7);
  // The box and the row of its shadow below it stay on the screen.
  const auto top = static_cast<int16_t>(std::clamp<int>(row, 1, pc::Video::kRows - kHeight));

  Beep();
  // A failed open returns before the keyboard buffer or the pointer is touched.
  if (OpenWindow(top, kLeft, kHeight, kWidth, attr, kDoubleFrame, kShadowBelowRight, 0) != 0) {
    return;
  }
  WriteAt(top, static_cast<int16_t>(kLeft + (kWidth - 7) / 2), " Error ", attr);
  WriteAt(static_cast<int16_t>(top + 2), kMessageColumn, message.substr(0, kLongestMessage), attr);
  WriteAt(static_cast<int16_t>(top + kButtonRow), kButtonColumn, kButton, buttonAttr);

  FlushKeys();
  const bool wasShown = State().pointerShown;
  if (mouse != 0) {
    LeftClickOn(top);  // presses from before the box count for nothing
    PointerShow();
  }
  for (;;) {
    // WaitKey is called only when a key is waiting, so it cannot block the mouse polling.
    if (KeyWaiting() != 0) {
      const int16_t key = WaitKey();
      if (key == svc::keys::kEnter.Code() || key == svc::keys::kEsc.Code()) break;
    } else if (mouse != 0 && LeftClickOn(top)) {
      WaitForRelease();
      break;
    }
  }
  CloseWindow(0);
  if (!wasShown) PointerHide();
}

}  // namespace tk
