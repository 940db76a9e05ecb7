#pragma once

#include <cstdint>

namespace txw {

// The place of a scroll bar's thumb in a track of trackLen rows, 1 to trackLen, for a position
// out of span: position / span as a 32-bit float, times trackLen again as a 32-bit float,
// rounded to the nearest whole number (halves to even), then raised to 1 or lowered to
// trackLen. ThumbRow(4, 10, 1) is 2 (2.5 to even); ThumbRow(10, 5, 7) is 4, because 0.7 as a
// float times 5 is exactly 3.5 as a float. A span of 0 counts as a quotient of 0, so the thumb
// is on row 1 (or trackLen when that is below 1), whatever the position.
int16_t ThumbRow(int16_t span, int16_t trackLen, int16_t position);

}  // namespace txw
