/*
 * Checks the window arithmetic of scrolling lists on plain values, without a screen or keyboard. A
 * ListView is written as the first entry shown, the last entry shown and the current entry,
 * counted from 1. ViewAt gives the starting view, ListMoveOfKey turns a key string into a move,
 * and the move and search functions take a view and return the next one with a changed flag. The
 * two kinds of list differ: a pick list moves a bar and wraps at its ends, while the viewer
 * scrolls its lines and stops there.
 */
#include "lib/txwinlib/list_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace txw {
namespace {

struct MoveCase {
  const char* name;
  ListView from;
  ListMove move;
  ListView to;
  // Asks for a redraw rather than telling that the position differs: some moves that end on the
  // same view still set it.
  bool changed;
};

// A list of 10 entries in a window of 4 rows.
constexpr int16_t kN = 10, kH = 4;

// The last full window starts at 10 - 4 + 1 = 7, so entry 9 cannot be on the top row and is shown
// on the third row of 7 to 10. A start outside the list, such as 0 or 11, falls back to entry 1.
TEST(ViewAtTest, TheStartingEntryIsShownOnTheTopRowWherePossible) {
  const struct {
    int16_t current;
    ListView view;
  } cases[] = {
      {1, {1, 4, 1}},    {3, {3, 6, 3}}, {7, {7, 10, 7}}, {9, {7, 10, 9}},
      {10, {7, 10, 10}}, {0, {1, 4, 1}}, {11, {1, 4, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(ViewAt(c.current, kN, kH), c.view) << c.current;
}

// A page is the full 4 rows, and window and bar move together. When the window is stopped by an
// end of the list, the bar keeps its distance from the top row: from 3 to 6 with the bar on 5, the
// window stops at 1 and the bar goes to 3. The bar goes to the end entry itself only if the window
// was already there.
TEST(PickListMoveTest, TenEntriesInFourRows) {
  using enum ListMove;
  const MoveCase cases[] = {
      {"Up moves the bar", {1, 4, 3}, kUp, {1, 4, 2}, true},
      {"Up on the top row scrolls", {5, 8, 5}, kUp, {4, 7, 4}, true},
      {"Up on entry 1 wraps to the end", {1, 4, 1}, kUp, {7, 10, 10}, true},
      {"Down moves the bar", {1, 4, 1}, kDown, {1, 4, 2}, true},
      {"Down on the bottom row scrolls", {3, 6, 6}, kDown, {4, 7, 7}, true},
      {"Down on entry 10 wraps to the top", {7, 10, 10}, kDown, {1, 4, 1}, true},
      {"PgUp by a page", {6, 9, 7}, kPageUp, {2, 5, 3}, true},
      {"PgUp to the first page keeps the bar's row", {3, 6, 5}, kPageUp, {1, 4, 3}, true},
      {"PgUp on the first page goes to entry 1", {1, 4, 3}, kPageUp, {1, 4, 1}, true},
      {"PgDn by a page", {2, 5, 3}, kPageDown, {6, 9, 7}, true},
      {"PgDn to the last page keeps the bar's row", {5, 8, 6}, kPageDown, {7, 10, 8}, true},
      {"PgDn on the last page goes to entry 10", {7, 10, 8}, kPageDown, {7, 10, 10}, true},
      {"Home", {5, 8, 6}, kHome, {1, 4, 1}, true},
      {"Home where it is still redraws", {1, 4, 1}, kHome, {1, 4, 1}, true},
      {"End", {2, 5, 2}, kEnd, {7, 10, 10}, true},
  };
  for (const MoveCase& c : cases) {
    const ListStep step = PickListMove(c.from, c.move, kN, kH);
    EXPECT_EQ(step.view, c.to) << c.name;
    EXPECT_EQ(step.changed, c.changed) << c.name;
  }
}

// A page is one row less than the window, so that one line stays in view: 1 to 4 becomes 4 to 7.
// From 5 to 8 the next page would start at 8 and is held at 7. At an end the page keys still
// report a change, while Up, Down, Home and End do not.
TEST(ViewListMoveTest, TenLinesInFourRows) {
  using enum ListMove;
  // The viewer has no bar: current stays whatever it was (here 1).
  const MoveCase cases[] = {
      {"PgDn from the top overlaps one line", {1, 4, 1}, kPageDown, {4, 7, 1}, true},
      {"PgDn again", {4, 7, 1}, kPageDown, {7, 10, 1}, true},
      {"PgDn at the end stays and redraws", {7, 10, 1}, kPageDown, {7, 10, 1}, true},
      {"PgDn short of a page goes to the end", {5, 8, 1}, kPageDown, {7, 10, 1}, true},
      {"PgUp overlaps one line", {7, 10, 1}, kPageUp, {4, 7, 1}, true},
      {"PgUp near the top goes to the top", {3, 6, 1}, kPageUp, {1, 4, 1}, true},
      {"PgUp at the top stays and redraws", {1, 4, 1}, kPageUp, {1, 4, 1}, true},
      {"Down scrolls a line", {1, 4, 1}, kDown, {2, 5, 1}, true},
      {"Down at the end does nothing", {7, 10, 1}, kDown, {7, 10, 1}, false},
      {"Up scrolls a line", {7, 10, 1}, kUp, {6, 9, 1}, true},
      {"Up at the top does nothing", {1, 4, 1}, kUp, {1, 4, 1}, false},
      {"Home", {5, 8, 1}, kHome, {1, 4, 1}, true},
      {"Home at the top does nothing", {1, 4, 1}, kHome, {1, 4, 1}, false},
      {"End", {2, 5, 1}, kEnd, {7, 10, 1}, true},
      {"End at the end does nothing", {7, 10, 1}, kEnd, {7, 10, 1}, false},
  };
  for (const MoveCase& c : cases) {
    const ListStep step = ViewListMove(c.from, c.move, kN, kH);
    EXPECT_EQ(step.view, c.to) << c.name;
    EXPECT_EQ(step.changed, c.changed) << c.name;
  }
}

// One row less than this window is 0, which would leave the view standing still, so a page is at
// least one line.
TEST(ViewListMoveTest, AOneRowWindowStillPages) {
  EXPECT_EQ(ViewListMove({3, 3, 1}, ListMove::kPageDown, 5, 1).view, (ListView{4, 4, 1}));
  EXPECT_EQ(ViewListMove({3, 3, 1}, ListMove::kPageUp, 5, 1).view, (ListView{2, 2, 1}));
}

// The search starts at the entry after the current one, wraps past the end and comes to the
// current one last. A match inside the window moves only the bar, which is why Avocado on entry 3
// leaves the window at 1 to 3.
TEST(PickListSearchTest, JumpsToTheNextEntryStartingWithTheKey) {
  const std::vector<std::string> fruit{"Apple", "Banana", "Avocado", "Cherry"};
  struct Case {
    const char* name;
    ListView from;
    char key;
    ListView to;
    bool changed;
  };
  const Case cases[] = {
      {"A from Apple finds Avocado", {1, 3, 1}, 'A', {1, 3, 3}, true},
      {"A from Avocado wraps to Apple", {1, 3, 3}, 'A', {1, 3, 1}, true},
      {"C scrolls Cherry onto the last page", {1, 3, 1}, 'C', {2, 4, 4}, true},
      {"A from Cherry wraps to Apple on the top row", {2, 4, 4}, 'A', {1, 3, 1}, true},
      {"B found on the only entry is still a redraw", {1, 3, 2}, 'B', {1, 3, 2}, true},
      {"X matches nothing", {1, 3, 2}, 'X', {1, 3, 2}, false},
  };
  for (const Case& c : cases) {
    const ListStep step = PickListSearch(c.from, fruit, 4, 3, c.key, LetterCase::kAsStored);
    EXPECT_EQ(step.view, c.to) << c.name;
    EXPECT_EQ(step.changed, c.changed) << c.name;
  }
}

// A match outside the window goes to the top row unless the last full window stops it: entry 5
// gives 5 to 8, but entry 9 gives 7 to 10.
TEST(PickListSearchTest, BringsAnEntryOffTheWindowOntoTheTopRow) {
  std::vector<std::string> items(10, "x");
  items[4] = "Egg";  // entry 5
  items[8] = "egg";  // entry 9: lower case, found only in any case
  items[9] = "";     // an empty entry matches nothing
  EXPECT_EQ(PickListSearch({1, 4, 1}, items, 10, 4, 'E', LetterCase::kAsStored).view,
            (ListView{5, 8, 5}));
  // Entry 9 does not match as stored, so the search comes round to entry 5, where it began.
  EXPECT_EQ(PickListSearch({5, 8, 5}, items, 10, 4, 'E', LetterCase::kAsStored).view,
            (ListView{5, 8, 5}));
  EXPECT_EQ(PickListSearch({5, 8, 5}, items, 10, 4, 'E', LetterCase::kAnyCase).view,
            (ListView{7, 10, 9}));
  EXPECT_EQ(PickListSearch({7, 10, 9}, items, 10, 4, 'E', LetterCase::kAnyCase).view,
            (ListView{5, 8, 5}));
}

TEST(ListMoveOfKeyTest, ExtendedKeysOnly) {
  using namespace std::string_literals;
  // The s suffix keeps both characters, a zero and the scan code ("H" is 72, Up). As a plain C
  // string the key would end at its leading zero and arrive empty.
  EXPECT_EQ(ListMoveOfKey("\0H"s), ListMove::kUp);
  EXPECT_EQ(ListMoveOfKey("\0P"s), ListMove::kDown);
  EXPECT_EQ(ListMoveOfKey("\0I"s), ListMove::kPageUp);
  EXPECT_EQ(ListMoveOfKey("\0Q"s), ListMove::kPageDown);
  EXPECT_EQ(ListMoveOfKey("\0G"s), ListMove::kHome);
  EXPECT_EQ(ListMoveOfKey("\0O"s), ListMove::kEnd);
  EXPECT_EQ(ListMoveOfKey("H"), std::nullopt) << "the letter H is no arrow";
  EXPECT_EQ(ListMoveOfKey("\0K"s), std::nullopt) << "Left";
  EXPECT_EQ(ListMoveOfKey(""), std::nullopt);
}

}  // namespace
}  // namespace txw
