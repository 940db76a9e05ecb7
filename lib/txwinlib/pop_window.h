#pragma once

#include <cstdint>
#include <string>

namespace txw {

// Draws a framed box covering rows top to bottom and columns left to right, in one of ten
// frame styles (0 single, 1 double, 2 double sides, 3 double tops, 4 and 5 with inner lines of
// their own, 6 to 9 raised or sunken 3-D looks), one of ten inner layouts, with an optional
// opening animation (effect 1 to 3), shadow (0 to 15 solid, 16 grey, 17 darkened, negative
// none) and a title in the top line.
//
// Every argument is corrected in place: coordinates clamped to the screen (top 1-24,
// bottom 2-25, left 1-80, right 2-80), fore outside 0-31 becomes 7, back outside 0-7 becomes 0,
// layout and frame outside 0-9 become 0, shadow above 17 becomes -1, effect outside 0-3
// becomes 0. A title longer than W - 4 (W = right - left) is emptied; a title that is drawn is
// written back flanked by the frame's two title characters. The screen under the box is not
// saved. A box with no rows, a negative inner width, or no room for the inner line of a
// two-column layout is not drawn.
void PopWindow(float& top, float& left, float& bottom, float& right, int16_t& fore, int16_t& back,
               int16_t& layout, int16_t& frame, int16_t& shadow, int16_t& effect,
               std::string& title);

}  // namespace txw
