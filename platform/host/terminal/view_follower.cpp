/*
 * Picks the part of a screen to show on a terminal that may be smaller. Follow compares the new
 * cells with the copy kept from the call before, through Changes, and turns the box of changed
 * cells into a first row and column with FirstInView, then does so again for that box joined with
 * the text cursor. The copy, the area and the view last from call to call, so the result depends
 * on the screens being passed in the order they are drawn.
 */
#include "platform/host/terminal/view_follower.h"

#include <algorithm>

namespace host {

namespace {

// Only the character counts: a blank whose colour changed is still a blank.
bool Blank(uint8_t character) {
  return character == 0 || character == ' ' || character == 255;
}

// The first visible line of `size` lines out of `total`, moved as little as it must from
// `first` to show lines `from` to `to` (0-based, inclusive) where they fit.
int FirstInView(int first, int size, int total, int from, int to) {
  if (size >= total) return 0;
  if (to - from + 1 <= size) {
    if (from < first) first = from;
    if (to >= first + size) first = to - size + 1;
  }
  return std::clamp(first, 0, total - size);
}

}  // namespace

ViewFollower::Box ViewFollower::Changes(const pc::ScreenView& screen) const {
  // The box starts inverted, so the first changed cell sets all four sides, and with no such cell
  // it stays empty.
  Box box{screen.rows, screen.columns, -1, -1};
  // This also guards the indexing of previous_: with another shape every cell that is not blank
  // counts as changed.
  const bool sameShape =
      previousColumns_ == screen.columns && previous_.size() == screen.cells.size();
  const auto rowBytes = static_cast<std::size_t>(screen.columns) * 2;
  for (int r = 0; r < screen.rows; ++r) {
    // Most rows of a frame are as they were: compared whole, at once.
    const std::size_t rowStart = static_cast<std::size_t>(r) * rowBytes;
    if (sameShape && rowStart + rowBytes <= screen.cells.size() &&
        std::equal(previous_.begin() + static_cast<std::ptrdiff_t>(rowStart),
                   previous_.begin() + static_cast<std::ptrdiff_t>(rowStart + rowBytes),
                   screen.cells.begin() + static_cast<std::ptrdiff_t>(rowStart))) {
      continue;
    }
    for (int c = 0; c < screen.columns; ++c) {
      const auto at = static_cast<std::size_t>(r * screen.columns + c) * 2;
      if (at + 1 >= screen.cells.size()) continue;
      if (Blank(screen.cells[at])) continue;
      if (sameShape && previous_[at] == screen.cells[at] &&
          previous_[at + 1] == screen.cells[at + 1]) {
        continue;
      }
      box.top = std::min(box.top, r);
      box.bottom = std::max(box.bottom, r);
      box.left = std::min(box.left, c);
      box.right = std::max(box.right, c);
    }
  }
  return box;
}

ViewFollower::View ViewFollower::Follow(const pc::ScreenView& screen, TerminalSize terminal) {
  if (previousColumns_ != screen.columns || previous_.size() != screen.cells.size()) area_ = Box{};
  // The comparison needs the old cells, so it has to come before previous_ is overwritten.
  const Box changes = Changes(screen);
  if (!changes.Empty()) area_ = changes;
  previous_.assign(screen.cells.begin(), screen.cells.end());
  previousColumns_ = screen.columns;

  view_.needed.reset();
  if (!area_.Empty()) {
    const int rows = area_.bottom - area_.top + 1, columns = area_.right - area_.left + 1;
    if ((rows > terminal.rows && terminal.rows < screen.rows) ||
        (columns > terminal.columns && terminal.columns < screen.columns)) {
      view_.needed = TerminalSize{std::min(rows, screen.rows), std::min(columns, screen.columns)};
    }
    view_.firstRow =
        FirstInView(view_.firstRow, terminal.rows, screen.rows, area_.top, area_.bottom);
    view_.firstColumn =
        FirstInView(view_.firstColumn, terminal.columns, screen.columns, area_.left, area_.right);
  }
  const pc::TextCursor& cursor = screen.cursor;
  if (cursor.visible && cursor.row >= 1 && cursor.row <= screen.rows && cursor.column >= 1 &&
      cursor.column <= screen.columns) {
    // The cursor comes into view too, as long as the active area stays in it.
    const int row = cursor.row - 1, column = cursor.column - 1;
    const int top = area_.Empty() ? row : std::min(area_.top, row);
    const int bottom = area_.Empty() ? row : std::max(area_.bottom, row);
    const int left = area_.Empty() ? column : std::min(area_.left, column);
    const int right = area_.Empty() ? column : std::max(area_.right, column);
    // When the area and the cursor do not fit together, FirstInView keeps the place just found for
    // the area, and the cursor may stay out of view.
    view_.firstRow = FirstInView(view_.firstRow, terminal.rows, screen.rows, top, bottom);
    view_.firstColumn =
        FirstInView(view_.firstColumn, terminal.columns, screen.columns, left, right);
  }
  // The terminal may have grown since the last call: with 25 screen rows and now 20 terminal rows,
  // a first row of 15 becomes 5. The inner max keeps the bounds in order when the terminal is the
  // larger one.
  view_.firstRow = std::clamp(view_.firstRow, 0, std::max(screen.rows - terminal.rows, 0));
  view_.firstColumn =
      std::clamp(view_.firstColumn, 0, std::max(screen.columns - terminal.columns, 0));
  return view_;
}

}  // namespace host
