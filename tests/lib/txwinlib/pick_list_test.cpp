/*
 * Checks the scrolling pick list by running it on the headless host, with input queued before the
 * blocking call. Then() holds the next event back until the list is waiting, so a Check placed
 * after a key sees the screen that key produced. The tests find the current entry by the colour of
 * its highlight bar, through BarRow and BarText, and compare it with the entry finally returned.
 * PickList answers with the text, or an empty string for none; PickListEntry answers with a number
 * from 1, or 0.
 */
#include "lib/txwinlib/pick_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/keyboard/keyboard.h"
#include "platform/toolkit/screen_ops.h"
#include "tests/lib/txwinlib/dialog_fixture.h"

namespace txw {
namespace {

using std::chrono::milliseconds;

// PickList's arguments as a caller's own variables: the fruit in rows 5 to 7 from column 10,
// so the box spans rows 4 to 8 and columns 9 to 19, and the scroll bar stands in column 19.
struct PickArgs {
  std::vector<std::string> items{"Apple", "Banana", "Avocado", "Cherry"};
  int16_t n = 4, top = 5, bottom = 7, left = 10, width = 7;
  int16_t fore = 0, back = 7, hiFore = 15, hiBack = 1;
  int16_t frame = 0, effect = 0, shadow = -1;
  std::string title;
  int16_t mouse = 1;
};

// Entries "Item 1" to "Item n", seven columns wide at most.
PickArgs Numbered(int16_t n, int16_t h) {
  PickArgs a;
  a.items.clear();
  for (int i = 1; i <= n; ++i) a.items.push_back("Item " + std::to_string(i));
  a.n = n;
  // Both rows are inclusive, so h = 4 from row 5 ends on row 8.
  a.bottom = static_cast<int16_t>(a.top + h - 1);
  a.width = 7;
  return a;
}

class PickListTest : public txwtest::DialogTest {
 protected:
  // The arguments are taken by mutable reference because PickList writes corrected values, such as
  // the colour and the title, back into them.
  std::string Pick(PickArgs& a) {
    return PickList(a.items, a.n, a.top, a.bottom, a.left, a.width, a.fore, a.back, a.hiFore,
                    a.hiBack, a.frame, a.effect, a.shadow, a.title, a.mouse);
  }
  // The screen row of the highlight bar among rows top to bottom, 0 when none shows it.
  int BarRow(const PickArgs& a) const {
    // The attribute at the left column is enough, as the bar starts there, one column before the
    // text. Rows count from 1, which leaves 0 free to mean no bar.
    for (int row = a.top; row <= a.bottom; ++row)
      if (Attr(row, a.left) == tk::MakeAttr(a.hiFore, a.hiBack)) return row;
    return 0;
  }
  // The script, once the list has drawn and waits for input: events scripted right away may
  // arrive while it is still drawing.
  host::HeadlessHost& Then() { return host_.UntilWaiting(); }
  std::string BarText(const PickArgs& a) const {
    const int row = BarRow(a);
    // The text comes back padded with blanks to the list's width, so expected values need the same
    // padding, as in "Apple  ".
    return row == 0 ? "" : RowText(row, a.left + 1, a.left + a.width);
  }
};

TEST_F(PickListTest, DrawsTheEntriesTheBarAndTheScrollBar) {
  PickArgs a;
  host_.Key(27);
  EXPECT_EQ(Pick(a), "");
  EXPECT_EQ(Picture(4, 9, 8, 19),
            "┌─────────┐\n"
            "│ Apple   ▲\n"
            "│ Banana  █\n"
            "│ Avocado ▼\n"
            "└─────────┘");
  // The box stays on the screen after the list returns, so it can be read here without a scripted
  // check.
  EXPECT_EQ(BarRow(a), 5);
  EXPECT_EQ(Attr(5, 18), tk::MakeAttr(15, 1)) << "the bar is w + 2 columns wide";
  EXPECT_EQ(Attr(6, 11), tk::MakeAttr(0, 7));
  EXPECT_EQ(Attr(5, 19), tk::MakeAttr(0, 7));
  EXPECT_TRUE(Machine().mouse().CursorShown()) << "the mouse cursor is left shown";
}

TEST_F(PickListTest, LettersJumpToEntriesStartingWithThem) {
  PickArgs a;
  // The search starts after the current entry and wraps: from Apple it finds Avocado, and the
  // second time it comes round to Apple again.
  Then().Type("a");
  Then().Check([&] { EXPECT_EQ(BarText(a), "Avocado"); });
  Then().Type("a");
  Then().Check([&] { EXPECT_EQ(BarText(a), "Apple  "); });
  Then().Type("x");
  Then().Check([&] {
    EXPECT_EQ(BarText(a), "Apple  ");
    EXPECT_TRUE(host_.Notes().empty()) << "no match, no beep";
  });
  Then().Type("+");
  Then().Check([&] { EXPECT_EQ(host_.Notes().size(), 3u) << "the error beep"; });
  // Cherry is entry 4 of 4 in three rows, so the last page starts at 4 - 3 + 1 = 2, Banana.
  Then().Type("c");
  Then().Check([&] {
    EXPECT_EQ(RowText(5, 11, 17), "Banana ") << "Cherry brought onto the last page";
    EXPECT_EQ(BarText(a), "Cherry ");
  });
  host_.Key(13);
  EXPECT_EQ(Pick(a), "Cherry");
}

TEST_F(PickListTest, EntriesMadeWhenAskedForAreMadeOnlyToBeShown) {
  PickArgs a;
  const int16_t n = 30000;
  std::vector<int> asked;
  // Notes each index whose text is made, so the loop further down can compare them with the rows
  // that were on the screen.
  const ListTexts::Entry entry = [&asked](int index) {
    asked.push_back(index);
    return index == 20000 ? std::string("Zed    ") : "Item " + std::to_string(index);
  };
  // Gives the first letter without making the text, which lets a jump search thousands of entries
  // cheaply. It must agree with what entry returns, here Z for "Zed".
  const ListTexts::FirstOf first = [](int index) { return index == 20000 ? 'Z' : 'I'; };
  Then().Type("z");
  Then().Check([&] { EXPECT_EQ(BarText(a), "Zed    ") << "brought onto the top row"; });
  Then().ExtendedKey(pc::scan::kEnd);
  Then().Key(13);
  EXPECT_EQ(PickListEntry(ListTexts(entry, first, n), n, a.width, a.top, a.bottom, a.left, a.width,
                          a.fore, a.back, a.hiFore, a.hiBack, a.frame, a.effect, a.shadow, a.title,
                          a.mouse, 1, LetterCase::kAsStored),
            n);
  // Three pages of three rows were shown: the first, the one with 20000 on top, and the last, n -
  // 2 to n.
  for (const int index : asked) {
    EXPECT_TRUE(index <= 3 || (index >= 20000 && index <= 20002) || index >= n - 2)
        << "entry " << index << " was made but never shown";
  }
  host_.Key(27);
  EXPECT_EQ(PickListEntry(ListTexts(entry, first, n), n, a.width, a.top, a.bottom, a.left, a.width,
                          a.fore, a.back, a.hiFore, a.hiBack, a.frame, a.effect, a.shadow, a.title,
                          a.mouse, 1, LetterCase::kAsStored),
            0)
      << "Esc chooses none";
}

TEST_F(PickListTest, CursorKeysWrapAndPageTenEntriesInFourRows) {
  const pc::KeyStroke up{0, pc::scan::kUp}, down{0, pc::scan::kDown};
  const pc::KeyStroke pgDn{0, pc::scan::kPgDn}, pgUp{0, pc::scan::kPgUp};
  const pc::KeyStroke home{0, pc::scan::kHome}, end{0, pc::scan::kEnd};
  struct Case {
    const char* name;
    std::vector<pc::KeyStroke> keys;
    const char* topRow;  // the entry shown on the list's first row
    const char* chosen;
  };
  // The last page starts at 10 - 4 + 1 = 7. In the PgDn case seven Downs and two Ups leave entry 6
  // on a page starting at 5; a full page on would start at 9, so it is held at 7, and the bar
  // keeps its place one row down, on entry 8.
  const Case cases[] = {
      {"Up on entry 1 wraps to the end", {up}, "Item 7", "Item 10"},
      {"Down on entry 10 wraps to the top", {up, down}, "Item 1", "Item 1"},
      {"PgDn from first 5, current 6",
       {down, down, down, down, down, down, down, up, up, pgDn},
       "Item 7",
       "Item 8"},
      {"PgUp on the first page goes to entry 1", {down, down, pgUp}, "Item 1", "Item 1"},
      {"End, then Home", {end, home}, "Item 1", "Item 1"},
      {"End", {end}, "Item 7", "Item 10"},
  };
  for (const Case& c : cases) {
    PickArgs a = Numbered(10, 4);
    for (const pc::KeyStroke& k : c.keys) host_.Key(k.character, k.scan);
    host_.Key(13);
    EXPECT_EQ(Pick(a), c.chosen) << c.name;
    EXPECT_EQ(RowText(5, 11, 16), c.topRow) << c.name;
    // Pads the name to seven columns to match what BarText reads.
    EXPECT_EQ(BarText(a), c.chosen + std::string(7 - std::string(c.chosen).size(), ' ')) << c.name;
  }
  EXPECT_TRUE(host_.Notes().empty()) << "no key beeped";
}

TEST_F(PickListTest, AnswersOfTheKeysAndTheButtons) {
  struct Case {
    const char* name;
    std::function<void(host::HeadlessHost&)> script;
    const char* chosen;
  };
  // Row 7 is the third list row, Avocado, and column 18 is the bar's trailing blank, which still
  // belongs to its entry. The click on the frame gives no answer, so that script needs an Esc to
  // end the list.
  const Case cases[] = {
      {"Esc", [](host::HeadlessHost& h) { h.Key(27); }, ""},
      {"a right click", [](host::HeadlessHost& h) { h.Click(20, 70, 1); }, ""},
      {"Enter", [](host::HeadlessHost& h) { h.ExtendedKey(pc::scan::kDown).Key(13); }, "Banana"},
      {"a left click on an entry", [](host::HeadlessHost& h) { h.Click(7, 15); }, "Avocado"},
      {"a left click on the blank after an entry", [](host::HeadlessHost& h) { h.Click(6, 18); },
       "Banana"},
      {"a left click on the frame is ignored", [](host::HeadlessHost& h) { h.Click(6, 9).Key(27); },
       ""},
  };
  for (const Case& c : cases) {
    PickArgs a;
    c.script(Then());
    EXPECT_EQ(Pick(a), c.chosen) << c.name;
    EXPECT_TRUE(host_.ScriptDone()) << c.name << ": the routine waits for the buttons";
  }
}

TEST_F(PickListTest, ALeftClickOnAnEntryWinsOverTheRightButtonInTheSamePass) {
  // The mouse moves in pixels from 0, eight to a cell, so column 12 is 8 * 11. Both buttons go
  // down before the call, so the list's first look finds them pressed together.
  Machine().mouse().Move(8 * 11, 8 * 5);  // row 6, column 12: Banana
  Machine().mouse().Button(1, true);
  Machine().mouse().Button(0, true);
  PickArgs a;
  host_.Wait(milliseconds(500)).MouseUp(0).MouseUp(1);  // long after the first look
  EXPECT_EQ(Pick(a), "Banana");
  EXPECT_TRUE(host_.ScriptDone()) << "it waited for both buttons to come up";
}

TEST_F(PickListTest, TheTrackPagesAndTheThumbDoesNothing) {
  PickArgs a = Numbered(10, 4);  // the bar on rows 5 to 8: track 6 and 7, thumb on row 6
  Then().Click(6, 19);
  Then().Check([&] { EXPECT_EQ(BarText(a), "Item 1 "); });
  // Row 7 is the track below the thumb, so the click pages down by four, from entry 1 to 5. The
  // thumb still stands on row 6 afterwards.
  Then().Click(7, 19);
  Then().Check([&] {
    EXPECT_EQ(RowText(5, 11, 17), "Item 5 ");
    EXPECT_EQ(BarText(a), "Item 5 ");
    EXPECT_EQ(Picture(5, 19, 8, 19), "▲\n█\n▒\n▼") << "ThumbRow(10, 2, 5) = 1";
  });
  Then().ExtendedKey(pc::scan::kEnd);
  Then().Check([&] { EXPECT_EQ(Picture(5, 19, 8, 19), "▲\n▒\n█\n▼"); });
  Then().Click(5, 19);
  Then().Key(13);
  EXPECT_EQ(Pick(a), "Item 9") << "the up arrow acts as Up";
}

TEST_F(PickListTest, AHeldArrowScrollsOncePerLook) {
  // Looks at a held button come at the press, 400 ms later and then every 50 ms: holding the
  // down arrow for a second moves 13 entries.
  PickArgs a = Numbered(40, 4);
  // One look at the press, one at 400 ms and eleven from 450 to 950 ms make 13 steps from entry 1.
  // Forty entries keep the end of the list out of reach.
  Then().MouseTo(8, 19).MouseDown(0).Wait(milliseconds(1000)).MouseUp(0).Key(13);
  EXPECT_EQ(Pick(a), "Item 14");
}

TEST_F(PickListTest, NoScrollBarWithOneRowOrWithoutAMouse) {
  struct Case {
    int16_t h, mouse;
  };
  // The two arrows need two rows, so a list of one row keeps its plain frame even with a mouse.
  for (const Case c : {Case{1, 1}, Case{3, 0}}) {
    PickArgs a;
    a.bottom = static_cast<int16_t>(a.top + c.h - 1);
    a.mouse = c.mouse;
    host_.Key(27);
    Pick(a);
    for (int row = a.top; row <= a.bottom; ++row)
      EXPECT_EQ(RowText(row, 19, 19), "│") << "h " << c.h << ", mouse " << c.mouse;
  }
}

TEST_F(PickListTest, WhatPopWindowCorrectsReachesTheCaller) {
  PickArgs a;
  a.fore = 40;
  a.title = "Fruit";
  host_.Key(27);
  Pick(a);
  EXPECT_EQ(a.fore, 7);
  // The literal is split because F is a hexadecimal digit: written in one piece, the escape would
  // run on into "Fruit".
  EXPECT_EQ(a.title,
            "\xB4"
            "Fruit"
            "\xC3");
  EXPECT_EQ(Attr(6, 11), tk::MakeAttr(7, 7)) << "the list is drawn in the corrected colour";
  EXPECT_EQ(a.top, 5);
  EXPECT_EQ(a.width, 7);
}

}  // namespace
}  // namespace txw
