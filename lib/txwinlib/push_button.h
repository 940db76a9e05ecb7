#pragma once

#include <cstdint>
#include <string_view>

namespace txw {

// The push button: a frame on the columns x1 to x2 and rows y1 to y2 (the dialogs use 10
// columns and 3 rows) with its label on row y1 + 1. The cells inside the frame are never
// cleared; a label is written over what is there. The button needs x2 > x1.
//
// btnStyle 1 draws double lines, any other value single lines. btnLook 1 is flat: the frame in
// fore on back, raised and sunken alike. Any other btnLook is shaded on back: raised has the
// top-left corner, top edge, left edge and bottom-left corner bright white (15) and the
// top-right corner, right edge, bottom edge and bottom-right corner black (0); sunken has the
// two exchanged. The cursor is hidden wherever these routines place it.

// The frame, raised; the last colours set stay current.
void ButtonFrame(int16_t btnStyle, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t fore,
                 int16_t back, int16_t btnLook);
// The frame, sunken.
void ButtonFrameDown(int16_t btnStyle, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t fore,
                     int16_t back, int16_t btnLook);

// The raised frame, then the label in fore on back on row y1 + 1, from column
// x1 + ((x2 - x1) - length) / 2 + 1.
void DrawButton(int16_t btnStyle, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t fore,
                int16_t back, std::string_view label, int16_t btnLook);
// The same with the sunken frame.
void DrawButtonDown(int16_t btnStyle, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t fore,
                    int16_t back, std::string_view label, int16_t btnLook);

// The press animation: the button is drawn sunken (and shown at once), stays so while the left
// mouse button is held, and is drawn raised again once it has been released (at once when it
// is already up). The toolkit's mouse pointer is hidden while the button is drawn and shown
// otherwise.
void PressButton(int16_t btnStyle, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t fore,
                 int16_t back, std::string_view label, int16_t btnLook);

}  // namespace txw
