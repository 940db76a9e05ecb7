/*
 * Runs the drop-down menu with scripted keys and clicks and checks its result, its rows on the
 * screen and the variables it writes back. The result is an item's number from 1 or one of the
 * kMenu codes, which tell the caller why the menu was left. The menu blocks until then, so input
 * is queued before the call. Clicks are held back until it waits for input, since presses made
 * earlier are not counted.
 */
#include "lib/txwinlib/pull_down_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keyboard/keyboard.h"
#include "platform/toolkit/screen_ops.h"
#include "tests/lib/txwinlib/menu_fixture.h"

namespace txw {
namespace {

// The arguments as a caller's variables: items on rows 3 to 5 between the columns 12 and 18,
// as the menu bar places them in a box from column 10 to 18.
struct MenuArgs {
  // The outer list holds the menus, the inner one the items of a menu. Here there is one menu,
  // which menu = 1 selects.
  MenuItems items{{"~Open", "-", "~Close"}};
  int16_t menu = 1, count = 3;
  std::string align = "L";
  float left = 12.0f, right = 18.0f;
  int16_t top = 3;
  std::string marker = "~", separator = "-";
  int16_t fore = 0, back = 7, hiFore = 15, hiBack = 1, hotFore = 4, hotBack = 7;
  // The -5 is no position on the screen, so a call that leaves these two alone can be told from
  // one that sets them to 0.
  int16_t mouse = 1, mouseCol = -5, mouseRow = -5;
};

class PullDownMenuTest : public txwtest::MenuTest {
 protected:
  int16_t Run(MenuArgs& a) {
    return PullDownMenu(a.items, a.menu, a.count, a.align, a.left, a.right, a.top, a.marker,
                        a.separator, a.fore, a.back, a.hiFore, a.hiBack, a.hotFore, a.hotBack,
                        a.mouse, a.mouseCol, a.mouseRow);
  }
  int16_t Run() {
    MenuArgs a;
    return Run(a);
  }
  // The colours along a row from one column to another: 'H' highlight, 'h' hot letter,
  // 'n' item text, '.' anything else.
  std::string Colours(int row, int from, int to) const {
    // Compares with the default colours of MenuArgs, so it suits tests that leave those as they
    // are.
    std::string colours;
    for (int column = from; column <= to; ++column) {
      const uint8_t a = Attr(row, column);
      colours += a == tk::MakeAttr(15, 1)  ? 'H'
                 : a == tk::MakeAttr(4, 7) ? 'h'
                 : a == tk::MakeAttr(0, 7) ? 'n'
                                           : '.';
    }
    return colours;
  }
  // Which of the rows 3 to 5 carries the highlight, 0 for none.
  int HighlightedRow() const {
    // Column 12 is the second cell of the bar, where the text of a left-aligned item begins. The
    // highlight covers the hot letter too, so its own colours do not get in the way.
    for (int row = 3; row <= 5; ++row)
      if (Attr(row, 12) == tk::MakeAttr(15, 1)) return row;
    return 0;
  }
};

TEST_F(PullDownMenuTest, DrawsTheItemRowsWithTheFirstHighlighted) {
  host_.Key(27);
  EXPECT_EQ(Run(), kMenuEscape);
  EXPECT_EQ(Picture(3, 10, 5, 19),
            "  Open    \n"
            " ───────  \n"
            "  Close   ");
  // S is the longest text without its marker, 5 for "Close", so the bar takes 7 columns, 11 to 17.
  // The highlighted row shows no separate hot letter.
  EXPECT_EQ(Colours(3, 10, 19), ".HHHHHHH..") << "S + 2 columns from left - 1";
  EXPECT_EQ(Colours(4, 10, 19), ".nnnnnnn..");
  EXPECT_EQ(Colours(5, 10, 19), ".nhnnnnn..") << "the hot letter in its own colours";
  EXPECT_FALSE(Machine().console().Cursor().visible);
}

TEST_F(PullDownMenuTest, RejectedArgumentsDrawNothingAndReturn0) {
  struct Case {
    const char* what;
    void (*change)(MenuArgs&);
    std::string align;  // the caller's variable afterwards
  };
  const Case cases[] = {
      {"26 items",
       [](MenuArgs& a) {
         // The menu really holds 26 items, so the limit on the count is what rejects it, not a
         // missing item.
         a.items = {std::vector<std::string>(26, "x")};
         a.count = 26;
       },
       "L"},
      {"no items", [](MenuArgs& a) { a.count = 0; }, "L"},
      {"align x", [](MenuArgs& a) { a.align = "x"; }, "X"},
      {"left 0.5", [](MenuArgs& a) { a.left = 0.5f; }, "L"},
      {"right 81", [](MenuArgs& a) { a.right = 81.0f; }, "L"},
      {"top 25", [](MenuArgs& a) { a.top = 25; }, "L"},
      {"top 0", [](MenuArgs& a) { a.top = 0; }, "L"},
      {"more items than the menu holds", [](MenuArgs& a) { a.count = 4; }, "L"},
      {"a menu that is not there", [](MenuArgs& a) { a.menu = 2; }, "L"},
  };
  // A background other than the usual one makes even a blank box visible in the comparison.
  Machine().console().SetColours(7, 2);
  Machine().console().Clear();
  const std::vector<uint8_t> before = Screen();
  for (const Case& c : cases) {
    MenuArgs a;
    c.change(a);
    EXPECT_EQ(Run(a), kMenuRejected) << c.what;
    EXPECT_EQ(Screen(), before) << c.what;
    // Even a rejected call sets the click position to 0, and the upper-cased align is written back
    // as well.
    EXPECT_EQ(a.mouseCol, 0) << c.what;
    EXPECT_EQ(a.mouseRow, 0) << c.what;
    EXPECT_EQ(a.align, c.align) << c.what;
  }
}

TEST_F(PullDownMenuTest, UpAndDownSkipTheSeparatorAndWrap) {
  struct Case {
    std::vector<uint8_t> scans;
    int16_t result;
  };
  using pc::scan::kDown, pc::scan::kUp, pc::scan::kEnd, pc::scan::kHome;
  // Item 2 is the separator, so Down goes from 1 to 3 and the next Down wraps to 1. PgDn goes to
  // the last item, as End does.
  const Case cases[] = {
      {{kDown}, 3}, {{kDown, kUp}, 1},  {{kDown, kDown}, 1},    {{kUp}, 3},
      {{kEnd}, 3},  {{kEnd, kHome}, 1}, {{pc::scan::kPgDn}, 3},
  };
  // The keys have to give the same results whether the mouse is on or off.
  for (const int16_t mouse : {int16_t{0}, int16_t{1}}) {
    for (const Case& c : cases) {
      for (const uint8_t scan : c.scans) host_.ExtendedKey(scan);
      host_.Key(13);
      MenuArgs a;
      a.mouse = mouse;
      EXPECT_EQ(Run(a), c.result) << "after " << c.scans.size() << " keys, mouse " << mouse;
      // Item 1 stands on row 3, so item k is on row k + 2.
      EXPECT_EQ(HighlightedRow(), c.result + 2) << "the chosen item is highlighted";
      EXPECT_EQ(Colours(3, 11, 17) != "HHHHHHH", c.result != 1) << "the old highlight is gone";
    }
  }
}

TEST_F(PullDownMenuTest, ATypedLetterChoosesTheLastItemWithIt) {
  MenuArgs a;
  a.items = {{"~Open", "~Print", "~Options"}};
  // Both ~Open and ~Options have this hot letter, and the later one wins. The letter chooses at
  // once, without Enter, and case does not matter.
  host_.Key('o');
  EXPECT_EQ(Run(a), 3);
  EXPECT_EQ(HighlightedRow(), 5);
  host_.Key('p');
  EXPECT_EQ(Run(a), 2);
  host_.Key('z').Key('O');  // a letter of no item does nothing
  EXPECT_EQ(Run(a), 3);
  EXPECT_EQ(host_.Bells(), 0);
}

TEST_F(PullDownMenuTest, ALeftClickOnAnItemChoosesItAndGivesItsCell) {
  MenuArgs a;
  a.items = {{"~Open", "~Print", "~Options"}};
  // The wait matters: a click made before the menu reads its input would be dropped.
  host_.UntilWaiting().Click(5, 18);
  EXPECT_EQ(Run(a), 3);
  EXPECT_EQ(a.mouseCol, 18);
  EXPECT_EQ(a.mouseRow, 5);
  EXPECT_EQ(HighlightedRow(), 5) << "the new highlight is drawn before the menu leaves";
  // Row 3 is back in normal colours, with its hot letter showing again.
  EXPECT_EQ(Colours(3, 11, 13), "nhn");

  host_.UntilWaiting().Click(3, 12);
  EXPECT_EQ(Run(a), 1);
  EXPECT_EQ(a.mouseCol, 12);
  EXPECT_EQ(a.mouseRow, 3);
}

TEST_F(PullDownMenuTest, ClicksOffTheItemsOrOnTheSeparatorDoNothing) {
  // The cells lie on the separator, left and right of the items, just below and above them, and
  // far away. Column 11 is part of the bar but does not count as a click on the item. Row 1 is
  // left out because a click there leaves the menu.
  for (const auto& [row, column] : {std::pair{4, 14}, std::pair{3, 11}, std::pair{3, 19},
                                    std::pair{6, 14}, std::pair{2, 14}, std::pair{20, 40}}) {
    host_.UntilWaiting().Click(row, column);
    // The ignored click leaves the menu running, so Esc has to end it.
    host_.UntilWaiting().Key(27);
    EXPECT_EQ(Run(), kMenuEscape) << row << "," << column;
    EXPECT_EQ(HighlightedRow(), 3) << row << "," << column;
  }
}

TEST_F(PullDownMenuTest, AClickTwoRowsAboveTheItemsLeavesForTheBar) {
  MenuArgs a;
  // The items start on row 3, so the bar is on row 3 - 2 = 1. The column is handed back for the
  // caller to see where the bar was clicked.
  host_.UntilWaiting().Click(1, 40);
  EXPECT_EQ(Run(a), kMenuBarClick);
  EXPECT_EQ(a.mouseCol, 40);
  EXPECT_EQ(a.mouseRow, 1);
}

TEST_F(PullDownMenuTest, LeftRightAndARightClickLeaveAtOnceWithoutRedrawing) {
  struct Case {
    const char* what;
    std::function<void(host::HeadlessHost&)> act;
    int16_t result;
  };
  const Case cases[] = {
      {"left", [](host::HeadlessHost& h) { h.ExtendedKey(pc::scan::kLeft); }, kMenuToLeft},
      {"right", [](host::HeadlessHost& h) { h.ExtendedKey(pc::scan::kRight); }, kMenuToRight},
      {"right click", [](host::HeadlessHost& h) { h.MouseTo(5, 14).MouseDown(1); },
       kMenuRightClick},
      {"right click anywhere", [](host::HeadlessHost& h) { h.MouseTo(22, 70).MouseDown(1); },
       kMenuRightClick},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> waiting;
    // Down first moves the highlight to row 5, so a return to the first item on leaving would
    // show. The picture is taken while the menu waits and compared after it has left.
    host_.ExtendedKey(pc::scan::kDown).UntilWaiting().Check([&] { waiting = Screen(); });
    c.act(host_);
    EXPECT_EQ(Run(), c.result) << c.what;
    EXPECT_TRUE(host_.ScriptDone()) << c.what;
    EXPECT_EQ(Screen(), waiting) << c.what;
    EXPECT_EQ(HighlightedRow(), 5) << c.what;
    // The script left the button down, and it must not carry over into the next case.
    Machine().mouse().Button(1, false);
  }
}

TEST_F(PullDownMenuTest, WithoutAMouseClicksAreNotRead) {
  MenuArgs a;
  a.mouse = 0;
  // Were the mouse read, the left click would choose item 3 and the right one leave with
  // kMenuRightClick. Only Esc may end the menu.
  host_.UntilWaiting().Click(5, 14).Click(5, 14, 1).Key(27);
  EXPECT_EQ(Run(a), kMenuEscape);
  EXPECT_EQ(a.mouseCol, 0);
  EXPECT_EQ(a.mouseRow, 0);
  EXPECT_FALSE(Machine().mouse().CursorShown());
}

TEST_F(PullDownMenuTest, PressesBeforeTheMenuCountForNothing) {
  // The pixels 104 and 32 are column 14 and row 5. Both buttons are up again by the time the menu
  // starts, so just the driver's counts could betray the clicks. Enter then has to give item 1,
  // not 3.
  Machine().mouse().Move(8 * 13, 8 * 4);  // on ~Close
  Machine().mouse().Button(0, true);
  Machine().mouse().Button(0, false);
  Machine().mouse().Button(1, true);
  Machine().mouse().Button(1, false);
  host_.Key(13);
  EXPECT_EQ(Run(), 1);
}

TEST_F(PullDownMenuTest, AlignIsUpperCasedAndPlacesTheItems) {
  struct Case {
    std::string align, upper;
    std::string rows;  // rows 3 and 4, columns 11 to 17
  };
  // The slot is 18 - 12 - 1 = 5 columns; lengths count the marker.
  const Case cases[] = {
      {"l", "L", " Open  \n Quit  "},
      {"c", "C", "  Open \n  Quit "},  // 12 + 1 + (5 - 5 - 1) div 2 and (5 - 4 - 1) div 2: both 13
      {"R", "R", "  Open \n   Quit"},  // 18 - 5 and 18 - 4
  };
  for (const Case& c : cases) {
    MenuArgs a;
    a.items = {{"~Open", "Quit"}};
    a.count = 2;
    a.align = c.align;
    host_.Key(27);
    EXPECT_EQ(Run(a), kMenuEscape) << c.align;
    EXPECT_EQ(a.align, c.upper);
    EXPECT_EQ(Picture(3, 11, 4, 17), c.rows) << c.align;
  }
}

TEST_F(PullDownMenuTest, AnUnmarkedItemWidensTheMenuOnlyWhenLonger) {
  struct Case {
    std::vector<std::string> items;
    std::string highlight;  // row 3 from column 10 to 18
  };
  // "~Open" with its marker is as long as "Close", five characters, and the first item of that
  // length sets S. If that is "~Open", the marker is taken off and S is 4; otherwise S is 5. The
  // bar is S + 2 columns, 6 or 7.
  const Case cases[] = {
      {{"~Open", "Close"}, ".HHHHHH.."},  // S = 4
      {{"Close", "~Open"}, ".HHHHHHH."},  // S = 5
  };
  for (const Case& c : cases) {
    MenuArgs a;
    a.items = {c.items};
    a.count = 2;
    host_.Key(27);
    Run(a);
    EXPECT_EQ(Colours(3, 10, 18), c.highlight) << c.items.front();
  }
}

}  // namespace
}  // namespace txw
