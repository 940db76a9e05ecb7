#pragma once

#include <cstdint>

namespace tk {

// Operations on a block of screen cells, rows and columns 1-based and clipped to the screen.
// Each hides a shown mouse pointer while it writes.

// Gives the cells of the block of height rows by width columns from (row, column) the
// attribute; their characters stay.
void SetAttrBlock(int16_t row, int16_t column, int16_t height, int16_t width, int16_t attr);

// Moves the contents of the region from (top, left) to (bottom, right) by `lines` rows, up
// for direction 0 and down for any other, the rows left behind filled with blanks in attr. A
// `lines` of 0, or at least the region's height, clears the whole region.
void ScrollRegion(int16_t direction, int16_t top, int16_t left, int16_t bottom, int16_t right,
                  int16_t lines, int16_t attr);

}  // namespace tk
