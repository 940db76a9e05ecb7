/*
 * Works out the size and place of a box and how much of its message and title it can show.
 * LayOutMessage leads: it wraps the text, gets each side from SideSize, drops what does not fit
 * and has PeerBoxPlace set the corner. Screen rows and columns count from 1, and nothing is drawn
 * or remembered here.
 */
#include "app/txw/compat/peer_layout.h"

#include <algorithm>

#include "app/txw/compat/peer_text.h"

namespace txwcmd {

namespace {

// The longest line a box fitted to its message takes.
constexpr int kFitLineLength = 74;
// Columns besides the longest line: the frame and the blanks either side of the text.
constexpr int kColumnsBesideLines = 6;
// Columns a title needs besides itself in the top frame.
constexpr int kColumnsBesideTitle = 5;
constexpr int16_t kDarkGreyShadow = 8;

}  // namespace

int16_t PeerShadow(const PeerOptions& options) {
  return options.shadow ? kDarkGreyShadow : int16_t{-1};
}

int RoomRows(const PeerOptions& options) {
  return options.backtitle.empty() ? kScreenRows : kScreenRows - 1;
}

int SideSize(int asked, int fit, int least, int room) {
  // The room wins over `least`: asked 10 with least 14 gives 14, but a fit of 100 in a room of 80
  // gives 80.
  const int size = asked < 0 ? room : asked == 0 ? fit : asked;
  return std::clamp(std::max(size, least), 1, room);
}

Box PeerBoxPlace(const PeerOptions& options, BoxSize size) {
  // Row 2 under a back title, otherwise row 1.
  const int firstRow = kScreenRows - RoomRows(options) + 1;
  // A box of 10 rows in a room of 25 starts at 1 + 15 / 2 = 8; an odd row left over goes below.
  int top = firstRow + (RoomRows(options) - size.rows) / 2;
  int left = 1 + (kScreenColumns - size.columns) / 2;
  // The corner option wins when a --begin place is given as well.
  if (options.topLeft) {
    top = firstRow;
    left = 1;
  } else if (options.begin) {
    top = std::max(firstRow, options.begin->first + 1);
    left = options.begin->second + 1;
  }
  // The size must already fit the room, or the upper bound would fall below the lower one;
  // LayOutMessage's sizes do.
  top = std::clamp(top, firstRow, kScreenRows - size.rows + 1);
  left = std::clamp(left, 1, kScreenColumns - size.columns + 1);
  return Box{static_cast<int16_t>(left), static_cast<int16_t>(top),
             static_cast<int16_t>(left + size.columns - 1),
             static_cast<int16_t>(top + size.rows - 1)};
}

MessageLayout LayOutMessage(Personality personality, const BoxRequest& r, int besideRows,
                            int contentColumns, int leastColumns) {
  MessageLayout layout;
  const int askedColumns = r.width == 0 ? 0 : SideSize(r.width, 0, leastColumns, kScreenColumns);
  const int wrap = askedColumns == 0 ? kFitLineLength : askedColumns - kColumnsBesideLines + 2;
  layout.lines =
      PeerTextLines(personality, r.options, r.text, static_cast<std::size_t>(std::max(wrap, 1)));
  layout.title = ScreenText(r.options.title);
  std::size_t widest = 0;
  for (const std::string& line : layout.lines) widest = std::max(widest, line.size());
  const int fitColumns =
      std::max({static_cast<int>(widest) + kColumnsBesideLines,
                static_cast<int>(layout.title.size()) + kColumnsBesideTitle, contentColumns});
  BoxSize size;
  size.columns =
      askedColumns == 0 ? SideSize(0, fitColumns, leastColumns, kScreenColumns) : askedColumns;
  const int room = RoomRows(r.options);
  const int needed = static_cast<int>(layout.lines.size()) + besideRows;
  // A height asked for is a minimum: 5 rows asked with 12 needed gives 12, while 20 asked stays
  // 20.
  size.rows = std::max(SideSize(r.height, needed, besideRows, room), std::min(needed, room));
  const int held = std::max(size.rows - besideRows, 0);
  // Lines give way before the other rows do: 25 rows with 13 beside hold 12 lines, so of 15 the
  // last 3 go.
  if (static_cast<int>(layout.lines.size()) > held) {
    layout.lines.resize(static_cast<std::size_t>(held));
    layout.cut = true;
  }
  const int titleRoom = std::max(size.columns - kColumnsBesideTitle, 0);
  if (static_cast<int>(layout.title.size()) > titleRoom) {
    layout.title.resize(static_cast<std::size_t>(titleRoom));
  }
  layout.box = PeerBoxPlace(r.options, size);
  return layout;
}

}  // namespace txwcmd
