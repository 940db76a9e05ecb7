#include "lib/txwinlib/menu_bar_layout.h"

#include <algorithm>

#include "lib/txwinlib/hot_text.h"

namespace txw {

std::vector<int16_t> TitleColumns(const std::vector<std::string>& titles, int16_t menuBarLeft) {
  std::vector<int16_t> starts;
  int start = menuBarLeft + 1;
  for (const std::string& title : titles) {
    starts.push_back(static_cast<int16_t>(start));
    // With menuBarLeft 1, "File" starts at 2 and the next title at 2 + 4 + 1 = 7.
    start += static_cast<int>(title.size()) + 1;
  }
  return starts;
}

int16_t TitleAtColumn(const std::vector<std::string>& titles, const std::vector<int16_t>& starts,
                      int column) {
  for (std::size_t i = 0; i < titles.size() && i < starts.size(); ++i) {
    const int start = starts[i];
    // The blank after a title belongs to it: "File" at 2 takes columns 2 to 6.
    if (column >= start && column <= start + static_cast<int>(titles[i].size())) {
      return static_cast<int16_t>(i + 1);
    }
  }
  return 0;
}

PullDownBox BoxUnderTitle(int16_t titleStart, int longest, int16_t count, int16_t menuBarLeft,
                          int16_t menuBarRow, int16_t menuBarRight) {
  int left = std::max(titleStart - 1, int{menuBarLeft});
  int right = left + longest + 2;
  // A title at 70 with a longest item of 12 gives 69 to 83; for a bar ending at 80, both sides
  // move 3 left, to 66 and 80.
  if (right > menuBarRight) {
    left -= right - menuBarRight;
    right = menuBarRight;
  }
  const int top = menuBarRow + 1;
  return {static_cast<int16_t>(left), static_cast<int16_t>(right), static_cast<int16_t>(top),
          static_cast<int16_t>(top + count + 1)};
}

int ItemRoom(const std::vector<std::string>& items, int16_t count, std::string_view marker) {
  int room = 0;
  const std::size_t shown =
      std::min(items.size(), static_cast<std::size_t>(std::max<int>(count, 0)));
  for (std::size_t i = 0; i < shown; ++i) {
    const int length = static_cast<int>(items[i].size());
    room = std::max(room, HasMarker(items[i], marker) ? length : length + 1);
  }
  return room;
}

}  // namespace txw
