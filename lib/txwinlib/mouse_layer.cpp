/*
 * Wraps the mouse driver: each operation fills four register values, passes them through MouseCall
 * and unpacks the ones it needs. The state kept between calls is SharedState.MouseShown, which
 * MouseShow and MouseHide test and update.
 */
#include "lib/txwinlib/mouse_layer.h"

#include "lib/numbers/rounding.h"
#include "lib/txwinlib/shared_state.h"
#include "platform/services/mouse.h"

namespace txw {

namespace {

constexpr int16_t kReset = 0, kShow = 1, kHide = 2, kState = 3, kPresses = 5, kReleases = 6;

// BX carries the button number in and the event count out; CX and DX bring back the position.
void ButtonEvents(int16_t function, int16_t button, int16_t& count, int16_t& x, int16_t& y) {
  int16_t ax = function, bx = button, cx = 0, dx = 0;
  MouseCall(ax, bx, cx, dx);
  count = bx;
  x = cx;
  y = dx;
}

}  // namespace

void MouseCall(int16_t& ax, int16_t& bx, int16_t& cx, int16_t& dx) {
  // The service works on unsigned registers; the casts there and back keep all 16 bits.
  auto a = static_cast<uint16_t>(ax), b = static_cast<uint16_t>(bx);
  auto c = static_cast<uint16_t>(cx), d = static_cast<uint16_t>(dx);
  svc::MouseInterrupt(a, b, c, d);
  ax = static_cast<int16_t>(a);
  bx = static_cast<int16_t>(b);
  cx = static_cast<int16_t>(c);
  dx = static_cast<int16_t>(d);
}

int16_t MouseReset() {
  int16_t ax = kReset, bx = 0, cx = 0, dx = 0;
  MouseCall(ax, bx, cx, dx);
  // AX comes back as 0 when no driver answered, and BX then says nothing about buttons.
  return ax != 0 ? bx : int16_t{0};
}

void MouseShow() {
  if (SharedState.MouseShown == 1) return;
  int16_t ax = kShow, bx = 0, cx = 0, dx = 0;
  MouseCall(ax, bx, cx, dx);
  SharedState.MouseShown = 1;
}

void MouseHide() {
  // The driver counts hides, so a second one in a row would need two shows to undo; the flag keeps
  // calls paired.
  if (SharedState.MouseShown == 0) return;
  int16_t ax = kHide, bx = 0, cx = 0, dx = 0;
  MouseCall(ax, bx, cx, dx);
  SharedState.MouseShown = 0;
}

void MouseButtons(int16_t& leftDown, int16_t& rightDown, int16_t& middleDown) {
  int16_t ax = kState, bx = 0, cx = 0, dx = 0;
  MouseCall(ax, bx, cx, dx);
  // One bit per button: BX 5 means left and middle are down.
  leftDown = (bx & 1) != 0 ? 1 : 0;
  rightDown = (bx & 2) != 0 ? 1 : 0;
  middleDown = (bx & 4) != 0 ? 1 : 0;
}

void MousePosition(int16_t& x, int16_t& y) {
  int16_t ax = kState, bx = 0, cx = 0, dx = 0;
  MouseCall(ax, bx, cx, dx);
  x = cx;
  y = dx;
}

HeldButtons PollHeldButtons() {
  int16_t ax = kState, bx = 0, cx = 0, dx = 0;
  MouseCall(ax, bx, cx, dx);
  HeldButtons held;
  held.leftDown = (bx & 1) != 0 ? 1 : 0;
  held.rightDown = (bx & 2) != 0 ? 1 : 0;
  held.column = PixelToCell(cx);
  held.row = PixelToCell(dx);
  return held;
}

void MousePressInfo(int16_t button, int16_t& presses, int16_t& x, int16_t& y) {
  ButtonEvents(kPresses, button, presses, x, y);
}

void MouseReleaseInfo(int16_t button, int16_t& releases, int16_t& x, int16_t& y) {
  ButtonEvents(kReleases, button, releases, x, y);
}

int16_t PixelToCell(int16_t pixels) {
  // Pixel 16 gives 3; pixel 12 gives 2.5, which rounds to 2, and pixel 20 gives 3.5, which rounds
  // to 4.
  return static_cast<int16_t>(Rnd(static_cast<float>(pixels) / 8.0f + 1.0f));
}

}  // namespace txw
