/*
 * Plays keys and clicks into the one-line input dialog and checks the picture, the answer, the key
 * that ended it and the text. A script is queued on host_ first and runs while the box waits, so
 * what must be seen during the dialog is looked at from inside a Check. The focus goes round the
 * field and the buttons, and the field's cursor is visible only while the field has it. InputBox
 * and LabelledInputBox answer 1 for the first button and 0 for cancelling; InputRowBox answers
 * with the button's index.
 */
#include "lib/txwinlib/input_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lib/txwinlib/line_field.h"
#include "platform/keyboard/keyboard.h"
#include "platform/toolkit/screen_ops.h"
#include "tests/lib/txwinlib/dialog_fixture.h"

namespace txw {
namespace {

// The box from column 10, row 5 to column 40, row 14: the field on row 9 in columns 13 to 37,
// "OK" on rows 11 to 13 in columns 12 to 21 and "Cancel" in columns 23 to 32.
struct InputArgs : txwtest::DialogArgs {
  InputArgs() { lines = {"Your name:"}; }
  std::string text;
  int16_t maxLength = 40, password = kFieldPlain;
};

class InputBoxTest : public txwtest::DialogTest {
 protected:
  // a.text is the text shown at the start and holds the typed text afterwards, also when the
  // answer is 0.
  int16_t Ask(InputArgs& a, int16_t& exitKey) {
    return InputBox(a.left, a.top, a.right, a.bottom, a.lines, a.count, a.justify, a.fore, a.back,
                    a.frame, a.shadow, a.effect, a.title, a.text, a.maxLength, a.password, a.mouse,
                    a.btnStyle, a.btnLook, exitKey);
  }
  // Whether the button at (11, column)'s label is in reverse colours: it has the focus.
  bool Focused(int column) const { return Attr(12, column + 4) == tk::MakeAttr(7, 0); }
};

TEST_F(InputBoxTest, DrawsTheMessageTheFieldAndTheButtons) {
  InputArgs a;
  a.text = "Ann";
  host_.UntilWaiting().Check([&] {
    EXPECT_EQ(Picture(5, 10, 14, 40),
              "┌─────────────────────────────┐\n"
              "│                             │\n"
              "│  Your name:                 │\n"
              "│                             │\n"
              "│  Ann                        │\n"
              "│                             │\n"
              "│ ┌────────┐ ┌────────┐       │\n"
              "│ │   OK   │ │ Cancel │       │\n"
              "│ └────────┘ └────────┘       │\n"
              "└─────────────────────────────┘");
    EXPECT_EQ(Attr(9, 13), tk::MakeAttr(7, 0)) << "the field in reverse colours";
    EXPECT_EQ(Attr(9, 37), tk::MakeAttr(7, 0)) << "to column right - 3";
    EXPECT_EQ(Attr(9, 38), tk::MakeAttr(0, 7));
    // The cursor starts after the text: column 13 and the three letters of "Ann".
    EXPECT_EQ(Machine().console().Cursor().column, 16);
    EXPECT_TRUE(Machine().console().Cursor().visible);
    // The box opens with the focus on the field, so neither label is in reverse.
    EXPECT_FALSE(Focused(12));
    EXPECT_FALSE(Focused(23));
    EXPECT_EQ(ButtonLook(11, 12, 7), "raised");
  });
  host_.Key(13);
  int16_t exitKey = -1;
  EXPECT_EQ(Ask(a, exitKey), 1);
}

// Esc after typing gives the answer 0 but leaves "Bob" in the caller's text. On a button Space and
// Enter both press it, and exitKey tells which of them it was; letters typed there do not reach
// the field.
TEST_F(InputBoxTest, AnswersByKeys) {
  struct Case {
    const char* name;
    std::function<void(host::HeadlessHost&)> keys;
    int16_t answer, exitKey;
    const char* text;
  };
  // The return type has to be written out: a lambda without it would return the host by value, and
  // tab(tab(h)) would then not work on the one host.
  const auto tab = [](host::HeadlessHost& h) -> host::HeadlessHost& { return h.Key(9); };
  const Case cases[] = {
      {"Enter in the field", [](auto& h) { h.Type("Bob").Key(13); }, 1, 13, "Bob"},
      {"Esc in the field", [](auto& h) { h.Type("Bob").Key(27); }, 0, 27, "Bob"},
      {"Tab to OK and Enter", [&](auto& h) { tab(h).Key(13); }, 1, 13, ""},
      {"Tab twice to Cancel and Enter", [&](auto& h) { tab(tab(h)).Key(13); }, 0, 13, ""},
      {"Space presses the button", [&](auto& h) { tab(tab(h)).Key(' '); }, 0, 32, ""},
      {"Right goes from OK to Cancel", [&](auto& h) { tab(h).ExtendedKey(77).Key(13); }, 0, 13, ""},
      {"Shift-Tab goes round to Cancel", [](auto& h) { h.ExtendedKey(pc::scan::kTab).Key(13); }, 0,
       13, ""},
      {"Tab three times back to the field", [&](auto& h) { tab(tab(tab(h))).Type("x").Key(13); }, 1,
       13, "x"},
      {"Esc on a button", [&](auto& h) { tab(h).Key(27); }, 0, 27, ""},
      {"letters on a button are not typed", [&](auto& h) { tab(h).Type("q").Key(13); }, 1, 13, ""},
  };
  // Every case runs without a mouse and with one, as the keys have to answer alike in both.
  for (const int16_t mouse : {int16_t{0}, int16_t{1}}) {
    for (const Case& c : cases) {
      InputArgs a;
      a.mouse = mouse;
      c.keys(host_);
      int16_t exitKey = -1;
      EXPECT_EQ(Ask(a, exitKey), c.answer) << c.name << ", mouse " << mouse;
      EXPECT_EQ(exitKey, c.exitKey) << c.name;
      EXPECT_EQ(a.text, c.text) << c.name;
      // A key left unread would be the first one the next case's box gets.
      EXPECT_TRUE(host_.ScriptDone()) << c.name;
    }
  }
}

TEST_F(InputBoxTest, TheFocusShowsOnTheButtonsAndHidesTheCursor) {
  InputArgs a;
  std::vector<bool> seen;
  // Each look adds three values: the focus on OK, the focus on Cancel, and whether the cursor is
  // visible.
  const auto look = [&] {
    seen.push_back(Focused(12));
    seen.push_back(Focused(23));
    seen.push_back(Machine().console().Cursor().visible);
  };
  // The wait after each Tab makes sure the box has redrawn the buttons before they are looked at.
  host_.Key(9).UntilWaiting().Check(look).Key(9).UntilWaiting().Check(look);
  host_.Key(9).UntilWaiting().Check(look).Key(27);
  int16_t exitKey = 0;
  Ask(a, exitKey);
  // Read in threes, for the stops at OK, at Cancel and at the field again. In each three just one
  // value is true.
  EXPECT_EQ(seen, (std::vector<bool>{true, false, false, false, true, false, false, false, true}));
}

// Row 2, column 2 lies outside the box, so a right click cancels wherever the pointer is. The
// mouse leaves exitKey 0, and the typed "Al" is kept for each answer.
TEST_F(InputBoxTest, AnswersByTheMouse) {
  struct Case {
    const char* name;
    int row, column, button;
    int16_t answer;
  };
  const Case cases[] = {
      {"a click on OK", 12, 16, 0, 1},
      {"a click on Cancel", 12, 27, 0, 0},
      {"a right click anywhere", 2, 2, 1, 0},
  };
  for (const Case& c : cases) {
    InputArgs a;
    host_.Type("Al").UntilWaiting().Click(c.row, c.column, c.button);
    int16_t exitKey = -1;
    EXPECT_EQ(Ask(a, exitKey), c.answer) << c.name;
    EXPECT_EQ(exitKey, 0) << c.name;
    EXPECT_EQ(a.text, "Al") << c.name;
    // The button is drawn raised again by the time the box returns, also after the click that
    // pressed it.
    EXPECT_EQ(ButtonLook(11, 12, 7), "raised") << c.name;
  }
}

TEST_F(InputBoxTest, AClickOnTheFieldTakesTheFocusAndPlacesTheCursor) {
  InputArgs a;
  a.text = "abcd";
  // The first Tab takes the focus to OK, where a letter would be lost, so the "X" arrives only if
  // the click gave the focus back. Column 14 is the field's second cell, which puts the cursor
  // between "a" and "b".
  host_.UntilWaiting().Key(9).UntilWaiting().Click(9, 14).UntilWaiting().Type("X").Key(13);
  int16_t exitKey = 0;
  EXPECT_EQ(Ask(a, exitKey), 1);
  EXPECT_EQ(a.text, "aXbcd");
}

// Only the screen is cleared on leaving; a.text still holds "pw" for the caller.
TEST_F(InputBoxTest, APasswordShowsStarsOrNothingAndIsBlankedAfterwards) {
  for (const auto& [password, whileTyping] :
       {std::pair{kFieldStars, "**  "}, std::pair{kFieldHidden, "    "}}) {
    InputArgs a;
    a.password = password;
    std::string shown;
    // Copied while the box is open, because the field is blank after the call.
    host_.Type("pw").UntilWaiting().Check([&] { shown = RowText(9, 13, 16); }).Key(13);
    int16_t exitKey = 0;
    EXPECT_EQ(Ask(a, exitKey), 1) << password;
    EXPECT_EQ(a.text, "pw") << password;
    EXPECT_EQ(shown, whileTyping) << password;
    // All 25 cells of the field are compared, not just the two that held the password.
    EXPECT_EQ(RowText(9, 13, 37), std::string(25, ' ')) << password;
  }
}

TEST_F(InputBoxTest, LabelledButtonsAndAFieldWithOneButton) {
  InputArgs a;
  // Takes a by reference, so the text typed in one call is the starting text of the next.
  auto ask = [&](const std::string& ok, const std::string& cancel, int16_t& exitKey) {
    return LabelledInputBox(a.left, a.top, a.right, a.bottom, a.lines, a.count, a.justify, a.fore,
                            a.back, a.frame, a.shadow, a.effect, a.title, a.text, a.maxLength,
                            a.password, a.mouse, a.btnStyle, a.btnLook, ok, cancel, exitKey);
  };
  host_.UntilWaiting().Check([&] { EXPECT_EQ(RowText(12, 12, 32), "│   Ok   │ │  Quit  │"); });
  // The first Tab goes to "Ok" and the second to "Quit", which answers 0 like "Cancel".
  host_.Key(9).Key(9).Key(13);
  int16_t exitKey = 0;
  EXPECT_EQ(ask("Ok", "Quit", exitKey), 0);

  // Without a second button Tab goes round the field and the first only.
  host_.UntilWaiting().Check([&] { EXPECT_EQ(RowText(12, 12, 32), "│   OK   │           "); });
  // The second Tab is already back on the field, so "x" is typed there; the third goes to the
  // button for Enter.
  host_.Key(9).Key(9).Type("x").Key(9).Key(13);
  EXPECT_EQ(ask("OK", "", exitKey), 1);
  EXPECT_EQ(a.text, "x");
  // Shift-Tab from the field lands on the only button, and Right has no other to go to, so Enter
  // still answers 1.
  host_.UntilWaiting().ExtendedKey(pc::scan::kTab).ExtendedKey(pc::scan::kRight).Key(13);
  EXPECT_EQ(ask("OK", "", exitKey), 1);
  host_.UntilWaiting().Key(27, pc::scan::kEsc);
  // Cancelling by Esc still works without a button for it.
  EXPECT_EQ(ask("OK", "", exitKey), 0);
  EXPECT_EQ(exitKey, 27);
  EXPECT_TRUE(host_.ScriptDone());
}

// A row of four buttons under the field in a box from column 10 to 60: on rows 11 to 13 at
// columns 12, 23, 34 and 45.
TEST_F(InputBoxTest, ARowOfFourButtonsEachAnswering) {
  using Script = std::function<void(host::HeadlessHost&)>;
  // The answer is an index into this list, from 0.
  const std::vector<std::string> labels{"OK", "Extra", "Cancel", "Help"};
  const struct {
    const char* name;
    Script script;
    int16_t answer, exitKey;
    std::string text;
  } cases[] = {
      {"Enter in the field answers the first", [](auto& h) { h.Type("x\r"); }, 0, 13, "x"},
      {"Tab to the second", [](auto& h) { h.Key(9).Key(9).Key(13); }, 1, 13, ""},
      {"Shift-Tab to the last", [](auto& h) { h.ExtendedKey(pc::scan::kTab).Key(' '); }, 3, 32, ""},
      {"Right round the buttons",
       [](auto& h) {
         // Tab goes to "OK", and Right goes round the buttons without stopping at the field: six
         // steps from 0 over four buttons end on 2, "Cancel".
         h.Key(9);
         for (int i = 0; i < 6; ++i) h.ExtendedKey(pc::scan::kRight);
         h.Key(13);
       },
       2, 13, ""},
      {"Tab from the last goes back to the field",
       [](auto& h) { h.ExtendedKey(pc::scan::kTab).Key(9).Type("y").Key(13); }, 0, 13, "y"},
      {"a click on the fourth", [](auto& h) { h.Click(12, 48); }, 3, 0, ""},
      {"a click on the third", [](auto& h) { h.Click(13, 34); }, 2, 0, ""},
      {"Esc answers the cancel button", [](auto& h) { h.Key(27, pc::scan::kEsc); }, 2, 27, ""},
      {"a right press too", [](auto& h) { h.MouseTo(2, 2).MouseDown(1); }, 2, 0, ""},
  };
  for (const auto& c : cases) {
    InputArgs a;
    // The fourth button ends at column 54, so the box is widened to hold it.
    a.right = 60;
    host_.UntilWaiting().Check([&] {
      EXPECT_EQ(RowText(12, 12, 54), "│   OK   │ │  Extra │ │ Cancel │ │  Help  │") << c.name;
    });
    // The scripts start behind the wait for the check above, so their clicks come when the box is
    // ready. The click at row 13, column 34 hits the third button's lower left corner, which
    // counts as part of it. The right press has no release queued, as the press alone answers.
    c.script(host_);
    int16_t exitKey = -1;
    EXPECT_EQ(InputRowBox(a.left, a.top, a.right, a.bottom, a.lines, a.count, a.justify, a.fore,
                          a.back, a.frame, a.shadow, a.effect, a.title, a.text, a.maxLength,
                          a.password, a.mouse, a.btnStyle, a.btnLook, labels, 0, 2, exitKey),
              c.answer)
        << c.name;
    EXPECT_EQ(exitKey, c.exitKey) << c.name;
    EXPECT_EQ(a.text, c.text) << c.name;
    EXPECT_TRUE(host_.ScriptDone()) << c.name;
  }  // Enter in the field answers the button the caller names.
  InputArgs a;
  a.right = 60;
  host_.UntilWaiting().Key(13);
  int16_t exitKey = -1;
  // The first number after labels is now 1 instead of 0, so the same Enter in the field answers
  // "Extra". The second stays the button for Esc and a right press.
  EXPECT_EQ(InputRowBox(a.left, a.top, a.right, a.bottom, a.lines, a.count, a.justify, a.fore,
                        a.back, a.frame, a.shadow, a.effect, a.title, a.text, a.maxLength,
                        a.password, a.mouse, a.btnStyle, a.btnLook, labels, 1, 2, exitKey),
            1);
}

}  // namespace
}  // namespace txw
