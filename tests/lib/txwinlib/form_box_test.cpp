/*
 * Checks the dialog with several input fields, first the rule for moving the focus on its own and
 * then whole boxes played from a script. The focus is one number: the fields come first by their
 * index, read-only ones included, and the buttons follow. The scripts are queued on host_ before
 * the box is called and run while it waits; afterwards the texts are read back from the items
 * passed in. FormBox answers 1 for OK and 0 for Cancel, while FormRowBox answers with the button's
 * index and also tells the field that last had the focus.
 */
#include "lib/txwinlib/form_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lib/txwinlib/line_field.h"
#include "platform/keyboard/keyboard.h"
#include "platform/services/key.h"
#include "platform/toolkit/screen_ops.h"
#include "tests/lib/txwinlib/dialog_fixture.h"

namespace txw {
namespace {

namespace keys = svc::keys;

// One item for each flag, with its other members left at their defaults, as these cases vary
// nothing else.
std::vector<FormItem> Items(std::vector<bool> readOnly) {
  std::vector<FormItem> items(readOnly.size());
  for (std::size_t i = 0; i < items.size(); ++i) items[i].readOnly = readOnly[i];
  return items;
}

TEST(NextFormFocusTest, GoesRoundTheEditableFieldsAndTheButtons) {
  // Fields 0 and 2 editable, 1 read-only; 3 is OK and 4 Cancel.
  const std::vector<FormItem> items = Items({false, true, false});
  struct Case {
    const char* name;
    // The focus before, the key as a number that also covers keys without a character, and the
    // focus expected after.
    int16_t from, key, to;
  };
  // Up and Down move between fields but not between buttons; Left and Right do the reverse. A key
  // that does not move the focus gives back the number it was given.
  const Case cases[] = {
      {"Tab passes the read-only field by", 0, keys::kTab.Code(), 2},
      {"Tab from the last field to OK", 2, keys::kTab.Code(), 3},
      {"Tab from Cancel round to the first field", 4, keys::kTab.Code(), 0},
      {"Shift-Tab from the first field to Cancel", 0, keys::kShiftTab.Code(), 4},
      {"Shift-Tab passes the read-only field by", 2, keys::kShiftTab.Code(), 0},
      {"Down on a field as Tab", 0, keys::kDown.Code(), 2},
      {"Up on a field as Shift-Tab", 2, keys::kUp.Code(), 0},
      {"Down on a button stays", 3, keys::kDown.Code(), 3},
      {"Right from OK to Cancel", 3, keys::kRight.Code(), 4},
      {"Left from Cancel to OK", 4, keys::kLeft.Code(), 3},
      {"Left on a field is the field's", 2, keys::kLeft.Code(), 2},
      {"a letter keeps the focus", 3, 'x', 3},
  };
  for (const Case& c : cases) EXPECT_EQ(NextFormFocus(c.from, c.key, items), c.to) << c.name;
  // With no items the buttons begin at 0, so Tab from OK goes to Cancel, number 1.
  EXPECT_EQ(NextFormFocus(0, keys::kTab.Code(), {}), 1) << "no fields: the buttons only";
}

// The box from column 10, row 5 to column 40, row 15: the message on row 7, a read-only "Id"
// on row 8, "Name" and "City" on rows 9 and 10, labels at column 13 and fields from column 19,
// 16 wide; "OK" on rows 12 to 14 in columns 12 to 21 and "Cancel" in columns 23 to 32.
struct FormArgs : txwtest::DialogArgs {
  FormArgs() {
    lines = {"Your address:"};
    // The buttons take the three rows above the bottom frame line, so 15 puts them on rows 12 to
    // 14, with row 11 left blank under "City".
    bottom = 15;
    // Each entry has the label with its row and column, then the text with its row and column and
    // the field's width. The flag at the end makes "Id" read-only.
    items = {
        {"Id", 8, 13, "42", 8, 19, 16, 16, kFieldPlain, true},
        {"Name", 9, 13, "Ann", 9, 19, 16, 30, kFieldPlain, false},
        {"City", 10, 13, "", 10, 19, 16, 30, kFieldPlain, false},
    };
  }
  std::vector<FormItem> items;
};

class FormBoxTest : public txwtest::DialogTest {
 protected:
  // The box writes into a.items, so the typed texts can be read from a after the call, after
  // Cancel as well.
  int16_t Ask(FormArgs& a, int16_t& exitKey) {
    return FormBox(a.left, a.top, a.right, a.bottom, a.lines, a.count, a.justify, a.fore, a.back,
                   a.frame, a.shadow, a.effect, a.title, a.items, a.mouse, a.btnStyle, a.btnLook,
                   exitKey);
  }
  // Takes the read-only field along, so a case also shows that "42" was left as it was.
  std::vector<std::string> Texts(const FormArgs& a) {
    std::vector<std::string> texts;
    for (const FormItem& item : a.items) texts.push_back(item.text);
    return texts;
  }
};

TEST_F(FormBoxTest, DrawsTheLabelsTheFieldsAndTheButtons) {
  FormArgs a;
  host_.UntilWaiting().Check([&] {
    EXPECT_EQ(Picture(5, 10, 15, 40),
              "┌─────────────────────────────┐\n"
              "│                             │\n"
              "│  Your address:              │\n"
              "│  Id    42                   │\n"
              "│  Name  Ann                  │\n"
              "│  City                       │\n"
              "│                             │\n"
              "│ ┌────────┐ ┌────────┐       │\n"
              "│ │   OK   │ │ Cancel │       │\n"
              "│ └────────┘ └────────┘       │\n"
              "└─────────────────────────────┘");
    EXPECT_EQ(Attr(8, 19), tk::MakeAttr(0, 7)) << "the read-only field in the window's colours";
    // Column 34 is the last of the field's 16 cells from column 19; column 35 has the window's
    // colours again.
    EXPECT_EQ(Attr(9, 34), tk::MakeAttr(7, 0)) << "an editable one in reverse";
    EXPECT_EQ(Attr(9, 35), tk::MakeAttr(0, 7));
    EXPECT_EQ(Machine().console().Cursor().row, 9) << "the focus on the first editable field";
    // The cursor starts after the text: column 19 and the three letters of "Ann" give 22.
    EXPECT_EQ(Machine().console().Cursor().column, 22);
  });
  // The Esc only lets the box end; the answer is left to the cases below.
  host_.Key(27, pc::scan::kEsc);
  int16_t exitKey = 0;
  Ask(a, exitKey);
}

// The focus starts on "Name" with the cursor after "Ann", so a typed "e" makes "Anne". Two Tabs
// lead over "City" to OK and a third to Cancel. Cancel changes only the answer: what was typed
// stays in the items for the caller to drop.
TEST_F(FormBoxTest, AnswersWithEveryFieldsText) {
  using Keys = std::function<void(host::HeadlessHost&)>;
  using TextList = std::vector<std::string>;
  const struct {
    const char* name;
    Keys keys;
    int16_t answer, exitKey;
    TextList texts;
  } cases[] = {
      {"Enter in the first field",
       [](auto& h) { h.UntilWaiting().Type("e\r"); },
       1,
       13,
       {"42", "Anne", ""}},
      {"Tab to the second field",
       [](auto& h) { h.UntilWaiting().Key(9).Type("Rome\r"); },
       1,
       13,
       {"42", "Ann", "Rome"}},
      {"Down, then Up back to the first",
       [](auto& h) {
         // Coming back to "Name" the cursor is after its text again, so the "!" typed next makes
         // "Ann!".
         h.UntilWaiting().ExtendedKey(pc::scan::kDown).Type("Oslo").ExtendedKey(pc::scan::kUp);
         h.Type("!\r");
       },
       1,
       13,
       {"42", "Ann!", "Oslo"}},
      {"Tab onto OK and Space",
       [](auto& h) { h.UntilWaiting().Key(9).Key(9).Key(' '); },
       1,
       32,
       {"42", "Ann", ""}},
      {"Cancel keeps what was typed",
       [](auto& h) { h.UntilWaiting().Type("x").Key(9).Key(9).Key(9).Key(13); },
       0,
       13,
       {"42", "Annx", ""}},
      {"Esc", [](auto& h) { h.UntilWaiting().Key(27, pc::scan::kEsc); }, 0, 27, {"42", "Ann", ""}},
      {"a click on the second field, then OK",
       [](auto& h) {
         // Row 10 is "City", and row 13, column 16 lies inside OK. Each wait lets the box take up
         // the click or the typing before the next event comes.
         h.UntilWaiting().Click(10, 19).UntilWaiting().Type("Bonn").UntilWaiting().Click(13, 16);
       },
       1,
       0,
       {"42", "Ann", "Bonn"}},
      {"a click on the read-only field does nothing",
       [](auto& h) { h.UntilWaiting().Click(8, 20).UntilWaiting().Type("s\r"); },
       1,
       13,
       {"42", "Anns", ""}},
      {"a right click", [](auto& h) { h.UntilWaiting().Click(2, 2, 1); }, 0, 0, {"42", "Ann", ""}},
  };
  for (const auto& c : cases) {
    FormArgs a;
    c.keys(host_);
    // A value that no case expects, so a box that failed to set exitKey would be noticed.
    int16_t exitKey = -5;
    EXPECT_EQ(Ask(a, exitKey), c.answer) << c.name;
    EXPECT_EQ(exitKey, c.exitKey) << c.name;
    EXPECT_EQ(Texts(a), c.texts) << c.name;
    // Events left unread would reach the next case's box, as host_ is the same for all of them.
    EXPECT_TRUE(host_.ScriptDone()) << c.name;
  }
}

// Only the screen is blanked: the caller still gets the text "pw" in the item. The window itself
// stays on the screen after the call, which is why its rows can be read then.
TEST_F(FormBoxTest, BlanksItsPasswordFieldsOnLeaving) {
  FormArgs a;
  a.items[2].password = kFieldStars;
  std::string shown;
  // The Tab goes from "Name" to "City", the field made a password above. The cells are copied
  // while the box is still open, since they are blank once it has closed.
  host_.UntilWaiting().Key(9).Type("pw").UntilWaiting().Check([&] { shown = RowText(10, 19, 22); });
  host_.Key(13);
  int16_t exitKey = 0;
  EXPECT_EQ(Ask(a, exitKey), 1);
  EXPECT_EQ(a.items[2].text, "pw");
  EXPECT_EQ(shown, "**  ");
  // All 16 cells of the field, columns 19 to 34.
  EXPECT_EQ(RowText(10, 19, 34), std::string(16, ' '));
  EXPECT_EQ(RowText(9, 19, 21), "Ann") << "a plain field stays";
}

// FormArgs's box widened to column 60 holds four buttons on rows 12 to 14, at columns 12, 23,
// 34 and 45.
TEST_F(FormBoxTest, ARowOfFourButtonsTellsWhichFieldHadTheFocus) {
  using Script = std::function<void(host::HeadlessHost&)>;
  const std::vector<std::string> labels{"OK", "Extra", "Cancel", "Help"};
  const struct {
    const char* name;
    Script script;
    // answer is an index into labels from 0; current is the index of the field in items, with the
    // read-only one counted, so "Name" is 1 and "City" 2.
    int16_t answer, current;
  } cases[] = {
      {"Enter in a field answers the first", [](auto& h) { h.Key(13); }, 0, 1},
      {"Tab past the fields to the second", [](auto& h) { h.Key(9).Key(9).Key(9).Key(13); }, 1, 2},
      {"Right round the buttons to the last",
       [](auto& h) {
         // Two Tabs pass "City" and reach the first button, and three times Right goes on to the
         // fourth. The field reported stays "City", the last one that had the focus.
         h.Key(9).Key(9);
         for (int i = 0; i < 3; ++i) h.ExtendedKey(pc::scan::kRight);
         h.Key(' ');
       },
       3, 2},
      {"Shift-Tab from the first field to the last button",
       [](auto& h) { h.ExtendedKey(pc::scan::kTab).Key(13); }, 3, 1},
      {"a click on the fourth", [](auto& h) { h.Click(13, 48); }, 3, 1},
      {"a click on a field, then on the second",
       [](auto& h) { h.Click(10, 20).UntilWaiting().Click(13, 26); }, 1, 2},
      {"Esc answers the cancel button", [](auto& h) { h.Key(27, pc::scan::kEsc); }, 2, 1},
  };
  for (const auto& c : cases) {
    FormArgs a;
    a.right = 60;
    host_.UntilWaiting().Check([&] {
      EXPECT_EQ(RowText(13, 12, 54), "│   OK   │ │  Extra │ │ Cancel │ │  Help  │") << c.name;
    });
    // One wait for all the scripts, so that their clicks come when the box is ready for them.
    host_.UntilWaiting();
    c.script(host_);
    int16_t current = -1, exitKey = -1;
    // The 0 and the 2 after labels are the button that Enter in a field answers and the one that
    // Esc answers.
    EXPECT_EQ(FormRowBox(a.left, a.top, a.right, a.bottom, a.lines, a.count, a.justify, a.fore,
                         a.back, a.frame, a.shadow, a.effect, a.title, a.items, a.mouse, a.btnStyle,
                         a.btnLook, labels, 0, 2, current, exitKey),
              c.answer)
        << c.name;
    EXPECT_EQ(current, c.current) << c.name;
  }
}

}  // namespace
}  // namespace txw
