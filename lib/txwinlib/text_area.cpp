/*
 * Applies keys and clicks to a multi-line text held in a TextArea, without touching the screen.
 * AreaKey lets Edit change the text or the cursor, then scrolls the view to the cursor; AreaClick
 * moves the cursor within the present view. AreaRow and the cursor functions turn that state into
 * what a caller draws. Columns count characters while cells count screen positions with tabs
 * expanded, and CellOf and IndexAt convert between the two.
 */
#include "lib/txwinlib/text_area.h"

#include <algorithm>

#include "platform/services/key.h"

namespace txw {

namespace {

constexpr int16_t kCtrlV = 22;
constexpr char kTab = '\t';

std::string& Line(TextArea& area) {
  return area.lines[static_cast<std::size_t>(area.line)];
}
int Length(const TextArea& area) {
  return static_cast<int>(area.lines[static_cast<std::size_t>(area.line)].size());
}
int LastLine(const TextArea& area) {
  return static_cast<int>(area.lines.size()) - 1;
}

// The character of `line` on cell `cell`, or the line's length when the cell is past it.
int IndexAt(std::string_view line, int cell) {
  for (int i = 0; i < static_cast<int>(line.size()); ++i) {
    // A character covers the cells up to where the next one starts. In "a", tab, "b" the tab
    // covers cells 1 to 7, so cell 4 gives index 1.
    if (CellOf(line, i + 1) > cell) return i;
  }
  return static_cast<int>(line.size());
}

void KeepCursorInView(TextArea& area, int width, int height) {
  const int rows = std::max(height, 1), cells = std::max(width, 1);
  area.top = std::clamp(area.top, area.line - rows + 1, area.line);
  const int cell = CellOf(Line(area), area.column);
  area.left = std::clamp(area.left, cell - cells + 1, cell);
  area.top = std::max(area.top, 0);
  area.left = std::max(area.left, 0);
}

AreaChange MoveTo(TextArea& area, int line, int column) {
  if (line == area.line && column == area.column) return AreaChange::kNone;
  area.line = line;
  area.column = column;
  return AreaChange::kMoved;
}

// To another line, onto the character at or after the cursor's cell.
AreaChange MoveToLine(TextArea& area, int line) {
  line = std::clamp(line, 0, LastLine(area));
  // Taken from the line being left, before the move. No wished-for column is remembered, so
  // passing through a short line leaves the cursor at that line's cell from then on.
  const int cell = CellOf(Line(area), area.column);
  return MoveTo(area, line, IndexAt(area.lines[static_cast<std::size_t>(line)], cell));
}

AreaChange Type(TextArea& area, char c) {
  std::string& text = Line(area);
  const auto at = static_cast<std::size_t>(area.column);
  // At the end of a line there is nothing to overwrite, so the character is appended in either
  // mode.
  if (!area.insert && at < text.size()) {
    text[at] = c;
  } else {
    text.insert(at, 1, c);
  }
  ++area.column;
  return AreaChange::kEdited;
}

AreaChange Edit(TextArea& area, int16_t key, int height) {
  const auto at = static_cast<std::size_t>(area.column);
  const auto line = static_cast<std::size_t>(area.line);
  if (area.literalNext) {
    // Cleared whatever the key is. An extended key has a negative code, so it is not typed but
    // goes on to its usual action below.
    area.literalNext = false;
    if (key >= 1 && key <= 255) return Type(area, static_cast<char>(key));
  }
  switch (key) {
    case svc::keys::kTab.Code():
    case svc::keys::kShiftTab.Code():
    case svc::keys::kEsc.Code():
      return AreaChange::kLeave;
    case kCtrlV:
      area.literalNext = true;
      return AreaChange::kNone;
    case svc::keys::kEnter.Code(): {
      // The tail is copied before it is cut off. Line(area) is looked up anew at each use because
      // inserting into or erasing from `lines` can invalidate a reference to a line.
      std::string rest = Line(area).substr(at);
      Line(area).erase(at);
      area.lines.insert(area.lines.begin() + static_cast<std::ptrdiff_t>(line) + 1,
                        std::move(rest));
      ++area.line;
      area.column = 0;
      return AreaChange::kEdited;
    }
    case svc::keys::kBackspace.Code():
      if (area.column > 0) {
        Line(area).erase(at - 1, 1);
        --area.column;
      } else if (area.line > 0) {
        const std::string joined = Line(area);
        area.lines.erase(area.lines.begin() + static_cast<std::ptrdiff_t>(line));
        --area.line;
        // Set before the texts are joined, so the cursor lands at the seam: "cd" joined to "ab"
        // leaves it at column 2.
        area.column = Length(area);
        Line(area) += joined;
      } else {
        return AreaChange::kRefused;
      }
      return AreaChange::kEdited;
    case svc::keys::kDel.Code():
      if (area.column < Length(area)) {
        Line(area).erase(at, 1);
      } else if (area.line < LastLine(area)) {
        // The next line is appended before it is erased; the cursor's line and column stay valid
        // as they are.
        Line(area) += area.lines[line + 1];
        area.lines.erase(area.lines.begin() + static_cast<std::ptrdiff_t>(line) + 1);
      } else {
        return AreaChange::kRefused;
      }
      return AreaChange::kEdited;
    case svc::keys::kLeft.Code():
      if (area.column > 0) return MoveTo(area, area.line, area.column - 1);
      if (area.line > 0) {
        return MoveTo(area, area.line - 1, static_cast<int>(area.lines[line - 1].size()));
      }
      return AreaChange::kNone;
    case svc::keys::kRight.Code():
      if (area.column < Length(area)) return MoveTo(area, area.line, area.column + 1);
      if (area.line < LastLine(area)) return MoveTo(area, area.line + 1, 0);
      return AreaChange::kNone;
    case svc::keys::kUp.Code():
      return MoveToLine(area, area.line - 1);
    case svc::keys::kDown.Code():
      return MoveToLine(area, area.line + 1);
    case svc::keys::kPgUp.Code():
      // The cursor moves 9 lines in a view of 10 rows, and still one line when the height is 1 or
      // less.
      return MoveToLine(area, area.line - std::max(height - 1, 1));
    case svc::keys::kPgDn.Code():
      return MoveToLine(area, area.line + std::max(height - 1, 1));
    case svc::keys::kHome.Code():
      return MoveTo(area, area.line, 0);
    case svc::keys::kEnd.Code():
      return MoveTo(area, area.line, Length(area));
    case svc::keys::kCtrlHome.Code():
      return MoveTo(area, 0, 0);
    case svc::keys::kCtrlEnd.Code():
      return MoveTo(area, LastLine(area), static_cast<int>(area.lines.back().size()));
    case svc::keys::kIns.Code():
      area.insert = !area.insert;
      return AreaChange::kMoved;
    default:
      // Also ends the extended keys without a case above, as their codes are negative.
      if (key < 32 || key > 255 || key == 127) return AreaChange::kNone;
      return Type(area, static_cast<char>(key));
  }
}

}  // namespace

TextArea StartArea(std::vector<std::string> lines) {
  TextArea area;
  // An empty list keeps the default single empty line. The rest of the code relies on there being
  // at least one, as LastLine would otherwise be -1.
  if (!lines.empty()) area.lines = std::move(lines);
  return area;
}

AreaChange AreaKey(TextArea& area, int16_t key, int16_t width, int16_t height) {
  const int top = area.top, left = area.left;
  AreaChange change = Edit(area, key, height);
  KeepCursorInView(area, width, height);
  // The view can shift though the key did nothing, for instance when the width or height differs
  // from the last call. Reporting a move tells the caller that the rows have changed.
  if (change == AreaChange::kNone && (area.top != top || area.left != left))
    change = AreaChange::kMoved;
  return change;
}

AreaChange AreaClick(TextArea& area, int row, int cell) {
  if (row < 0 || cell < 0) return AreaChange::kNone;
  const int line = std::min(area.top + row, LastLine(area));
  // The view's cell plus `left` is the cell within the line, which IndexAt expects.
  return MoveTo(area, line, IndexAt(area.lines[static_cast<std::size_t>(line)], area.left + cell));
}

int CellOf(std::string_view line, int index) {
  int cell = 0;
  const int end = std::min(index, static_cast<int>(line.size()));
  // For "a", tab, "b" the starts are cells 0, 1 and 8, and index 3 gives 9. The count must begin
  // at the line's start, since a tab's width depends on the cell it stands on.
  for (int i = 0; i < end; ++i)
    cell = line[static_cast<std::size_t>(i)] == kTab ? (cell / kTabStop + 1) * kTabStop : cell + 1;
  // An index past the end counts one cell for each step beyond the line.
  return cell + std::max(index - end, 0);
}

std::string AreaRow(const TextArea& area, int row, int width) {
  std::string cells(static_cast<std::size_t>(std::max(width, 0)), ' ');
  const int line = area.top + row;
  if (row < 0 || line > LastLine(area)) return cells;
  const std::string& text = area.lines[static_cast<std::size_t>(line)];
  // Counts from the line's start even when the view begins further right, so that tabs keep their
  // stops. With `left` at 4, a character on cell 8 goes to position 4 of the row.
  int cell = 0;
  for (const char c : text) {
    const int next = c == kTab ? (cell / kTabStop + 1) * kTabStop : cell + 1;
    if (c != kTab && cell >= area.left && cell - area.left < width)
      cells[static_cast<std::size_t>(cell - area.left)] = c;
    cell = next;
    if (cell - area.left >= width) break;
  }
  return cells;
}

int AreaCursorRow(const TextArea& area) {
  return area.line - area.top;
}

// Lies between 0 and the width less 1 after AreaKey has scrolled the view; before that, a changed
// width can put it outside.
int AreaCursorCell(const TextArea& area) {
  return CellOf(area.lines[static_cast<std::size_t>(area.line)], area.column) - area.left;
}

}  // namespace txw
