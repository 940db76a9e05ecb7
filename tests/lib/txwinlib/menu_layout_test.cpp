/*
 * Checks the arithmetic of pull-down menus and their answers to keys and clicks with plain values,
 * so no machine, screen or fixture is needed. PullDownAccepts guards the arguments, MenuWidth and
 * LayOutMenu turn labels into a cleared area and a slot, and ItemColumn places a label in that
 * slot. MenuKeyStep and MenuClickStep take the current item and one input, and give back the next
 * item with an optional result. The larger tests loop over a table and stream the row's name or
 * values, which tells a failing row from the others.
 */
#include "lib/txwinlib/menu_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace txw {
namespace {

// The length 2 is needed: built from the literal alone, a string would end at the leading zero
// byte and come out empty.
const std::string kUp("\0H", 2), kDown("\0P", 2), kHome("\0G", 2), kPgUp("\0I", 2), kEnd("\0O", 2),
    kPgDn("\0Q", 2), kLeft("\0K", 2), kRight("\0M", 2), kF1("\0;", 2);

TEST(PullDownAcceptsTest, RejectsEachArgumentOutOfItsRange) {
  // The second menu really holds 26 items, so the row with a count of 26 fails on the limit of 25
  // and not for lack of items.
  const MenuItems items{{"a", "b", "c"}, std::vector<std::string>(26, "x")};
  struct Case {
    const char* what;
    int16_t menu, count;
    std::string align;
    float left, right;
    int16_t top;
    bool accepted;
  };
  // A rejected row breaks one rule and keeps its other arguments in range, so a guard that goes
  // missing shows up under its own name.
  const Case cases[] = {
      {"all in range", 1, 3, "L", 1.0f, 80.0f, 1, true},
      {"centred, last top row", 1, 3, "C", 10.0f, 20.0f, 24, true},
      {"right placement", 1, 1, "R", 10.0f, 20.0f, 5, true},
      {"25 items", 2, 25, "L", 1.0f, 80.0f, 1, true},
      {"26 items", 2, 26, "L", 1.0f, 80.0f, 1, false},
      {"no items", 1, 0, "L", 1.0f, 80.0f, 1, false},
      {"negative count", 1, -1, "L", 1.0f, 80.0f, 1, false},
      {"align X", 1, 3, "X", 1.0f, 80.0f, 1, false},
      {"align empty", 1, 3, "", 1.0f, 80.0f, 1, false},
      {"align two letters", 1, 3, "LC", 1.0f, 80.0f, 1, false},
      {"align lower case (not yet upper-cased)", 1, 3, "l", 1.0f, 80.0f, 1, false},
      {"left 0.5", 1, 3, "L", 0.5f, 80.0f, 1, false},
      {"right 80.5", 1, 3, "L", 1.0f, 80.5f, 1, false},
      {"top 0", 1, 3, "L", 1.0f, 80.0f, 0, false},
      {"top 25", 1, 3, "L", 1.0f, 80.0f, 25, false},
      {"more items than the menu has", 1, 4, "L", 1.0f, 80.0f, 1, false},
      {"menu 0", 0, 1, "L", 1.0f, 80.0f, 1, false},
      {"menu past the table", 3, 1, "L", 1.0f, 80.0f, 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PullDownAccepts(items, c.menu, c.count, c.align, c.left, c.right, c.top), c.accepted)
        << c.what;
  }
}

TEST(MenuWidthTest, CountsAnUnmarkedItemOneMoreOnlyWhenItIsLonger) {
  struct Case {
    std::vector<std::string> items;
    int16_t width;
  };
  // The widths fit a running maximum, less one at the end, in which an unmarked item counts its
  // length plus one if it is longer than the maximum so far. "~Open" gives 5 and "Close" is no
  // longer, so the width is 4; with "Close" first the maximum is 6 and the width 5. An empty label
  // never raises the maximum from 0, hence -1.
  const Case cases[] = {
      {{"~Open", "Close"}, 4},
      {{"Close", "~Open"}, 5},
      {{"~Open", "Closed"}, 6},
      {{"~Save as", "-", "~Quit"}, 7},
      {{"Quit"}, 4},
      {{""}, -1},
      {{std::string(40000, 'x')}, 32767},  // saturates instead of wrapping round
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MenuWidth(c.items, static_cast<int16_t>(c.items.size()), "~"), c.width)
        << c.items.front().substr(0, 20);
  }
  EXPECT_EQ(MenuWidth({"~a", "~Longer item"}, 1, "~"), 1) << "only the first count items";
}

TEST(LayOutMenuTest, ClearsFromOneColumnLeftAndRoundsTheSlot) {
  // The longest label without its mark has 5 characters, and one column on either side makes 7 to
  // clear, starting at 12 - 1 = 11. The slot is 19 - 12 - 1 = 6.
  const MenuLayout layout = LayOutMenu({"~Open", "~Close"}, 2, "~", 12.0f, 19.0f);
  EXPECT_EQ(layout.clearColumn, 11);
  EXPECT_EQ(layout.clearWidth, 7);
  EXPECT_EQ(layout.slotWidth, 6);
  EXPECT_EQ(LayOutMenu({"a"}, 1, "~", 2.5f, 10.0f).clearColumn, 2) << "1.5 rounds to even";
  EXPECT_EQ(LayOutMenu({"a"}, 1, "~", 3.0f, 10.5f).slotWidth, 6) << "6.5 rounds to even";
  // The label's width is already held at 32767, so adding the two side columns must saturate as
  // well.
  EXPECT_EQ(LayOutMenu({std::string(40000, 'x')}, 1, "~", 2.0f, 10.0f).clearWidth, 32767);
}

TEST(ItemColumnTest, PlacesTheItemByAlign) {
  struct Case {
    char align;
    float left, right;
    int16_t slot;
    int length;
    int16_t column;
  };
  // The slots are those LayOutMenu would give, right - left - 1. L rounds the left edge, and R
  // starts at the right edge less the length, 19 - 5 = 14.
  const Case cases[] = {
      {'L', 12.0f, 19.0f, 6, 5, 12}, {'L', 12.5f, 19.0f, 6, 5, 12},  // rounded half to even
      {'C', 12.0f, 19.0f, 6, 5, 13},                                 // 12 + 1 + (6 - 5 - 1) div 2
      {'C', 12.0f, 22.0f, 9, 4, 15},                                 // 12 + 1 + 4 div 2
      {'C', 12.0f, 22.0f, 9, 5, 14},                                 // 12 + 1 + 3 div 2
      {'C', 12.0f, 17.0f, 4, 7, 11},  // 12 + 1 + (4 - 7 - 1) div 2 = 12 + 1 - 2
      {'C', 12.0f, 17.0f, 4, 6, 12},  // (4 - 6 - 1) div 2 truncates to -1, not -2
      {'R', 12.0f, 19.0f, 6, 5, 14}, {'R', 12.0f, 19.5f, 6, 5, 14},  // 14.5 rounds to even
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ItemColumn(c.align, c.left, c.right, c.slot, c.length), c.column)
        << c.align << " " << c.left << "-" << c.right << " length " << c.length;
  }
}

// ~Open, -, ~Close, ~Print, ~Options: a separator second, two items with the hot letter O.
const std::vector<MenuEntry> kEntries{
    {false, 'O'}, {true, 0}, {false, 'C'}, {false, 'P'}, {false, 'O'}};

TEST(MenuKeyStepTest, MovesSkipsOneSeparatorWrapsAndEnds) {
  struct Case {
    const char* what;
    int16_t current;
    std::string key;
    int16_t after;
    std::optional<int16_t> result;
  };
  // Items count from 1. An empty result means the menu stays open; Enter and a matching hot letter
  // answer with the item's number, while Esc, Left and Right answer with their own codes and leave
  // the current item alone.
  const Case cases[] = {
      {"down past the separator", 1, kDown, 3, std::nullopt},
      {"up past the separator", 3, kUp, 1, std::nullopt},
      {"down", 3, kDown, 4, std::nullopt},
      {"down from the last wraps", 5, kDown, 1, std::nullopt},
      {"up from the first wraps", 1, kUp, 5, std::nullopt},
      {"home", 4, kHome, 1, std::nullopt},
      {"page up", 4, kPgUp, 1, std::nullopt},
      {"end", 1, kEnd, 5, std::nullopt},
      {"page down", 1, kPgDn, 5, std::nullopt},
      {"enter chooses", 4, "\r", 4, 4},
      {"esc", 4, "\x1B", 4, kMenuEscape},
      {"left", 3, kLeft, 3, kMenuToLeft},
      {"right", 3, kRight, 3, kMenuToRight},
      {"the last item with the hot letter wins", 3, "O", 5, 5},
      {"a hot letter", 1, "P", 4, 4},
      {"no such hot letter", 3, "Z", 3, std::nullopt},
      {"a lower-case key is not upper-cased here", 3, "p", 3, std::nullopt},
      {"an extended key", 3, kF1, 3, std::nullopt},
  };
  for (const Case& c : cases) {
    const MenuStep step = MenuKeyStep(kEntries, c.current, c.key);
    EXPECT_EQ(step.current, c.after) << c.what;
    EXPECT_EQ(step.result, c.result) << c.what;
  }
}

TEST(MenuKeyStepTest, StaysInsideTheMenuWithSeparatorsAtItsEnds) {
  // From item 2 both neighbours are separators with nothing beyond them. Stepping over them would
  // leave the range 1 to 3, so the step rests on the separator itself.
  const std::vector<MenuEntry> entries{{true, 0}, {false, 'A'}, {true, 0}};
  EXPECT_EQ(MenuKeyStep(entries, 2, kUp).current, 1);
  EXPECT_EQ(MenuKeyStep(entries, 2, kDown).current, 3);
  EXPECT_EQ(MenuKeyStep({{false, 0}, {true, 0}, {true, 0}, {false, 0}}, 1, kDown).current, 3)
      << "only one separator is passed over";
}

TEST(MenuClickStepTest, ChoosesItemsIgnoresSeparatorsAndSpotsTheBarRow) {
  // Items on rows 3 to 7 between the columns 12 and 19.
  struct Case {
    int row, column;
    int16_t after;
    std::optional<int16_t> result;
  };
  // The item is row - 3 + 1, so row 6 is item 4, and both edge columns count as inside. Row 1 is
  // the bar at any column, even 70. The current item starts at 2, which no choosing click gives,
  // so a choice always shows as a change.
  const Case cases[] = {
      {3, 12, 1, 1},
      {7, 19, 5, 5},
      {6, 15, 4, 4},
      {4, 15, 2, std::nullopt},  // the separator
      {3, 11, 2, std::nullopt},
      {3, 20, 2, std::nullopt},
      {8, 15, 2, std::nullopt},
      {2, 15, 2, std::nullopt},
      {1, 15, 2, kMenuBarClick},
      {1, 70, 2, kMenuBarClick},
  };
  for (const Case& c : cases) {
    const MenuStep step = MenuClickStep(kEntries, 2, 12.0f, 19.0f, 3, c.row, c.column);
    EXPECT_EQ(step.current, c.after) << c.row << "," << c.column;
    EXPECT_EQ(step.result, c.result) << c.row << "," << c.column;
  }
}

}  // namespace
}  // namespace txw
