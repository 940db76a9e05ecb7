#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace txwtest {

// The characters of a text screen, row by row: rows[r - 1][c - 1] is the cell at row r,
// column c, in code page 437.
using ScreenRows = std::vector<std::string>;

// A box found on a screen: its frame's corners.
struct FoundBox {
  int top = 0, left = 0, bottom = 0, right = 0;
  friend bool operator==(const FoundBox&, const FoundBox&) = default;
};

// What a look at the boxes of a screen finds.
struct BoxReport {
  std::vector<FoundBox> boxes;      // the boxes whose frame is closed, in reading order
  std::vector<std::string> faults;  // what is wrong, one line each; empty when all is whole
};

// Looks at every box on the screen, in any of the window frame styles: from each top-left
// corner its top line (lines and a title) must reach a top-right corner on the screen, and its
// sides (lines, tees) and bottom line must close on the other two corners, so a row, a
// highlight bar or the screen's edge that cuts a frame is a fault. A scroll bar over a right
// frame (the library's or the toolkit's track, thumb and arrows) counts as part of that frame
// when it runs from an up arrow through its track to a down arrow. A corner character
// that no closed box accounts for is a fault too, so a box whose first corner was overwritten
// is not missed.
BoxReport CheckBoxes(const ScreenRows& screen);

}  // namespace txwtest
