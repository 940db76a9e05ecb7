#pragma once

#include <cstdint>

namespace txw {

// Draws a box filled with blanks, its top-left cell at (row, column), in attr. Style 0 is an
// unframed block; for style s >= 1 the frame is ((s - 1) mod 4) + 1 (1 single, 2 double,
// 3 double sides, 4 double top and bottom) and the bevel (s - 1) / 4:
//   1 raised: the top line but its last cell, the left side and the bottom-left corner lit;
//   2 sunken: the top-right corner, the right side and the bottom line but its first cell lit;
//   3: the top line but its first cell, the right side and the bottom-right corner lit;
//   4: the top-left corner, the left side and the bottom line but its last cell lit;
//   above 4: none.
// The lit cells take attr OR 7, or 127 for attr 112. Boxes narrower than 3 or lower than 2
// cells, and negative styles, draw nothing. Each line starts at a cell clamped to the screen.
void DrawBox(int16_t row, int16_t column, int16_t height, int16_t width, int16_t style,
             int16_t attr);

}  // namespace txw
