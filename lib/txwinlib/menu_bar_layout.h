#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace txw {

// Where each title of a menu bar starts: title 1 at menuBarLeft + 1, each next one a blank
// after the one before (lengths counting the marker).
std::vector<int16_t> TitleColumns(const std::vector<std::string>& titles, int16_t menuBarLeft);

// The first title (1-based) whose mouse span, its start column through start + length, holds
// the column; 0 when none does.
int16_t TitleAtColumn(const std::vector<std::string>& titles, const std::vector<int16_t>& starts,
                      int column);

// The box of a pull-down below its title, and the rectangle saved under it.
struct PullDownBox {
  int16_t left, right, top, bottom;
  // The saved rectangle: the box with two columns and a row more for its shadow.
  int16_t SavedRight() const { return static_cast<int16_t>(right + 2); }
  int16_t SavedBottom() const { return static_cast<int16_t>(bottom + 1); }
};

// The box for a menu of `count` items whose longest item is `longest` characters long (marker
// included), under a title starting at titleStart: one column left of the title but not left
// of menuBarLeft, moved left as far as needed to end at menuBarRight, from the row below the
// bar down to one row past the last item.
PullDownBox BoxUnderTitle(int16_t titleStart, int longest, int16_t count, int16_t menuBarLeft,
                          int16_t menuBarRow, int16_t menuBarRight);

// The greatest length of the first count items (fewer when the menu holds fewer).
int LongestItem(const std::vector<std::string>& items, int16_t count);

}  // namespace txw
