#pragma once

#include <cstdint>

namespace txw {

// The library's own layer over the mouse driver (interrupt 33h). Positions are the driver's
// pixels, 8 per character cell. Without a driver every operation comes back without effect:
// no buttons, no presses, no releases.

// Loads AX, BX, CX and DX, calls the driver and writes the registers back as it leaves them.
void MouseCall(int16_t& ax, int16_t& bx, int16_t& cx, int16_t& dx);

// Resets the driver (function 0): the number of buttons, or 0 when there is no driver.
int16_t MouseReset();

// Show and hide the driver's cursor (functions 1 and 2), each only when SharedState.MouseShown
// says the cursor is the other way; they keep MouseShown up to date.
void MouseShow();
void MouseHide();

// The buttons down now (function 3): each becomes 1 when down, else 0.
void MouseButtons(int16_t& leftDown, int16_t& rightDown, int16_t& middleDown);

// The cursor position in pixels (function 3).
void MousePosition(int16_t& x, int16_t& y);

// One look at the buttons for a loop that acts once per look while a button is held:
// MouseButtons and MousePosition answered by a single driver call, with the position as a
// screen cell. While a button stays held the machine paces these looks like key repeat
// (a short delay, then about 20 a second), so the loop repeats at a steady rate.
struct HeldButtons {
  int16_t leftDown = 0, rightDown = 0;  // 1 when down, else 0
  int16_t row = 0, column = 0;          // the cell under the mouse cursor
};
HeldButtons PollHeldButtons();

// For button 0 (left), 1 (right) or 2 (middle): the presses (function 5) or releases
// (function 6) since the previous such call, which the driver then forgets, and the pixel
// position of the last one.
void MousePressInfo(int16_t button, int16_t& presses, int16_t& x, int16_t& y);
void MouseReleaseInfo(int16_t button, int16_t& releases, int16_t& x, int16_t& y);

// A pixel coordinate as a 1-based screen column (from x) or row (from y): pixels / 8 + 1,
// rounded half to even.
int16_t PixelToCell(int16_t pixels);

}  // namespace txw
