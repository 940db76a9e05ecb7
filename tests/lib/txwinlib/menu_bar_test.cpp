/*
 * Runs the whole MenuBar on a scripted headless machine and checks the choice it returns and the
 * screen it leaves. Each test queues its keys and clicks first and then calls Run, which plays
 * them until a choice, Esc, a right click or a rejected menu ends the bar. A choice is the title's
 * number and the item's number, both from 1, with item 0 for a command and 0, 0 for nothing
 * chosen. Checks queued between the inputs look at the screen while a menu is open, since the
 * state after Run cannot show that.
 */
#include "lib/txwinlib/menu_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/keyboard/keyboard.h"
#include "platform/toolkit/screen_ops.h"
#include "tests/lib/txwinlib/menu_fixture.h"

namespace txw {
namespace {

using Choice = std::pair<int16_t, int16_t>;

// The arguments as a caller's variables: "File" (3 items) at column 2, "Run" (a command) at
// column 8 and "Help" (2 items) at column 13 on row 1 (each title's marker takes a column). File's
// box covers columns 1 to 9 and rows 2 to 6, its items on rows 3 to 5; Help's box covers columns 12
// to 20, rows 2 to 5.
struct BarArgs {
  MenuItems items{{"~Open", "-", "~Close"}, {}, {"~About", "~Keys"}};
  std::vector<int16_t> counts{3, 0, 2};
  std::vector<std::string> titles{"~File", "~Run", "~Help"};
  int16_t menuBarLeft = 1, menuBarRow = 1, menuBarRight = 80;
  std::string align = "L", marker = "~", separator = "-";
  int16_t frame = 0, shadow = -1, fore = 0, back = 7, hiFore = 15, hiBack = 1, hotFore = 4,
          hotBack = 7;
  // The choice starts at -1, a value that no test expects, so an expected 0 shows that MenuBar has
  // set it.
  int16_t chosenMenu = -1, chosenItem = -1, mouse = 1;
};

class MenuBarTest : public txwtest::MenuTest {
 protected:
  // Passes the fields themselves, so that values MenuBar corrects can be read from the struct
  // after the call.
  Choice Run(BarArgs& a) {
    MenuBar(a.items, a.counts, a.titles, a.menuBarLeft, a.menuBarRow, a.menuBarRight, a.align,
            a.marker, a.separator, a.frame, a.shadow, a.fore, a.back, a.hiFore, a.hiBack, a.hotFore,
            a.hotBack, a.chosenMenu, a.chosenItem, a.mouse);
    return {a.chosenMenu, a.chosenItem};
  }
  Choice Run() {
    BarArgs a;
    return Run(a);
  }
  // Holds the key back until the bar waits for input, so that it meets the screen drawn for the
  // key before it. Returning the host lets a test chain more steps.
  host::HeadlessHost& Ext(uint8_t scan) { return host_.UntilWaiting().ExtendedKey(scan); }
  host::HeadlessHost& Press(uint8_t character) { return host_.UntilWaiting().Key(character); }
  // Which title carries the highlight: the row-1 column of its first highlighted cell, 0 none.
  int HighlightedTitle() const {
    // Relies on the default highlight colours and on the bar being on row 1.
    for (int column = 1; column <= 80; ++column)
      if (Attr(1, column) == tk::MakeAttr(15, 1)) return column;
    return 0;
  }
  // The saved rectangle under a box (with its shadow) as it is now.
  std::vector<uint8_t> Under(int left, int right, int top, int bottom) {
    const std::vector<uint8_t> screen = Screen();
    std::vector<uint8_t> bytes;
    // A row is 80 cells of 2 bytes, so 160 bytes. For columns 1 to 11 on row 2 the loop takes
    // bytes 160 to 181, attributes included.
    for (int row = top; row <= bottom; ++row)
      for (int k = (row - 1) * 160 + (left - 1) * 2; k < (row - 1) * 160 + right * 2; ++k)
        bytes.push_back(screen[static_cast<std::size_t>(k)]);
    return bytes;
  }
};

TEST_F(MenuBarTest, DrawsTheBarWithTheFirstTitleHighlighted) {
  host_.Key(27);
  EXPECT_EQ(Run(), Choice(0, 0));
  EXPECT_EQ(RowText(1), " File  Run  Help" + std::string(64, ' '));
  EXPECT_EQ(Attr(1, 1), tk::MakeAttr(0, 7));
  // The marker is not drawn, so "~File" starting at column 2 fills columns 2 to 5 and leaves
  // column 6 as plain bar. The highlight also hides the hot letter's colour in the current title.
  for (const int column : {2, 3, 4, 5}) EXPECT_EQ(Attr(1, column), tk::MakeAttr(15, 1));
  EXPECT_EQ(Attr(1, 6), tk::MakeAttr(0, 7)) << "the highlight covers the title's characters";
  EXPECT_EQ(Attr(1, 8), tk::MakeAttr(4, 7)) << "hot letter";
  EXPECT_EQ(Attr(1, 9), tk::MakeAttr(0, 7));
  EXPECT_EQ(Attr(1, 80), tk::MakeAttr(0, 7));
  EXPECT_FALSE(Machine().console().Cursor().visible);
}

TEST_F(MenuBarTest, MovesAlongTheBarAndOpensTheCurrentTitle) {
  using namespace pc::scan;
  struct Case {
    const char* what;
    std::function<void()> keys;
    Choice choice;
  };
  const Case cases[] = {
      {"enter opens", [&] { Press(13); }, {1, 1}},
      {"down opens", [&] { Ext(kDown); }, {1, 1}},
      {"right then enter on a command",
       [&] {
         Ext(kRight);
         Press(13);
       },
       {2, 0}},
      {"left wraps to the last",
       [&] {
         Ext(kLeft);
         Press(13);
       },
       {3, 1}},
      {"right wraps to the first",
       [&] {
         Ext(kEnd);
         Ext(kRight);
         Press(13);
       },
       {1, 1}},
      {"end, home",
       [&] {
         Ext(kEnd);
         Ext(kHome);
         Press(13);
       },
       {1, 1}},
      {"a hot letter opens its title", [&] { Press('h'); }, {3, 1}},
      {"a command's hot letter chooses it", [&] { Press('r'); }, {2, 0}},
      {"other keys do nothing",
       [&] {
         Press('z');
         Ext(kUp);
         Ext(kF1);
         Press(13);
       },
       {1, 1}},
  };
  for (const Case& c : cases) {
    c.keys();
    // The keys of a case only open a menu. Where one is expected to be open, this Enter takes its
    // first item and ends the bar; a command has ended it already.
    if (c.choice.second != 0) Press(13);  // choose the first item of the open menu
    EXPECT_EQ(Run(), c.choice) << c.what;
    // Leftover keys would be played into the next case.
    EXPECT_TRUE(host_.ScriptDone()) << c.what;
  }
}

// One Down goes from item 1 to item 3, because the separator is passed over. It still counts in
// the numbering, so "~Close" is reported as 3.
TEST_F(MenuBarTest, ChoosingAnItemLeavesItsBoxOnTheScreen) {
  Press(13);
  Ext(pc::scan::kDown);
  Press(13);
  EXPECT_EQ(Run(), Choice(1, 3));
  EXPECT_EQ(Picture(1, 1, 7, 11),
            " File  Run \n"
            "┌───────┐  \n"
            "│ Open  │  \n"
            "│───────│  \n"
            "│ Close │  \n"
            "└───────┘  \n"
            "           ");
  EXPECT_EQ(Attr(5, 2), tk::MakeAttr(15, 1)) << "the chosen item stays highlighted";
}

// The screen is compared with how it looked once the bar was drawn, not with how it was before
// Run, since the bar itself stays on row 1. A single Esc inside a menu closes the box and ends the
// bar too.
TEST_F(MenuBarTest, EscInAMenuPutsBackEveryByteUnderTheBoxAndItsShadow) {
  struct Case {
    const char* what;
    int16_t barLeft, shadow;
    MenuItems items;
    int boxLeft, boxRight;  // where the box is drawn
  };
  const Case cases[] = {
      {"no shadow", 1, -1, {{"~Open", "-", "~Close"}}, 1, 9},
      {"solid shadow", 1, 4, {{"~Open", "-", "~Close"}}, 1, 9},
      {"grey shadow", 1, 16, {{"~Open", "-", "~Close"}}, 1, 9},
      {"darkened shadow", 1, 17, {{"~Open", "-", "~Close"}}, 1, 9},
      // A title at column 70 with items 15 long: the box is moved left to end at column 80.
      {"moved left to column 80", 69, 17, {{"Exactly 15 long", "~Second"}}, 62, 80},
      {"solid shadow at column 80", 69, 4, {{"Exactly 15 long", "~Second"}}, 62, 80},
  };
  for (const Case& c : cases) {
    Scribble();
    BarArgs a;
    a.items = c.items;
    a.counts = {static_cast<int16_t>(c.items[0].size())};
    a.titles = {"~File"};
    a.menuBarLeft = c.barLeft;
    a.shadow = c.shadow;
    std::vector<uint8_t> barShown, boxShown;
    std::string corners;
    host_.UntilWaiting().Check([&] { barShown = Screen(); }).Key(13);
    host_.UntilWaiting().Check([&] {
      boxShown = Screen();
      corners = RowText(2, c.boxLeft, c.boxLeft) + RowText(2, c.boxRight, c.boxRight);
    });
    host_.Key(27);
    EXPECT_EQ(Run(a), Choice(0, 0)) << c.what;
    // The corners and the difference from the bare bar prove that a box was really drawn in the
    // expected place. Without them the last comparison would also pass if no menu had opened.
    EXPECT_EQ(corners, "┌┐") << c.what;
    EXPECT_NE(boxShown, barShown) << c.what;
    EXPECT_EQ(Screen(), barShown) << c.what;
  }
}

TEST_F(MenuBarTest, TheBoxMovedLeftEndsAtTheBarsRight) {
  BarArgs a;
  a.items = {{"Exactly 15 long"}};
  a.counts = {1};
  a.titles = {"~Far"};
  a.menuBarLeft = 69;
  Press(13).UntilWaiting().Key(13);
  EXPECT_EQ(Run(a), Choice(1, 1));
  EXPECT_EQ(RowText(1, 69, 80), " Far        ");
  // An item without the marker clears one column more than its length: the box holds it.
  EXPECT_EQ(Picture(2, 61, 4, 80),
            " ┌─────────────────┐\n"
            " │ Exactly 15 long │\n"
            " └─────────────────┘");
}

// An unmarked item clears one column more than its length, which would wipe out the right frame if
// the box were sized by length alone. "Save as" needs 8, so its box covers columns 1 to 11.
TEST_F(MenuBarTest, ItemsWithoutMarkersLeaveTheRightFrameWhole) {
  struct Case {
    const char* what;
    std::string align;
    std::vector<std::string> items;
    std::string picture;  // rows 1 to 6, columns 1 to 11, the last item highlighted
  };
  const Case cases[] = {
      {"left",
       "L",
       {"Open", "Save", "Quit"},
       " File      \n"
       "┌──────┐   \n"
       "│ Open │   \n"
       "│ Save │   \n"
       "│ Quit │   \n"
       "└──────┘   "},
      {"right, one item longer",
       "R",
       {"Open", "Save as", "Quit"},
       " File      \n"
       "┌─────────┐\n"
       "│     Open│\n"
       "│  Save as│\n"
       "│     Quit│\n"
       "└─────────┘"},
      {"left, a separator",
       "L",
       {"Open", "-", "Quit"},
       " File      \n"
       "┌──────┐   \n"
       "│ Open │   \n"
       "│──────│   \n"
       "│ Quit │   \n"
       "└──────┘   "},
  };
  for (const Case& c : cases) {
    BarArgs a;
    a.items = {c.items};
    a.counts = {3};
    a.titles = {"File"};
    a.align = c.align;
    // End goes to the last item, so the picture is taken after the bar has redrawn items in both
    // colours.
    Press(13).UntilWaiting().ExtendedKey(pc::scan::kEnd).UntilWaiting().Key(13);
    EXPECT_EQ(Run(a), Choice(1, 3)) << c.what;
    EXPECT_EQ(Picture(1, 1, 6, 11), c.picture) << c.what;
    // A chosen item leaves its box on the screen. The third box is 8 columns wide after one of 11,
    // so remains of the second would show up in its picture.
    Machine().console().Clear();
  }
}

// Left and Right inside a menu close its box and open the neighbour's, wrapping at both ends of
// the bar. A command has no box to open, so the bar stops on its title and waits: Enter chooses
// it, another Left or Right moves on, and other keys such as "x" are passed over.
TEST_F(MenuBarTest, LeftAndRightInAMenuMoveToTheNeighbours) {
  using namespace pc::scan;
  struct Case {
    const char* what;
    std::function<void()> keys;
    Choice choice;
  };
  const Case cases[] = {
      {"left in the first opens the last",
       [&] {
         Press(13);
         Ext(kLeft);
         Press(13);
       },
       {3, 1}},
      {"right in the last opens the first",
       [&] {
         Ext(kEnd);
         Press(13);
         Ext(kRight);
         Press(13);
       },
       {1, 1}},
      {"right onto a command waits; enter chooses it",
       [&] {
         Press(13);
         Ext(kRight);
         Press('x');
         Press(13);
       },
       {2, 0}},
      {"right past a command opens the next",
       [&] {
         Press(13);
         Ext(kRight);
         Ext(kRight);
         Ext(kDown);
         Press(13);
       },
       {3, 2}},
      {"left back from a command",
       [&] {
         Press(13);
         Ext(kRight);
         Ext(kLeft);
         Press(13);
       },
       {1, 1}},
      {"esc in a menu",
       [&] {
         Press(13);
         Press(27);
       },
       {0, 0}},
  };
  for (const Case& c : cases) {
    c.keys();
    EXPECT_EQ(Run(), c.choice) << c.what;
    EXPECT_TRUE(host_.ScriptDone()) << c.what;
  }
}

TEST_F(MenuBarTest, ACommandReachedFromAMenuHighlightsItsTitleAndIgnoresTheMouse) {
  int highlighted = 0;
  std::vector<uint8_t> waiting;
  Press(13);
  // Looks at the bar after File's box is closed and before the clicks, while it waits on the
  // command. Column 8 is where "Run" starts.
  Ext(pc::scan::kRight).UntilWaiting().Check([&] {
    highlighted = HighlightedTitle();
    waiting = Screen();
  });
  host_.Click(1, 14).Click(1, 14, 1);  // neither opens Help nor ends the bar
  Press(13);
  EXPECT_EQ(Run(), Choice(2, 0));
  EXPECT_EQ(highlighted, 8);
  EXPECT_EQ(RowText(2, 1, 9), std::string(9, ' ')) << "File's box was put back";
}

// A title is hit from its start up to and including start plus length, marker counted: File holds
// columns 2 to 7, Run 8 to 12 and Help 13 to 18. Column 50 belongs to none of them, so the current
// title, still the first, is opened.
TEST_F(MenuBarTest, ClicksOnTheBarOpenTitles) {
  struct Case {
    const char* what;
    int column;
    Choice choice;
  };
  const Case cases[] = {
      {"a title", 14, {3, 1}},
      {"the blank after a title", 7, {1, 1}},
      {"a command", 9, {2, 0}},
      {"outside every title: the current one", 50, {1, 1}},
  };
  for (const Case& c : cases) {
    host_.Click(1, c.column);
    if (c.choice.second != 0) Press(13);
    EXPECT_EQ(Run(), c.choice) << c.what;
  }
}

TEST_F(MenuBarTest, AClickOnAnotherTitlePutsTheOldBoxBackAndOpensThatMenu) {
  Scribble();
  std::vector<uint8_t> underFile, underFileAfter;
  int highlighted = 0;
  // The box covers columns 1 to 9 and rows 2 to 6; two more columns and one more row take in the
  // room kept for a shadow. Help's box starts at column 12, so this area can be compared while
  // Help is open.
  host_.UntilWaiting().Check([&] { underFile = Under(1, 11, 2, 7); }).Key(13);
  host_.UntilWaiting().Click(1, 14);
  host_.UntilWaiting().Check([&] {
    underFileAfter = Under(1, 11, 2, 7);
    highlighted = HighlightedTitle();
  });
  host_.ExtendedKey(pc::scan::kDown).Key(13);
  EXPECT_EQ(Run(), Choice(3, 2));
  EXPECT_EQ(underFileAfter, underFile);
  EXPECT_EQ(highlighted, 13);
  EXPECT_EQ(RowText(2, 12, 20), "┌───────┐");
}

TEST_F(MenuBarTest, AClickOnTheBarOutsideEveryTitleReopensTheSameMenu) {
  int highlightedRow = 0;
  Press(13);
  Ext(pc::scan::kDown);
  // Column 60 is on the bar but past the last title. Down had put the highlight on "~Close", row
  // 5, so a highlight on row 3 shows that the menu was opened afresh and not just left as it was.
  host_.UntilWaiting().Click(1, 60);
  host_.UntilWaiting().Check([&] {
    // Column 3 holds an item's first character, after the frame and a blank. The rows of File's
    // three items are 3 to 5.
    for (int row = 3; row <= 5; ++row)
      if (Attr(row, 3) == tk::MakeAttr(15, 1)) highlightedRow = row;
  });
  host_.Key(13);
  EXPECT_EQ(Run(), Choice(1, 1));
  EXPECT_EQ(highlightedRow, 3) << "reopened with its first item highlighted";
}

// On the bare bar nothing is left below it, but with a menu open the box stays, unlike after Esc,
// which puts the screen back.
TEST_F(MenuBarTest, ARightClickEndsTheBarLeavingAnOpenBox) {
  host_.UntilWaiting().Click(20, 40, 1);
  EXPECT_EQ(Run(), Choice(0, 0));
  EXPECT_EQ(RowText(2, 1, 9), std::string(9, ' '));

  Press(13);
  // The script presses the button without letting it go, so the test releases it itself at the
  // end.
  host_.UntilWaiting().MouseTo(20, 40).MouseDown(1);
  EXPECT_EQ(Run(), Choice(0, 0));
  EXPECT_EQ(RowText(2, 1, 9), "┌───────┐");
  Machine().mouse().Button(1, false);
}

TEST_F(MenuBarTest, WithoutAMouseOnlyKeysCount) {
  BarArgs a;
  a.mouse = 0;
  // With a mouse, the first click would open Help and the second would end the bar. Here Enter
  // still finds File as the current title.
  host_.Click(1, 14).Click(1, 14, 1);
  Press(13).UntilWaiting().Key(13);
  EXPECT_EQ(Run(a), Choice(1, 1));
  EXPECT_FALSE(Machine().mouse().CursorShown());
}

// The same arguments go through two runs. In the first, Esc ends the bar before a box opens, so
// the bad values stay; in the second, opening File's menu corrects them: colour 40 becomes 7,
// frame 12 becomes 0 and the align is put in upper case.
TEST_F(MenuBarTest, PopWindowsCorrectionsAndTheUpperCasedAlignReachTheCaller) {
  BarArgs a;
  a.fore = 40;
  a.frame = 12;
  a.align = "c";
  Press(27);
  Run(a);
  EXPECT_EQ(a.fore, 40) << "nothing corrected until a box opens";
  Press(13).UntilWaiting().Key(27);
  Run(a);
  EXPECT_EQ(a.fore, 7);
  EXPECT_EQ(a.frame, 0);
  EXPECT_EQ(a.align, "C");
}

// The only key is the Enter that opens the menu, with no Esc after it, so Run returns here only
// because the rejected menu ends the bar. The choice is then 0, 0 as if nothing had been picked,
// and the screen is the one the bar had drawn.
TEST_F(MenuBarTest, AMenuThatPullDownMenuRejectsEndsTheBarWithItsScreenBack) {
  struct Case {
    const char* what;
    std::function<void(BarArgs&)> change;
  };
  const Case cases[] = {
      {"26 items",
       [](BarArgs& a) {
         a.items[0] = std::vector<std::string>(26, "x");
         a.counts[0] = 26;
       }},
      {"a bad align", [](BarArgs& a) { a.align = "X"; }},
      {"items below row 24", [](BarArgs& a) { a.menuBarRow = 23; }},
      {"a box past column 80",
       [](BarArgs& a) {
         a.menuBarRight = 81;
         // Without a marker, 78 characters need room for 79. With the frame the box would be 82
         // columns wide, more than the screen's 80.
         a.items[0] = {std::string(78, 'x')};
         a.counts[0] = 1;
       }},
  };
  for (const Case& c : cases) {
    Scribble();
    BarArgs a;
    c.change(a);
    std::vector<uint8_t> barShown;
    host_.UntilWaiting().Check([&] { barShown = Screen(); }).Key(13);
    EXPECT_EQ(Run(a), Choice(0, 0)) << c.what;
    EXPECT_TRUE(host_.ScriptDone()) << c.what;
    EXPECT_EQ(Screen(), barShown) << c.what;
  }
}

// No keys are queued, so the bar must return without waiting for input. It goes by the empty
// items, although the counts and titles are still filled in.
TEST_F(MenuBarTest, WithNoMenusTheBarIsDrawnAndNothingChosen) {
  BarArgs a;
  a.items.clear();
  a.menuBarLeft = 5;
  a.menuBarRight = 10;
  // The bar is all blanks here, so only its colours tell it from the screen. Green around it shows
  // that it fills columns 5 to 10 and leaves 4 and 11 alone.
  Machine().console().SetColours(7, 2);
  Machine().console().Clear();
  EXPECT_EQ(Run(a), Choice(0, 0));
  EXPECT_EQ(RowText(1, 4, 11), "        ");
  EXPECT_EQ(Attr(1, 4), tk::MakeAttr(7, 2));
  EXPECT_EQ(Attr(1, 5), tk::MakeAttr(0, 7));
  EXPECT_EQ(Attr(1, 10), tk::MakeAttr(0, 7));
  EXPECT_EQ(Attr(1, 11), tk::MakeAttr(7, 2));
}

}  // namespace
}  // namespace txw
