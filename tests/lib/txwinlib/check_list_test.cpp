/*
 * These tests run the check list and the radio list against a scripted host machine and compare
 * the answer, the marks and the exit key that come back. The list call blocks until something
 * answers it, so every test queues its keys, clicks and screen checks on host_ first and makes the
 * call last. A Check step queued after Then() looks at the screen while the dialog waits, whereas
 * expectations after the call see what it left behind. The first tests need no machine: they pin
 * the mark rules and the focus order that the dialog tests then show in use.
 */
#include "lib/txwinlib/check_list.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "lib/txwinlib/answer_buttons.h"
#include "lib/txwinlib/mark_list.h"
#include "platform/keyboard/keyboard.h"
#include "platform/services/key.h"
#include "platform/toolkit/screen_ops.h"
#include "tests/lib/txwinlib/dialog_fixture.h"

namespace txw {
namespace {

using std::chrono::milliseconds;
using Marks = std::vector<int16_t>;

// Marks are -1 for marked and 0 for unmarked, while entries count from 1. In the third case
// current is 3, so the mark leaves index 1 and lands on index 2. Space on a marked radio entry
// keeps the mark, so a radio list cannot be emptied this way. Entry 4 of a list of three must
// leave the marks alone.
TEST(MarkRulesTest, SpaceTurnsAMarkOverOrMovesTheRadioMark) {
  struct Case {
    const char* name;
    MarkRule rule;
    Marks before;
    int16_t current;
    Marks after;
  };
  const Case cases[] = {
      {"check: marks an unmarked entry", MarkRule::kCheck, {0, -1, 0}, 1, {-1, -1, 0}},
      {"check: clears a marked one", MarkRule::kCheck, {0, -1, 0}, 2, {0, 0, 0}},
      {"radio: moves the mark", MarkRule::kRadio, {0, -1, 0}, 3, {0, 0, -1}},
      {"radio: keeps the mark on the marked entry", MarkRule::kRadio, {0, -1, 0}, 2, {0, -1, 0}},
      {"radio: marks the first one", MarkRule::kRadio, {0, 0, 0}, 1, {-1, 0, 0}},
      {"an entry outside the list changes nothing", MarkRule::kCheck, {0, -1, 0}, 4, {0, -1, 0}},
  };
  for (const Case& c : cases) {
    Marks marks = c.before;
    ToggleMark(marks, c.current, c.rule);
    EXPECT_EQ(marks, c.after) << c.name;
  }
}

TEST(MarkRulesTest, StartMarksTakeAnyNonzeroAndARadioListKeepsTheFirst) {
  // Each nonzero input is normalised to -1, so 1 and 5 come out alike. The radio rule on the next
  // line keeps index 1 and drops the 5 at index 2.
  EXPECT_EQ(StartMarks({0, 1, 5, 0}, 4, MarkRule::kCheck), (Marks{0, -1, -1, 0}));
  EXPECT_EQ(StartMarks({0, 1, 5, 0}, 4, MarkRule::kRadio), (Marks{0, -1, 0, 0}));
  EXPECT_EQ(StartMarks({1}, 3, MarkRule::kCheck), (Marks{-1, 0, 0})) << "short: unmarked";
  EXPECT_EQ(StartMarks({1, 1, 1}, 2, MarkRule::kCheck), (Marks{-1, -1})) << "long: cut";
  // The expected texts hold raw screen bytes: 0xFB shows as √ and 0x07 as • in the pictures of the
  // dialog tests.
  EXPECT_EQ(MarkText(MarkRule::kCheck, true), "[\xFB]");
  EXPECT_EQ(MarkText(MarkRule::kRadio, true), "(\x07)");
  EXPECT_EQ(MarkText(MarkRule::kRadio, false), "( )");
}

// The ring is content, first button, second button, then content again, and Shift-Tab runs it
// backwards. Left must do nothing on the content, because the arrows belong to the buttons alone,
// and a key such as Enter leaves the focus where it is.
TEST(BoxFocusTest, TabGoesRoundAndLeftAndRightStayOnTheButtons) {
  const int16_t tab = svc::keys::kTab.Code(), back = svc::keys::kShiftTab.Code();
  const int16_t leftKey = svc::keys::kLeft.Code(), rightKey = svc::keys::kRight.Code();
  struct Case {
    BoxFocus from;
    int16_t key;
    BoxFocus to;
  };
  const Case cases[] = {
      {kOnContent, tab, kOnFirst},
      {kOnFirst, tab, kOnSecond},
      {kOnSecond, tab, kOnContent},
      {kOnContent, back, kOnSecond},
      {kOnFirst, back, kOnContent},
      {kOnFirst, rightKey, kOnSecond},
      {kOnSecond, leftKey, kOnFirst},
      {kOnContent, leftKey, kOnContent},
      {kOnFirst, svc::keys::kEnter.Code(), kOnFirst},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextBoxFocus(c.from, c.key), c.to) << c.from << " key " << c.key;
}

// The arguments as a caller's variables: five entries on rows 5 to 7 from column 10, 15
// columns wide, so the box spans rows 4 to 12 and columns 9 to 31 (the frame and the scroll
// bar in column 31), with the buttons on rows 9 to 11: OK at columns 10 to 19, Cancel at 21
// to 30.
struct MarkArgs {
  std::vector<std::string> items{"Apple", "Banana", "Avocado", "Cherry", "date"};
  // The count is passed apart from the items, so a test that replaces items has to set n as well.
  int16_t n = 5;
  Marks marks{0, -1, 0, 0, 0};
  // Used by Radio alone: the marked entry counted from 1, with 0 for none.
  int16_t chosen = 2;
  int16_t top = 5, bottom = 7, left = 10, width = 15;
  int16_t fore = 0, back = 7, hiFore = 15, hiBack = 1;
  int16_t frame = 0, effect = 0, shadow = -1;
  std::string title;
  int16_t mouse = 1, btnStyle = 0, btnLook = 0;
  // No case expects -5, so a matching exit key proves that the call wrote it, also where the
  // expected value is 0.
  int16_t exitKey = -5;
};

class CheckListTest : public txwtest::DialogTest {
 protected:
  // Takes the arguments by reference so that the marks and the exit key written by the call can be
  // read from a afterwards. Use a fresh MarkArgs for each run, or one run's marks become the next
  // one's input.
  int16_t Check(MarkArgs& a) {
    return CheckList(a.items, a.n, a.marks, a.top, a.bottom, a.left, a.width, a.fore, a.back,
                     a.hiFore, a.hiBack, a.frame, a.effect, a.shadow, a.title, a.mouse, a.btnStyle,
                     a.btnLook, a.exitKey);
  }
  int16_t Radio(MarkArgs& a) {
    return RadioList(a.items, a.n, a.chosen, a.top, a.bottom, a.left, a.width, a.fore, a.back,
                     a.hiFore, a.hiBack, a.frame, a.effect, a.shadow, a.title, a.mouse, a.btnStyle,
                     a.btnLook, a.exitKey);
  }
  host::HeadlessHost& Then() { return host_.UntilWaiting(); }
  // The text of the row under the highlight bar, "" when none shows it.
  std::string BarText(const MarkArgs& a) const {
    // The bar is recognised by the colour of the first cell of a row. The text columns 11 to 29
    // are fixed and fit only the default left of 10.
    for (int row = a.top; row <= a.bottom; ++row)
      if (Attr(row, a.left) == tk::MakeAttr(a.hiFore, a.hiBack)) return RowText(row, 11, 29);
    return "";
  }
  // Whether the label of the button at (row, column) shows in reverse colours.
  bool Focused(int row, int column) const {
    // The label is on the middle one of the button's three rows, hence row + 1.
    return Attr(row + 1, column + 3) == tk::MakeAttr(7, 0);
  }
};

TEST_F(CheckListTest, DrawsMarksTheBarTheScrollBarAndTheButtons) {
  MarkArgs a;
  a.title = "Fruit";
  // At the first wait the focus is in the list, so neither button is in reverse.
  Then().Check([&] {
    EXPECT_FALSE(Focused(9, 10));
    EXPECT_FALSE(Focused(9, 21));
  });
  Then().Key(9, pc::scan::kTab);
  Then().Check([&] {
    EXPECT_TRUE(Focused(9, 10)) << "Tab gives OK the focus";
    EXPECT_FALSE(Focused(9, 21));
  });
  host_.Key(27, pc::scan::kEsc);
  EXPECT_EQ(Check(a), 0);
  // The picture is taken after the call has returned, so it also shows that the box stays on the
  // screen.
  EXPECT_EQ(Picture(4, 9, 12, 31),
            "┌┤Fruit├──────────────┐\n"
            "│ [ ] Apple           ▲\n"
            "│ [√] Banana          █\n"
            "│ [ ] Avocado         ▼\n"
            "│                     │\n"
            "│┌────────┐ ┌────────┐│\n"
            "││   OK   │ │ Cancel ││\n"
            "│└────────┘ └────────┘│\n"
            "└─────────────────────┘");
  EXPECT_EQ(Attr(5, 30), tk::MakeAttr(15, 1)) << "the bar covers the row";
  EXPECT_EQ(Attr(6, 11), tk::MakeAttr(0, 7));
  EXPECT_EQ(ButtonLook(9, 10, 7), "raised");
  EXPECT_TRUE(Machine().mouse().CursorShown());
}

TEST_F(CheckListTest, KeysAnswerAndMark) {
  // The step keeps a reference to the key, not a copy. That works for the named keys of svc::keys,
  // which live as long as the program; a temporary key would dangle by the time the step runs.
  const auto key = [](const svc::Key& k) {
    return [&k](host::HeadlessHost& h) { h.Key(k.Stroke().character, k.Stroke().scan); };
  };
  // The steps are captured by value because the returned function outlives the vector passed in.
  const auto then = [](std::vector<std::function<void(host::HeadlessHost&)>> steps) {
    return [steps](host::HeadlessHost& h) {
      for (const auto& step : steps) step(h);
    };
  };
  const auto space = [](host::HeadlessHost& h) { h.Type(" "); };
  const auto typed = [](const char* text) {
    return [text](host::HeadlessHost& h) { h.Type(text); };
  };
  using svc::keys::kDown, svc::keys::kEnd, svc::keys::kEnter, svc::keys::kEsc, svc::keys::kTab,
      svc::keys::kShiftTab, svc::keys::kRight, svc::keys::kUp;
  struct Case {
    const char* name;
    std::function<void(host::HeadlessHost&)> script;
    int16_t answer;
    Marks marks;
    int16_t exitKey;
  };
  const Marks given{0, -1, 0, 0, 0};
  // The bar starts on entry 1. "a" therefore passes over Apple and stops at Avocado, so Space sets
  // index 2. "d" finds nothing, the bar stays on Apple, and Space sets index 0. The exit key is
  // the character that ended the dialog, whatever the answer: Enter on Cancel gives answer 0 with
  // 13, Space on OK gives 1 with 32.
  const Case cases[] = {
      {"Enter keeps the marks", key(kEnter), 1, given, 13},
      {"Space marks the current entry", then({space, key(kEnter)}), 1, {-1, -1, 0, 0, 0}, 13},
      {"Space twice", then({space, space, key(kEnter)}), 1, given, 13},
      {"Down, Space clears", then({key(kDown), space, key(kEnter)}), 1, {0, 0, 0, 0, 0}, 13},
      {"End, Space", then({key(kEnd), space, key(kEnter)}), 1, {0, -1, 0, 0, -1}, 13},
      {"Up wraps to the end", then({key(kUp), space, key(kEnter)}), 1, {0, -1, 0, 0, -1}, 13},
      {"a letter finds the next entry",
       then({typed("a"), space, key(kEnter)}),
       1,
       {0, -1, -1, 0, 0},
       13},
      {"C brings Cherry onto the rows",
       then({typed("c"), space, key(kEnter)}),
       1,
       {0, -1, 0, -1, 0},
       13},
      {"d does not find date", then({typed("d"), space, key(kEnter)}), 1, {-1, -1, 0, 0, 0}, 13},
      {"Esc cancels and keeps the caller's marks", then({space, key(kEsc)}), 0, given, 27},
      {"Tab, Enter on OK", then({space, key(kTab), key(kEnter)}), 1, {-1, -1, 0, 0, 0}, 13},
      {"Tab, Space on OK", then({key(kTab), space}), 1, given, 32},
      {"Tab twice, Enter on Cancel", then({space, key(kTab), key(kTab), key(kEnter)}), 0, given,
       13},
      {"Tab, Right, Enter on Cancel", then({key(kTab), key(kRight), key(kEnter)}), 0, given, 13},
      {"Shift-Tab, Enter on Cancel", then({key(kShiftTab), key(kEnter)}), 0, given, 13},
      {"round to the list: Space marks again",
       then({key(kTab), key(kTab), key(kTab), space, key(kEnter)}),
       1,
       {-1, -1, 0, 0, 0},
       13},
      {"Esc on a button", then({key(kTab), key(kEsc)}), 0, given, 27},
  };
  for (const Case& c : cases) {
    MarkArgs a;
    c.script(Then());
    EXPECT_EQ(Check(a), c.answer) << c.name;
    EXPECT_EQ(a.marks, c.marks) << c.name;
    EXPECT_EQ(a.exitKey, c.exitKey) << c.name;
  }
  // Notes add up over the whole loop, so this covers every case, including the "d" that finds no
  // entry.
  EXPECT_TRUE(host_.Notes().empty()) << "no key beeped";
}

TEST_F(CheckListTest, OtherKeysBeep) {
  MarkArgs a;
  Then().Type("+");
  // One beep is three notes. The count runs on, so the second beep brings it to 6, which also
  // shows that Tab itself made no sound.
  Then().Check([&] { EXPECT_EQ(host_.Notes().size(), 3u) << "in the list"; });
  Then().Key(9, pc::scan::kTab).Type("x");
  Then().Check([&] { EXPECT_EQ(host_.Notes().size(), 6u) << "on a button"; });
  host_.Key(27, pc::scan::kEsc);
  EXPECT_EQ(Check(a), 0);
}

TEST_F(CheckListTest, TheMouseMarksEntriesAndPressesButtons) {
  struct Case {
    const char* name;
    std::function<void(host::HeadlessHost&)> script;
    int16_t answer;
    Marks marks;
    int16_t exitKey = 0;
  };
  // Row 7 holds the third entry, so a click there sets index 2. Clicks at row 10 hit OK at column
  // 14 and Cancel at column 25. The right click lies outside the box and still cancels. Answers
  // given by a click leave 0 as the exit key, the default of this table.
  const Case cases[] = {
      {"a click on an entry marks it, OK answers",
       [](host::HeadlessHost& h) { h.Click(7, 15).UntilWaiting().Click(10, 14); },
       1,
       {0, -1, -1, 0, 0}},
      {"an entry held a second is marked once",
       [](host::HeadlessHost& h) {
         h.MouseTo(5, 15).MouseDown(0).Wait(milliseconds(1000)).MouseUp(0);
         h.UntilWaiting().Key(13, pc::scan::kEnter);
       },
       1,
       {-1, -1, 0, 0, 0},
       13},
      {"Cancel",
       [](host::HeadlessHost& h) { h.Click(7, 15).UntilWaiting().Click(10, 25); },
       0,
       {0, -1, 0, 0, 0}},
      {"a right click cancels",
       [](host::HeadlessHost& h) { h.Click(20, 70, 1); },
       0,
       {0, -1, 0, 0, 0}},
      {"a click on the frame does nothing",
       [](host::HeadlessHost& h) { h.Click(6, 9).UntilWaiting().Key(13, pc::scan::kEnter); },
       1,
       {0, -1, 0, 0, 0},
       13},
  };
  for (const Case& c : cases) {
    MarkArgs a;
    c.script(Then());
    EXPECT_EQ(Check(a), c.answer) << c.name;
    EXPECT_EQ(a.marks, c.marks) << c.name;
    EXPECT_EQ(a.exitKey, c.exitKey) << c.name;
    // Fails if the dialog was answered before the script had run to its end.
    EXPECT_TRUE(host_.ScriptDone()) << c.name;
  }
}

TEST_F(CheckListTest, AHeldArrowScrollsOncePerLook) {
  // Looks at a held button come at the press, 400 ms later and then every 50 ms: holding the
  // down arrow for a second moves 13 entries.
  MarkArgs a;
  a.items.clear();
  for (int i = 1; i <= 40; ++i) a.items.push_back("Item " + std::to_string(i));
  a.n = 40;
  // An empty list of marks is valid input: missing marks count as unmarked, and the call gives
  // back one for each of the 40 entries.
  a.marks = {};
  // Row 7, column 31 is the down arrow. The looks fall at 0 ms and at 400, 450 and so on to 950
  // ms, which is 1 + 12 = 13 moves, from Item 1 to Item 14.
  Then().MouseTo(7, 31).MouseDown(0).Wait(milliseconds(1000)).MouseUp(0);
  Then().Check([&] { EXPECT_EQ(BarText(a), "[ ] Item 14        "); });
  Then().Type(" ").Key(13, pc::scan::kEnter);
  EXPECT_EQ(Check(a), 1);
  Marks expected(40, 0);
  // Item 14 sits at index 13.
  expected[13] = -1;
  EXPECT_EQ(a.marks, expected);
}

TEST_F(CheckListTest, WithoutAMouseNoScrollBar) {
  MarkArgs a;
  a.mouse = 0;
  host_.Type(" ").Key(13, pc::scan::kEnter);
  EXPECT_EQ(Check(a), 1);
  // Five entries do not fit on three rows, yet column 31 shows the plain frame, since the scroll
  // bar depends on the mouse argument.
  EXPECT_EQ(Picture(5, 31, 7, 31), "│\n│\n│");
  EXPECT_EQ(a.marks, (Marks{-1, -1, 0, 0, 0}));
}

TEST_F(CheckListTest, ARadioListMovesItsOneMark) {
  struct Case {
    const char* name;
    int16_t chosen;
    const char* keys;  // typed; "\r" answers
    int16_t answer, result;
  };
  // The bar starts on entry 1 even when entry 2 is marked, so Space alone gives 1. An opening mark
  // of 9 in a list of five is written back as 0 on Enter, whereas Esc leaves the caller's number
  // untouched even after Space.
  const Case cases[] = {
      {"Enter keeps the given mark", 2, "\r", 1, 2},
      {"Space moves it", 2, " \r", 1, 1},
      {"c, Space", 2, "c \r", 1, 4},
      {"no mark given: none", 0, "\r", 1, 0},
      {"a mark past the end marks none", 9, "\r", 1, 0},
      {"Esc leaves the caller's value", 2, " \x1B", 0, 2},
  };
  for (const Case& c : cases) {
    MarkArgs a;
    a.chosen = c.chosen;
    Then().Type(c.keys);
    EXPECT_EQ(Radio(a), c.answer) << c.name;
    EXPECT_EQ(a.chosen, c.result) << c.name;
  }
  MarkArgs a;
  Then().Type(" ");
  Then().Check([&] {
    EXPECT_EQ(Picture(5, 11, 7, 14), "(•) \n( ) \n( ) ") << "the mark moved to the first row";
  });
  host_.Key(27, pc::scan::kEsc);
  Radio(a);
}

}  // namespace
}  // namespace txw
