/*
 * Runs the box check on small hand-drawn screens, whole and damaged, and compares the number of
 * closed boxes and the exact text of the first fault. The drawings are turned into one byte for
 * each cell before the check sees them. A last part looks at the coordinates of the boxes found in
 * the first drawing, so that drawing has to stay in first place.
 */
#include "tests/support/box_check.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/video/code_page_437.h"

namespace txwtest {
namespace {

// A screen drawn in UTF-8 rows, as the check reads it in code page 437.
ScreenRows Drawn(const std::vector<std::string>& utf8) {
  // A frame character takes three bytes in UTF-8 but one in code page 437, so without this step
  // the columns in the faults would not match the drawing.
  ScreenRows rows;
  for (const std::string& row : utf8) rows.push_back(pc::Utf8ToScreenText(row, '?'));
  return rows;
}

TEST(CheckBoxesTest, FindsWholeBoxesAndSaysWhereOneIsCut) {
  struct Case {
    const char* what;
    std::vector<std::string> screen;
    std::size_t boxes;
    std::string fault;  // the first fault, empty for none
  };
  // The rows and columns in the expected faults count from 1 within the drawing. In the case at
  // the screen's edge, 76 blanks and four frame characters fill 80 columns, so the top line runs
  // on to column 81, where the check reads 0.
  const Case cases[] = {
      {"a titled list with its scroll bar, and a double box",
       {"┌┤Areas├──┐ ╔══╗",  //
        "│ general ▲ ║  ║",  //
        "│ sysop   █ ╚══╝",  //
        "│ files   ▒",       //
        "│ mail    ▼",       //
        "└─────────┘"},
       2,
       ""},
      {"a toolkit window: a title between blanks, a list with the toolkit's bar",
       {"┌── FindFile ──┐",  //
        "│ ┌──────┐     │",  //
        "│ │ A.TXT↑     │",  //
        "│ │ B.TXT█     │",  //
        "│ │      ░     │",  //
        "│ │      ↓     │",  //
        "│ └──────┘     │",  //
        "└──────────────┘"},
       2,
       ""},
      {"a row cleared over the right frame",
       {"┌──────┐",  //
        "│ Open │",  //
        "│ Save  ",  //
        "└──────┘"},
       0,
       "the box from row 1, column 1: its right side (column 8) is cut at row 3 by code 32"},
      {"a bar that erased the up arrow",
       {"┌──────┐",  //
        "│ one   ",  //
        "│ two  █",  //
        "│ six  ▼",  //
        "└──────┘"},
       0,
       "the box from row 1, column 1: its right side (column 8) is cut at row 2 by code 32"},
      {"a track without its arrows",
       {"┌────┐",  //
        "│ a  ▒",  //
        "│ b  █",  //
        "└────┘"},
       0,
       "the box from row 1, column 1: its scroll bar starts at row 2 without its up arrow (code "
       "177)"},
      {"a bar without its down arrow",
       {"┌────┐",  //
        "│ a  ▲",  //
        "│ b  █",  //
        "│ c  │",  //
        "└────┘"},
       0,
       "the box from row 1, column 1: its scroll bar from row 2 has no down arrow (code 179 on row "
       "4)"},
      {"a bar over part of the side, as a list above buttons has it",
       {"┌──────┐",  //
        "│ one  ▲",  //
        "│ two  ▼",  //
        "│      │",  //
        "│ [OK] │",  //
        "└──────┘"},
       1,
       ""},
      {"a box past the screen's edge",
       {std::string(76, ' ') + "┌───"},
       0,
       "the box from row 1, column 77: its top line is cut at column 81 by code 0"},
      {"a box whose first corner is gone",
       {"─────┐",  //
        "│ x  │",  //
        "└────┘"},
       0,
       "the corner code 191 at row 1, column 6 closes no box"},
      {"a bottom line cut",
       {"┌──┐",  //
        "│  │",  //
        "└─ ┘"},
       0,
       "the box from row 1, column 1: its bottom line is cut at column 3 by code 32"},
  };
  for (const Case& c : cases) {
    const BoxReport report = CheckBoxes(Drawn(c.screen));
    EXPECT_EQ(report.boxes.size(), c.boxes) << c.what;
    // Only the first fault is compared, since a cut box also leaves corners that close no box, and
    // these follow it in the list.
    EXPECT_EQ(report.faults.empty() ? "" : report.faults.front(), c.fault) << c.what;
  }
  const BoxReport whole = CheckBoxes(Drawn(cases[0].screen));
  // Stops the test here if a box is missing, as the lines below index the list.
  ASSERT_EQ(whole.boxes.size(), 2u);
  // Top, left, bottom, right: the list is six rows high and eleven columns wide.
  EXPECT_EQ(whole.boxes[0], (FoundBox{1, 1, 6, 11}));
  EXPECT_EQ(whole.boxes[1], (FoundBox{1, 13, 3, 16}));
}

}  // namespace
}  // namespace txwtest
