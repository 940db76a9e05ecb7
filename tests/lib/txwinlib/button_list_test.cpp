#include "lib/txwinlib/button_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/keyboard/keyboard.h"
#include "platform/toolkit/screen_ops.h"
#include "tests/lib/txwinlib/dialog_fixture.h"

namespace txw {
namespace {

using Marks = std::vector<int16_t>;
using Script = std::function<void(host::HeadlessHost&)>;

// A menu of five entries on rows 5 to 7 from column 10, 19 columns wide, so the box spans rows 4
// to 12 and columns 9 to 31 (the frame and the scroll bar in column 31), with the buttons on
// rows 9 to 11: OK at columns 10 to 19, Cancel at 21 to 30.
struct ListArgs {
  std::vector<std::string> items{"a  Apple", "b  Banana", "A  Avocado", "c  Cherry", "d  Date"};
  Marks marks{0, -1, 0, 0, 0};
  ButtonListRules rules;
  int16_t fore = 0, back = 7, frame = 0, effect = 0, shadow = -1;
  std::string title;
  int16_t mouse = 1;
  int16_t current = -1, exitKey = -1;
};

class ButtonListTest : public txwtest::DialogTest {
 protected:
  int16_t Ask(ListArgs& a) {
    return ButtonList(a.items, 5, a.marks, 5, 7, 10, 19, a.fore, a.back, 15, 1, a.frame, a.effect,
                      a.shadow, a.title, a.mouse, a.rules, a.current, a.exitKey);
  }
  // Whether the label of the button at (row, column) shows in reverse colours.
  bool Focused(int row, int column) const {
    return Attr(row + 1, column + 3) == tk::MakeAttr(7, 0);
  }
};

TEST_F(ButtonListTest, AMenuShowsItsEntriesWithoutMarksAboveTheButtons) {
  ListArgs a;
  a.rules.tabs = ListTabs::kButtonsOnly;
  host_.UntilWaiting()
      .Check([&] {
        EXPECT_EQ(Picture(4, 9, 12, 31),
                  "┌─────────────────────┐\n"
                  "│ a  Apple            ▲\n"
                  "│ b  Banana           █\n"
                  "│ A  Avocado          ▼\n"
                  "│                     │\n"
                  "│┌────────┐ ┌────────┐│\n"
                  "││   OK   │ │ Cancel ││\n"
                  "│└────────┘ └────────┘│\n"
                  "└─────────────────────┘");
        EXPECT_EQ(Attr(5, 30), tk::MakeAttr(15, 1)) << "the bar on the first entry";
        EXPECT_TRUE(Focused(9, 10)) << "OK has the focus while the list keeps its keys";
        EXPECT_FALSE(Focused(9, 21));
      })
      .Key(9)
      .UntilWaiting()
      .Check([&] {
        EXPECT_FALSE(Focused(9, 10));
        EXPECT_TRUE(Focused(9, 21)) << "Tab went to Cancel";
        EXPECT_EQ(Attr(5, 30), tk::MakeAttr(15, 1)) << "and the bar stayed";
      })
      .Key(27, pc::scan::kEsc);
  EXPECT_EQ(Ask(a), 0);
  EXPECT_EQ(a.marks, (Marks{0, -1, 0, 0, 0})) << "a menu leaves the marks alone";
}

TEST_F(ButtonListTest, WhereTabGoesDecidesWhatTheKeysAnswer) {
  const auto key = [](uint8_t character, uint8_t scan = 0) {
    return [=](host::HeadlessHost& h) { h.Key(character, scan); };
  };
  const auto ext = [](uint8_t scan) { return [=](host::HeadlessHost& h) { h.ExtendedKey(scan); }; };
  const auto typed = [](const char* text) {
    return [text](host::HeadlessHost& h) { h.Type(text); };
  };
  const auto then = [](std::vector<Script> steps) {
    return [steps](host::HeadlessHost& h) {
      for (const auto& step : steps) step(h);
    };
  };
  const Script enter = key(13), tab = key(9), esc = key(27, pc::scan::kEsc);
  constexpr ListTabs kRound = ListTabs::kRound, kButtons = ListTabs::kButtonsOnly;
  const struct {
    const char* name;
    ListTabs tabs;
    bool oneButton;
    Script script;
    int16_t answer, current, exitKey;
  } cases[] = {
      {"round: Enter on the list answers OK", kRound, false, then({ext(pc::scan::kDown), enter}), 1,
       2, 13},
      {"round: Tab, Enter on OK", kRound, false, then({tab, enter}), 1, 1, 13},
      {"round: Tab twice, Enter on Cancel", kRound, false, then({tab, tab, enter}), 0, 1, 13},
      {"round: Space on the list of a menu does nothing", kRound, false, then({typed(" "), enter}),
       1, 1, 13},
      {"round: the list's keys wait for its focus", kRound, false,
       then({tab, ext(pc::scan::kDown), ext(pc::scan::kTab), enter}), 1, 1, 13},
      {"round: one button, Tab goes back to the list", kRound, true,
       then({tab, tab, ext(pc::scan::kDown), enter}), 1, 2, 13},
      {"buttons: Enter answers OK", kButtons, false, enter, 1, 1, 13},
      {"buttons: the list moves while Cancel has the focus", kButtons, false,
       then({tab, ext(pc::scan::kDown), enter}), 0, 2, 13},
      {"buttons: Tab goes back to OK", kButtons, false, then({tab, tab, enter}), 1, 1, 13},
      {"buttons: Right and Left", kButtons, false, then({ext(pc::scan::kRight), enter}), 0, 1, 13},
      {"buttons: Space answers as Enter", kButtons, false, then({ext(pc::scan::kEnd), typed(" ")}),
       1, 5, 32},
      {"buttons: one button keeps the focus", kButtons, true, then({tab, enter}), 1, 1, 13},
      {"Esc answers Cancel", kButtons, false, esc, 0, 1, 27},
      {"a letter finds the next entry", kRound, false, then({typed("a"), enter}), 1, 3, 13},
      {"Up on the first entry goes round to the last", kRound, false,
       then({ext(pc::scan::kUp), enter}), 1, 5, 13},
      {"a click on an entry makes it current", kButtons, false,
       [](auto& h) { h.UntilWaiting().Click(7, 15).UntilWaiting().Key(13); }, 1, 3, 13},
      {"a click on OK", kRound, false,
       [](auto& h) { h.ExtendedKey(pc::scan::kDown).UntilWaiting().Click(10, 14); }, 1, 2, 0},
      {"a click on Cancel", kButtons, false, [](auto& h) { h.Click(10, 25); }, 0, 1, 0},
      {"a right click", kButtons, false, [](auto& h) { h.Click(3, 3, 1); }, 0, 1, 0},
  };
  for (const auto& c : cases) {
    ListArgs a;
    a.rules.tabs = c.tabs;
    if (c.oneButton) a.rules.cancelLabel.clear();
    host_.UntilWaiting();
    c.script(host_);
    EXPECT_EQ(Ask(a), c.answer) << c.name;
    EXPECT_EQ(a.current, c.current) << c.name;
    EXPECT_EQ(a.exitKey, c.exitKey) << c.name;
    EXPECT_TRUE(host_.ScriptDone()) << c.name;
  }
}

TEST_F(ButtonListTest, WithoutWrapTheEndsStay) {
  const struct {
    const char* name;
    Script script;
    int16_t current;
  } cases[] = {
      {"Up on the first", [](auto& h) { h.ExtendedKey(pc::scan::kUp); }, 1},
      {"Down on the last",
       [](auto& h) { h.ExtendedKey(pc::scan::kEnd).ExtendedKey(pc::scan::kDown); }, 5},
      {"the up arrow on the first", [](auto& h) { h.Click(5, 31); }, 1},
      {"Down still moves", [](auto& h) { h.ExtendedKey(pc::scan::kDown); }, 2},
  };
  for (const auto& c : cases) {
    ListArgs a;
    a.rules.wrap = false;
    host_.UntilWaiting();
    c.script(host_);
    host_.UntilWaiting().Key(13);
    EXPECT_EQ(Ask(a), 1) << c.name;
    EXPECT_EQ(a.current, c.current) << c.name;
  }
}

TEST_F(ButtonListTest, TheLetterSearchComparesCaseAsTheRulesSay) {
  const struct {
    LetterCase letterCase;
    const char* typed;
    int16_t current;
  } cases[] = {
      {LetterCase::kAsStored, "a", 3},  // only "A  Avocado" starts with the key's upper case
      {LetterCase::kAsStored, "d", 1}, {LetterCase::kAnyCase, "a", 3},
      {LetterCase::kAnyCase, "aa", 1}, {LetterCase::kAnyCase, "d", 5},
  };
  for (const auto& c : cases) {
    ListArgs a;
    a.rules.letterCase = c.letterCase;
    host_.UntilWaiting().Type(c.typed).Key(13);
    EXPECT_EQ(Ask(a), 1);
    EXPECT_EQ(a.current, c.current) << c.typed;
  }
}

TEST_F(ButtonListTest, MarksTurnOverWhileAButtonHasTheFocusWhenTheListKeepsItsKeys) {
  ListArgs a;
  a.rules.marks = MarkRule::kCheck;
  a.rules.tabs = ListTabs::kButtonsOnly;
  // The mark column makes the rows four columns wider: the right frame in column 35.
  host_.UntilWaiting()
      .Key(9)
      .Type(" ")
      .ExtendedKey(pc::scan::kDown)
      .Type(" ")
      .UntilWaiting()
      .Check([&] { EXPECT_EQ(RowText(5, 10, 35), " [√] a  Apple            ▲"); })
      .Key(9)
      .Key(13);
  EXPECT_EQ(Ask(a), 1);
  EXPECT_EQ(a.marks, (Marks{-1, 0, 0, 0, 0}));
  EXPECT_EQ(a.current, 2);
}

// With Extra and Help a check list 37 columns wide (41 with its marks) holds the row of four:
// the right frame in column 53, the buttons on rows 9 to 11 at columns 10, 21, 32 and 43.
TEST_F(ButtonListTest, ExtraAndHelpStandInTheRowAndKeepTheMarks) {
  const struct {
    const char* name;
    ListTabs tabs;
    Script script;
    int16_t answer;
    Marks marks;
    int16_t focus = 0;  // the rules' first focus
  } cases[] = {
      {"Tab round: the list, OK, then Extra",
       ListTabs::kRound,
       [](auto& h) { h.Type(" ").Key(9).Key(9).Key(13); },
       kExtraAnswer,
       {-1, -1, 0, 0, 0}},
      {"Tab between the buttons: Extra first",
       ListTabs::kButtonsOnly,
       [](auto& h) { h.Type(" ").Key(9).Key(13); },
       kExtraAnswer,
       {-1, -1, 0, 0, 0}},
      {"Cancel after Extra keeps the caller's marks",
       ListTabs::kButtonsOnly,
       [](auto& h) { h.Type(" ").Key(9).Key(9).Key(13); },
       0,
       {0, -1, 0, 0, 0}},
      {"Left from OK to Help",
       ListTabs::kButtonsOnly,
       [](auto& h) { h.ExtendedKey(pc::scan::kLeft).Key(13); },
       kHelpAnswer,
       {0, -1, 0, 0, 0}},
      {"a click on Help",
       ListTabs::kRound,
       [](auto& h) { h.Click(10, 47); },
       kHelpAnswer,
       {0, -1, 0, 0, 0}},
      {"a click on Extra",
       ListTabs::kButtonsOnly,
       [](auto& h) { h.Click(10, 25); },
       kExtraAnswer,
       {0, -1, 0, 0, 0}},
      {"Enter on the list is OK",
       ListTabs::kRound,
       [](auto& h) { h.Key(13); },
       1,
       {0, -1, 0, 0, 0}},
      {"Enter on the button the rules start on",
       ListTabs::kButtonsOnly,
       [](auto& h) { h.Key(13); },
       0,
       {0, -1, 0, 0, 0},
       2},
  };
  for (const auto& c : cases) {
    ListArgs a;
    a.rules.marks = MarkRule::kCheck;
    a.rules.tabs = c.tabs;
    a.rules.extraLabel = "Extra";
    a.rules.helpLabel = "Help";
    a.rules.focus = c.focus;
    host_.UntilWaiting().Check([&] {
      EXPECT_EQ(RowText(10, 9, 53), "││   OK   │ │  Extra │ │ Cancel │ │  Help  ││") << c.name;
    });
    host_.UntilWaiting();
    c.script(host_);
    EXPECT_EQ(ButtonList(a.items, 5, a.marks, 5, 7, 10, 37, a.fore, a.back, 15, 1, a.frame,
                         a.effect, a.shadow, a.title, a.mouse, a.rules, a.current, a.exitKey),
              c.answer)
        << c.name;
    EXPECT_EQ(a.marks, c.marks) << c.name;
  }
}

}  // namespace
}  // namespace txw
