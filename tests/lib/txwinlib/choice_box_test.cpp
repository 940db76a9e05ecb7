/*
 * These tests cover the message box with one or two buttons, the box with a whole row of buttons,
 * and the function that moves the focus along such a row. Each fixture's Ask fixes the box and the
 * colours and leaves open what the cases vary. The script is queued on host_ before Ask, because
 * the box blocks until it is answered. The two boxes number their answers differently, which
 * matters when cases are carried from one table to the other.
 */
#include "lib/txwinlib/choice_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lib/txwinlib/answer_button_row.h"
#include "platform/keyboard/keyboard.h"
#include "platform/services/key.h"
#include "tests/lib/txwinlib/dialog_fixture.h"

namespace txw {
namespace {

class ChoiceBoxTest : public txwtest::DialogTest {
 protected:
  // A box from column 10, row 5 to column 40, row 12: the buttons on rows 9 to 11, at columns
  // 12 to 21 and 23 to 32.
  int16_t Ask(const std::string& first, const std::string& second, int16_t focus,
              int16_t& exitKey) {
    std::vector<std::string> lines{"Go on?"};
    int16_t fore = 0, back = 7, frame = 0, shadow = -1, effect = 0;
    std::string title;
    // The answer is 1 for the first button and 0 for the second, while focus counts from 0: Enter
    // with focus 1 returns 0. An empty second label gives a box with one button.
    return ChoiceBox(10, 5, 40, 12, lines, 1, 0, fore, back, frame, shadow, effect, title, first,
                     second, focus, 1, 0, 0, exitKey);
  }
};

TEST_F(ChoiceBoxTest, ShowsTheLabelsWithTheFocusInReverse) {
  host_.UntilWaiting()
      .Check([&] {
        // A label is centred in 8 cells and an odd spare blank goes to its left: "Yes" leaves 5
        // blanks, 3 before it and 2 after.
        EXPECT_EQ(Picture(5, 10, 12, 40),
                  "┌─────────────────────────────┐\n"
                  "│                             │\n"
                  "│  Go on?                     │\n"
                  "│                             │\n"
                  "│ ┌────────┐ ┌────────┐       │\n"
                  "│ │   Yes  │ │   No   │       │\n"
                  "│ └────────┘ └────────┘       │\n"
                  "└─────────────────────────────┘");
        // Columns 16 and 27 are the first letters of the labels. 0x70 is colour 0 on 7, as passed
        // by Ask, and 0x07 is the same pair reversed.
        EXPECT_EQ(Attr(10, 16), 0x70) << "the first has no focus";
        EXPECT_EQ(Attr(10, 27), 0x07) << "the second has it";
      })
      .Key(13);
  int16_t exitKey = 0;
  EXPECT_EQ(Ask("Yes", "No", 1, exitKey), 0);
}

TEST_F(ChoiceBoxTest, KeysAndTheMouseAnswer) {
  using Script = std::function<void(host::HeadlessHost&)>;
  // The exit key is the character as typed, so "n" gives 'n' although the label has a capital, and
  // a click gives 0. Shift-Tab is sent as an extended key with Tab's scan code. Esc answers the
  // second button, or the first when it is the only one, which turns the answer from 0 into 1.
  const struct {
    const char* name;
    std::string second;
    int16_t focus;
    Script script;
    int16_t answer, exitKey;
  } cases[] = {
      {"Enter on the first", "No", 0, [](auto& h) { h.Key(13); }, 1, 13},
      {"Tab, then Space", "No", 0, [](auto& h) { h.Key(9).Key(' '); }, 0, 32},
      {"Right and Left come back", "No", 0,
       [](auto& h) { h.ExtendedKey(pc::scan::kRight).ExtendedKey(pc::scan::kLeft).Key(13); }, 1,
       13},
      {"Shift-Tab from the second", "No", 1, [](auto& h) { h.ExtendedKey(pc::scan::kTab).Key(13); },
       1, 13},
      {"a label's letter, either case", "No", 0, [](auto& h) { h.Type("n"); }, 0, 'n'},
      {"other keys are ignored", "No", 0, [](auto& h) { h.Type("x").Key(13); }, 1, 13},
      {"Esc answers the second", "No", 0, [](auto& h) { h.Key(27, pc::scan::kEsc); }, 0, 27},
      {"Esc with one button answers it", "", 0, [](auto& h) { h.Key(27, pc::scan::kEsc); }, 1, 27},
      {"Tab keeps one button", "", 0, [](auto& h) { h.Key(9).Key(13); }, 1, 13},
      {"a click on the second", "No", 0, [](auto& h) { h.Click(10, 25); }, 0, 0},
      {"a right click", "No", 0, [](auto& h) { h.Click(3, 3, 1); }, 0, 0},
  };
  for (const auto& c : cases) {
    host_.UntilWaiting();
    c.script(host_);
    // Starting from -1 shows that the mouse cases really store 0.
    int16_t exitKey = -1;
    EXPECT_EQ(Ask("Yes", c.second, c.focus, exitKey), c.answer) << c.name;
    EXPECT_EQ(exitKey, c.exitKey) << c.name;
    EXPECT_TRUE(host_.ScriptDone()) << c.name;
  }
}

// A row of four buttons in a box from column 5, row 5 to column 55, row 12: the buttons on rows
// 9 to 11 at columns 7, 18, 29 and 40.
class ButtonRowBoxTest : public txwtest::DialogTest {
 protected:
  int16_t Ask(int16_t focus, int16_t& exitKey) {
    std::vector<std::string> lines{"Go on?"};
    int16_t fore = 0, back = 7, frame = 0, shadow = -1, effect = 0;
    std::string title;
    // The answer is the index of the button in labels_, counted from 0. The 2 after focus names
    // the cancel button, "No", which Esc and a right click answer wherever the focus is.
    return ButtonRowBox(5, 5, 55, 12, lines, 1, 0, fore, back, frame, shadow, effect, title,
                        labels_, focus, 2, 1, 0, 0, exitKey);
  }
  // The order fixes the expected answers, and the first letters differ so that each letter picks
  // exactly one button.
  const std::vector<std::string> labels_{"Yes", "Extra", "No", "Help"};
};

TEST_F(ButtonRowBoxTest, ShowsEveryButtonInARow) {
  host_.UntilWaiting()
      .Check([&] {
        EXPECT_EQ(Picture(9, 5, 11, 55),
                  "│ ┌────────┐ ┌────────┐ ┌────────┐ ┌────────┐     │\n"
                  "│ │   Yes  │ │  Extra │ │   No   │ │  Help  │     │\n"
                  "│ └────────┘ └────────┘ └────────┘ └────────┘     │");
        // Column 43 is the H of "Help": the button starts at 40, followed by two blanks.
        EXPECT_EQ(Attr(10, 43), 0x07) << "the fourth has the focus";
        EXPECT_EQ(Attr(10, 11), 0x70);
      })
      .Key(13);
  int16_t exitKey = 0;
  EXPECT_EQ(Ask(3, exitKey), 3);
}

TEST_F(ButtonRowBoxTest, KeysAndTheMouseReachEveryButton) {
  using Script = std::function<void(host::HeadlessHost&)>;
  // A button's border belongs to it: the fourth covers columns 40 to 49 and rows 9 to 11, so a
  // click at (11, 49) hits its corner. Column 28 is the gap between the second, which ends at 27,
  // and the third, which starts at 29.
  const struct {
    const char* name;
    Script script;
    int16_t answer, exitKey;
  } cases[] = {
      {"Enter on the first", [](auto& h) { h.Key(13); }, 0, 13},
      {"Tab twice", [](auto& h) { h.Key(9).Key(9).Key(13); }, 2, 13},
      {"Right round the row",
       [](auto& h) {
         // Five steps from button 0 in a row of four visit 1, 2, 3, 0 and 1, so the answer is 1.
         for (int i = 0; i < 5; ++i) h.ExtendedKey(pc::scan::kRight);
         h.Key(' ');
       },
       1, 32},
      {"Left from the first to the last", [](auto& h) { h.ExtendedKey(pc::scan::kLeft).Key(13); },
       3, 13},
      {"Shift-Tab", [](auto& h) { h.ExtendedKey(pc::scan::kTab).Key(13); }, 3, 13},
      {"letters", [](auto& h) { h.Type("h"); }, 3, 'h'},
      {"the extra button's letter", [](auto& h) { h.Type("E"); }, 1, 'E'},
      {"Esc answers the cancel button", [](auto& h) { h.Key(27, pc::scan::kEsc); }, 2, 27},
      {"a click on the third", [](auto& h) { h.Click(10, 31); }, 2, 0},
      {"a click on the fourth's edge", [](auto& h) { h.Click(11, 49); }, 3, 0},
      {"a click between buttons does nothing",
       [](auto& h) { h.Click(10, 28).UntilWaiting().Key(13); }, 0, 13},
      {"a right click", [](auto& h) { h.Click(3, 3, 1); }, 2, 0},
  };
  for (const auto& c : cases) {
    host_.UntilWaiting();
    c.script(host_);
    int16_t exitKey = -1;
    EXPECT_EQ(Ask(0, exitKey), c.answer) << c.name;
    EXPECT_EQ(exitKey, c.exitKey) << c.name;
    EXPECT_TRUE(host_.ScriptDone()) << c.name;
  }
}

// A focus of -1 stands for the content. With content, Tab from the last button goes to -1; without
// it, straight to 0. Right and Left go round the buttons only, so 3 goes to 0 even with content,
// and -1 stays put. A single button without content keeps the focus, and so does any other key.
TEST(NextRowFocusTest, GoesRoundTheContentAndTheButtons) {
  const int16_t tab = svc::keys::kTab.Code(), back = svc::keys::kShiftTab.Code();
  const int16_t left = svc::keys::kLeft.Code(), right = svc::keys::kRight.Code();
  const struct {
    int focus;
    int16_t key;
    int count;
    bool content;
    int next;
  } cases[] = {
      {-1, tab, 4, true, 0},   {3, tab, 4, true, -1}, {-1, back, 4, true, 3},
      {0, back, 4, true, -1},  {3, tab, 4, false, 0}, {0, back, 4, false, 3},
      {3, right, 4, true, 0},  {0, left, 4, true, 3}, {-1, right, 4, true, -1},
      {-1, left, 3, true, -1}, {0, tab, 1, false, 0}, {0, right, 1, true, 0},
      {0, tab, 1, true, -1},   {2, 'x', 4, true, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NextRowFocus(c.focus, c.key, c.count, c.content), c.next)
        << c.focus << " key " << c.key << " of " << c.count << (c.content ? " with" : " without")
        << " content";
  }
}

}  // namespace
}  // namespace txw
