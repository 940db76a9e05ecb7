#pragma once

#include <cstdint>

namespace tk {

// The toolkit's windows: a stack of boxes that each keep the screen they cover, shadow
// included, and give it back cell for cell when they close. Rows and columns are 1-based.

// Frame kinds: 0 none, 1 single line, 2 double line, 3 double sides with single top and
// bottom, 4 double top and bottom with single sides.
// Shadow kinds: 0 none; 1 to 4 the window's own shape moved one row and one column towards a
// corner (1 below left, 2 above left, 3 above right, 4 below right), where it falls outside
// the window the characters stay and take attribute 8.
// Speed: milliseconds per step of the opening, which grows the box from its centre and shows
// every step as a frame; 0 opens at once and a negative speed takes the default.
inline constexpr int16_t kMostWindows = 16;
inline constexpr int16_t kDefaultWindowSpeed = 16;

// Saves the screen beneath the window (height rows by width columns from top, left) and its
// shadow, then opens it: filled with blanks in attr, framed and shadowed. The mouse pointer is
// hidden while it draws. -1, with nothing changed, when kMostWindows are open already or the
// window has no cell on the screen; else 0.
int16_t OpenWindow(int16_t top, int16_t left, int16_t height, int16_t width, int16_t attr,
                   int16_t frame, int16_t shadow, int16_t speed);

// Closes the most recently opened window: what it covered comes back at once (the speed is
// taken for the call's form only). Nothing happens when no window is open.
void CloseWindow(int16_t speed);

}  // namespace tk
