/*
 * Checks the column and row arithmetic behind a menu bar without drawing anything. TitleColumns
 * places the titles and TitleAtColumn maps a column back to a title, while ItemRoom measures the
 * widest item and BoxUnderTitle places a box of a given width. Columns and rows are counted from
 * 1, and a title's marker counts in its length.
 */
#include "lib/txwinlib/menu_bar_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/txwinlib/screen_block.h"

namespace txw {
namespace {

const std::vector<std::string> kTitles{"~File", "~Edit", "Help"};

// Each start adds the title's length, marker included, and one blank: 2 + 5 + 1 = 8, then 8 + 5 +
// 1 = 14.
TEST(TitleColumnsTest, StartsAfterTheBarsLeftWithABlankBetweenTitles) {
  EXPECT_EQ(TitleColumns(kTitles, 1), (std::vector<int16_t>{2, 8, 14}));
  EXPECT_EQ(TitleColumns(kTitles, 10), (std::vector<int16_t>{11, 17, 23}));
  EXPECT_TRUE(TitleColumns({}, 1).empty());
}

TEST(TitleAtColumnTest, SpansRunFromTheStartToStartPlusLength) {
  const std::vector<int16_t> starts = TitleColumns(kTitles, 1);
  struct Case {
    int column;
    int16_t title;
  };
  // "~File" spans 2 to 7 and "~Edit" 8 to 13: column 7 is the blank between, held by the
  // first title, and the first title holding a column wins.
  const Case cases[] = {{1, 0}, {2, 1}, {7, 1}, {8, 2}, {13, 2}, {14, 3}, {18, 3}, {19, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(TitleAtColumn(kTitles, starts, c.column), c.title) << c.column;
}

// The right edge lies longest + 2 columns after the left one, and the rows hold the items and two
// frame lines. A title at 70 with items of 15 would give columns 69 to 86, so the box is shifted
// to 63 to 80.
TEST(BoxUnderTitleTest, SitsUnderItsTitleAndMovesLeftToEndAtTheBarsRight) {
  struct Case {
    const char* what;
    int16_t titleStart;
    int longest;
    int16_t count, barLeft, barRow, barRight;
    PullDownBox box;
  };
  const Case cases[] = {
      {"one column left of its title", 8, 6, 3, 1, 1, 80, {7, 15, 2, 6}},
      {"not left of the bar", 2, 6, 3, 2, 1, 80, {2, 10, 2, 6}},
      {"moved left at column 80", 70, 15, 2, 1, 1, 80, {63, 80, 2, 5}},
      {"moved left at the bar's right", 30, 10, 1, 1, 4, 35, {23, 35, 5, 7}},
      {"ending exactly at the bar's right", 68, 10, 1, 1, 1, 80, {67, 79, 2, 4}},
  };
  for (const Case& c : cases) {
    const PullDownBox box =
        BoxUnderTitle(c.titleStart, c.longest, c.count, c.barLeft, c.barRow, c.barRight);
    EXPECT_EQ(box.left, c.box.left) << c.what;
    EXPECT_EQ(box.right, c.box.right) << c.what;
    EXPECT_EQ(box.top, c.box.top) << c.what;
    EXPECT_EQ(box.bottom, c.box.bottom) << c.what;
  }
  const PullDownBox box{63, 80, 2, 5};
  EXPECT_EQ(box.SavedRight(), 82) << "room for the shadow";
  EXPECT_EQ(box.SavedBottom(), 6);
}

// Only the first count items are measured. "Delete" has no marker and needs 6 + 1 = 7, while
// "~Save as" needs just its 8 characters.
TEST(ItemRoomTest, CountsTheMarkerAndOneMoreForAnItemWithout) {
  struct Case {
    std::vector<std::string> items;
    int16_t count;
    int room;
  };
  const Case cases[] = {
      {{"~Open", "~Save as", "Quit"}, 3, 8},
      {{"~Open", "~Save as", "Quit"}, 1, 5},
      {{"Copy", "Move", "Delete"}, 3, 7},  // unmarked: one more, as the menu clears it
      {{"~Open", "Close"}, 2, 6},          // as long as a marked item, still one more
      {{"~Open"}, 4, 5},                   // no more items than the menu has
      {{"~Open"}, -1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ItemRoom(c.items, c.count, "~"), c.room) << c.items[0];
}

// Both ends are included: columns 10 to 29 and rows 5 to 9 are 20 by 5 cells, so 200 elements.
TEST(BlockWordsTest, CountsTwoElementsPerCell) {
  EXPECT_EQ(BlockWords(10, 29, 5, 9), 200);
  EXPECT_EQ(BlockWords(1, 80, 1, 25), 4000);
  EXPECT_EQ(BlockWords(5, 5, 3, 3), 2);
}

}  // namespace
}  // namespace txw
