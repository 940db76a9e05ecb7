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

// The box for a menu of `count` items that needs `longest` columns for its items (ItemRoom),
// under a title starting at titleStart: one column left of the title but not left
// of menuBarLeft, moved left as far as needed to end at menuBarRight, from the row below the
// bar down to one row past the last item.
PullDownBox BoxUnderTitle(int16_t titleStart, int longest, int16_t count, int16_t menuBarLeft,
                          int16_t menuBarRow, int16_t menuBarRight);

// The columns L a pull-down box holds between its frame and the item column for the first
// count items (fewer when the menu holds fewer): the greatest length, marker included, where an
// item without the marker counts one more. PullDownMenu clears S + 2 columns from one left of
// its item column, and S counts such an item one more, so a box only as wide as the longest
// length would have its right frame erased by an item without the marker.
int ItemRoom(const std::vector<std::string>& items, int16_t count, std::string_view marker);

}  // namespace txw
