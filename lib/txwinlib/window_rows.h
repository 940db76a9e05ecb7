#pragma once

#include <string>
#include <vector>

namespace txw {

// The measures of a corrected box: W, the inner width n, H, h, M and the column split.
struct BoxMeasures {
  float width;       // W = right - left
  int inner;         // n = rnd(W - 1)
  float height;      // H = bottom - top + 1
  int rows;          // h = rnd(H)
  int middle;        // M = floor(H / 2)
  int leftColumns;   // uL
  int rightColumns;  // uR
};

BoxMeasures MeasureBox(float top, float left, float bottom, float right);

// Whether a box can be drawn in a layout: at least one row, a non-negative inner width, and
// room for the inner line in the layouts with two columns.
bool Drawable(const BoxMeasures& box, int layout);

// The rows 1 to h of a box (element 0 is unused), built for a layout and a frame style. A row
// that the layout does not reach stays empty.
std::vector<std::string> BuildRows(const BoxMeasures& box, int layout, int frame);

}  // namespace txw
