/*
 * Exercises the multi-line text editor's logic without a screen or a keyboard. StartArea makes the
 * state; AreaKey and AreaClick change its lines, cursor and view in place; AreaRow and the cursor
 * functions tell what to show for it. The cursor's column counts characters, whereas the view and
 * the mouse work in cells, and a tab is one character over up to eight cells. Many of the cases
 * are about turning one into the other.
 */
#include "lib/txwinlib/text_area.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/key.h"

namespace txw {
namespace {

using Lines = std::vector<std::string>;
namespace keys = svc::keys;

// Sets the cursor directly, with no check here, so the line and column given must lie within the
// text. A column equal to the line's length is allowed and means the place after its last
// character.
TextArea AreaAt(Lines lines, int line, int column) {
  TextArea area = StartArea(std::move(lines));
  area.line = line;
  area.column = column;
  return area;
}

// Each case starts from a fresh area, feeds its keys in order and compares text, cursor and the
// result of the last key alone. kRefused marks an edit that has nothing to work on, kNone a move
// that goes nowhere, and kLeave a key left to the caller.
TEST(TextAreaTest, KeysEditAndMoveTheCursor) {
  // Takes the next key literally: the Tab after it goes into the text, while a Tab by itself gives
  // kLeave.
  constexpr int16_t kCtrlV = 22;
  const struct {
    const char* name;
    Lines lines;
    int line, column;
    std::vector<int16_t> keys;
    Lines after;
    int afterLine, afterColumn;
    AreaChange last;
  } cases[] = {
      {"typed at the cursor", {"abc"}, 0, 1, {'X'}, {"aXbc"}, 0, 2, AreaChange::kEdited},
      {"overwrite after Ins",
       {"abc"},
       0,
       1,
       {keys::kIns.Code(), 'X'},
       {"aXc"},
       0,
       2,
       AreaChange::kEdited},
      {"overwrite at the end adds",
       {"ab"},
       0,
       2,
       {keys::kIns.Code(), 'X'},
       {"abX"},
       0,
       3,
       AreaChange::kEdited},
      {"Enter splits the line",
       {"abc"},
       0,
       1,
       {keys::kEnter.Code()},
       {"a", "bc"},
       1,
       0,
       AreaChange::kEdited},
      {"Backspace at a line's start joins it",
       {"a", "bc"},
       1,
       0,
       {keys::kBackspace.Code()},
       {"abc"},
       0,
       1,
       AreaChange::kEdited},
      {"Backspace at the start is refused",
       {"ab"},
       0,
       0,
       {keys::kBackspace.Code()},
       {"ab"},
       0,
       0,
       AreaChange::kRefused},
      {"Del at a line's end joins the next",
       {"a", "bc"},
       0,
       1,
       {keys::kDel.Code()},
       {"abc"},
       0,
       1,
       AreaChange::kEdited},
      {"Del at the end is refused",
       {"ab"},
       0,
       2,
       {keys::kDel.Code()},
       {"ab"},
       0,
       2,
       AreaChange::kRefused},
      {"Left across a line end",
       {"ab", "c"},
       1,
       0,
       {keys::kLeft.Code()},
       {"ab", "c"},
       0,
       2,
       AreaChange::kMoved},
      {"Right across a line end",
       {"ab", "c"},
       0,
       2,
       {keys::kRight.Code()},
       {"ab", "c"},
       1,
       0,
       AreaChange::kMoved},
      {"Up onto a shorter line",
       {"a", "abcd"},
       1,
       3,
       {keys::kUp.Code()},
       {"a", "abcd"},
       0,
       1,
       AreaChange::kMoved},
      {"Down keeps the cell past a tab",
       {"\tx", "abcdefghij"},
       0,
       1,
       {keys::kDown.Code()},
       {"\tx", "abcdefghij"},
       1,
       8,
       AreaChange::kMoved},
      {"Up onto the tab that covers the cell",
       {"\tx", "abcdefghij"},
       1,
       4,
       {keys::kUp.Code()},
       {"\tx", "abcdefghij"},
       0,
       0,
       AreaChange::kMoved},
      {"Up on the first line", {"ab"}, 0, 1, {keys::kUp.Code()}, {"ab"}, 0, 1, AreaChange::kNone},
      {"PgDn by the rows less one",
       {"1", "2", "3", "4", "5"},
       0,
       0,
       {keys::kPgDn.Code()},
       {"1", "2", "3", "4", "5"},
       2,
       0,
       AreaChange::kMoved},
      {"Ctrl-End",
       {"ab", "cde"},
       0,
       1,
       {keys::kCtrlEnd.Code()},
       {"ab", "cde"},
       1,
       3,
       AreaChange::kMoved},
      {"Ctrl-Home",
       {"ab", "cde"},
       1,
       2,
       {keys::kCtrlHome.Code()},
       {"ab", "cde"},
       0,
       0,
       AreaChange::kMoved},
      {"Home and End", {"abc"}, 0, 1, {keys::kEnd.Code()}, {"abc"}, 0, 3, AreaChange::kMoved},
      {"Ctrl-V types a tab",
       {"ab"},
       0,
       1,
       {kCtrlV, keys::kTab.Code()},
       {"a\tb"},
       0,
       2,
       AreaChange::kEdited},
      {"Tab is the caller's", {"ab"}, 0, 1, {keys::kTab.Code()}, {"ab"}, 0, 1, AreaChange::kLeave},
      {"Esc is the caller's", {"ab"}, 0, 1, {keys::kEsc.Code()}, {"ab"}, 0, 1, AreaChange::kLeave},
  };
  for (const auto& c : cases) {
    TextArea area = AreaAt(c.lines, c.line, c.column);
    AreaChange last = AreaChange::kNone;
    for (const int16_t key : c.keys) last = AreaKey(area, key, 20, 3);
    EXPECT_EQ(area.lines, c.after) << c.name;
    EXPECT_EQ(area.line, c.afterLine) << c.name;
    EXPECT_EQ(area.column, c.afterColumn) << c.name;
    EXPECT_EQ(last, c.last) << c.name;
  }
}

TEST(TextAreaTest, TheViewFollowsTheCursor) {
  TextArea area = StartArea({"abcdefgh", "2", "3", "4"});
  AreaKey(area, keys::kEnd.Code(), 5, 2);
  EXPECT_EQ(area.left, 4) << "the cell after the last character in view";
  EXPECT_EQ(AreaRow(area, 0, 5), "efgh ");
  // Counted from the view's left edge, not from the start of the line: 8 - 4.
  EXPECT_EQ(AreaCursorCell(area), 4);

  AreaKey(area, keys::kHome.Code(), 5, 2);
  EXPECT_EQ(area.left, 0);
  AreaKey(area, keys::kCtrlEnd.Code(), 5, 2);
  EXPECT_EQ(area.top, 2) << "the last line on the view's bottom row";
  EXPECT_EQ(AreaCursorRow(area), 1);
  EXPECT_EQ(AreaRow(area, 0, 5), "3    ");
  EXPECT_EQ(AreaRow(area, 2, 5), "     ") << "past the last line";
}

// Stops are eight cells apart: b stands in cell 8 and c in cell 16. CellOf also takes the column
// after the last character, as in the second call, where it gives cell 9.
TEST(TextAreaTest, TabsShowAsBlanksToTheNextStop) {
  const TextArea area = StartArea({"a\tb\tc"});
  EXPECT_EQ(AreaRow(area, 0, 20), "a       b       c   ");
  EXPECT_EQ(CellOf("a\tb", 2), 8);
  EXPECT_EQ(CellOf("a\tb", 3), 9);
  EXPECT_EQ(CellOf("\t\t", 2), 16);
}

// In "ab\tc" the tab is column 2 and covers cells 2 to 7, so a click on cell 5 goes to column 2
// and one on cell 8 to the c, column 3. A click beyond the text is brought back to the line's end
// or to the last line.
TEST(TextAreaTest, AClickPutsTheCursorOnTheCell) {
  const struct {
    const char* name;
    int row, cell;
    int line, column;
  } cases[] = {
      {"on a character", 0, 1, 0, 1},     {"past a line's end", 1, 15, 1, 2},
      {"past the last line", 5, 0, 1, 0}, {"inside a tab's blanks", 0, 5, 0, 2},
      {"after the tab", 0, 8, 0, 3},
  };
  for (const auto& c : cases) {
    TextArea area = StartArea({"ab\tc", "de"});
    AreaClick(area, c.row, c.cell);
    EXPECT_EQ(area.line, c.line) << c.name;
    EXPECT_EQ(area.column, c.column) << c.name;
  }
}

// An area holds at least one line, so the cursor has a line to stand on even with no text.
TEST(TextAreaTest, StartsWithOneEmptyLineForNone) {
  const TextArea area = StartArea({});
  EXPECT_EQ(area.lines, Lines{""});
}

}  // namespace
}  // namespace txw
