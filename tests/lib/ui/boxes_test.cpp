/*
 * Compares the ui functions, which take one structure with defaults and return one result, with
 * the routines beneath them. The usual test runs the ui function, keeps the screen's bytes, blanks
 * the screen, replays the same script on the routine with all its arguments written out, and
 * compares the two screens. The defaults are thereby tested too: a changed default must be changed
 * in the long call as well. The remaining checks look at what the results carry, such as texts,
 * marks, tags and exit keys, after OK and after cancelling.
 */
#include "lib/ui/boxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/txwinlib/button_list.h"
#include "lib/txwinlib/check_list.h"
#include "lib/txwinlib/choice_box.h"
#include "lib/txwinlib/gauge.h"
#include "lib/txwinlib/info_box.h"
#include "lib/txwinlib/input_box.h"
#include "lib/txwinlib/line_field.h"
#include "lib/txwinlib/line_input.h"
#include "lib/txwinlib/scroll_choice_box.h"
#include "lib/txwinlib/tag_menu.h"
#include "platform/keyboard/keyboard.h"
#include "tests/lib/ui/ui_fixture.h"

namespace txw {
namespace {

// "Entry 1" to "Entry n".
std::vector<std::string> Entries(int n) {
  std::vector<std::string> entries;
  for (int i = 1; i <= n; ++i) entries.push_back("Entry " + std::to_string(i));
  return entries;
}

class UiBoxesTest : public txwtest::UiTest {
 protected:
  // Queues the key without waiting first; a test that needs the box to be ready puts UntilWaiting
  // before it.
  host::HeadlessHost& Down() { return host_.ExtendedKey(pc::scan::kDown); }
};

// The unset fields stand for the values spelt out in the second call: a box from column 20, row 8
// to column 60, row 17, back 7, frame 8, shadow -1 and a limit of 255 characters. The typed
// letters go in after the starting text, "in" + "mail".
TEST_F(UiBoxesTest, InputBoxDrawsAsTheRoutineAndReturnsTheField) {
  Blank();
  host_.UntilWaiting().Type("mail").Key(13);
  const ui::InputBoxResult typed =
      ui::InputBox({.lines = {"Folder?"}, .fore = 40, .title = "Open", .text = "in"});
  EXPECT_TRUE(typed.ok);
  EXPECT_EQ(typed.exitKey, 13);
  EXPECT_EQ(typed.text, "inmail");
  EXPECT_EQ(typed.look.fore, 7) << "fore outside 0-31 is drawn as 7";
  const std::vector<uint8_t> drawn = Screen();

  Blank();
  host_.UntilWaiting().Type("mail").Key(13);
  std::vector<std::string> lines{"Folder?"};
  // Starts from the same 40 as the ui call, so the correction to 7 takes place in both runs and
  // the screens can agree.
  int16_t fore = 40, back = 7, frame = 8, shadow = -1, effect = 0, exitKey = 0;
  std::string title = "Open", text = "in";
  EXPECT_EQ(InputBox(20, 8, 60, 17, lines, 1, 0, fore, back, frame, shadow, effect, title, text,
                     255, kFieldPlain, 1, 0, 0, exitKey),
            1);
  EXPECT_EQ(drawn, Screen());
  EXPECT_EQ(typed.look.title, title);

  host_.UntilWaiting().Type("x").Key(27);
  // A password field hands back the plain text as well. Unlike the check list, which goes back to
  // its starting marks, a cancelled input box returns what was typed.
  const ui::InputBoxResult cancelled = ui::InputBox({.lines = {"Folder?"}, .password = 1});
  EXPECT_FALSE(cancelled.ok);
  EXPECT_EQ(cancelled.exitKey, 27);
  EXPECT_EQ(cancelled.text, "x") << "the field is returned whichever the answer";
}

TEST_F(UiBoxesTest, InputBoxWithLabelsDrawsAsTheLabelledRoutine) {
  Blank();
  host_.UntilWaiting().Key(9).Key(9).Key(13);  // round the field and the one button
  const ui::InputBoxResult answer =
      ui::InputBox({.lines = {"Folder?"}, .okLabel = "Open", .cancelLabel = ""});
  // The second Tab is back in the field, and Enter there answers OK. With a Cancel button in the
  // round, the same two Tabs would not have come back to the field.
  EXPECT_TRUE(answer.ok) << "without a second button Tab comes back to the field";
  const std::vector<uint8_t> drawn = Screen();

  Blank();
  host_.UntilWaiting().Key(9).Key(9).Key(13);
  std::vector<std::string> lines{"Folder?"};
  int16_t fore = 0, back = 7, frame = 8, shadow = -1, effect = 0, exitKey = 0;
  std::string title, text;
  LabelledInputBox(20, 8, 60, 17, lines, 1, 0, fore, back, frame, shadow, effect, title, text, 255,
                   kFieldPlain, 1, 0, 0, "Open", "", exitKey);
  EXPECT_EQ(drawn, Screen());
  // Equal screens would not show that the label was drawn at all, so it is looked for on the
  // buttons' row.
  EXPECT_NE(RowText(15).find("Open"), std::string::npos) << RowText(15);
}

// Tab ends the input and is returned as the exit key, 9. Typing goes on after the starting "MAIL
// ", and its blank is kept: "MAIL ARCH" is nine characters in a field of ten.
TEST_F(UiBoxesTest, LineInputDrawsAsTheRoutineAndReturnsTheKeyAndText) {
  Blank();
  host_.UntilWaiting().Type("ARCH").Key(9);
  const ui::LineInputResult typed =
      ui::LineInput({.row = 10, .column = 30, .width = 10, .text = "MAIL ", .fore = 15, .back = 1});
  EXPECT_EQ(typed.exitKey, 9);
  EXPECT_EQ(typed.text, "MAIL ARCH");
  const std::vector<uint8_t> drawn = Screen();
  Blank();
  host_.UntilWaiting().Type("ARCH").Key(9);
  std::string text = "MAIL ";
  EXPECT_EQ(LineInput(10, 30, 10, text, 255, 15, 1, kFieldPlain, 1), 9);
  EXPECT_EQ(drawn, Screen());
}

TEST_F(UiBoxesTest, ChoiceBoxDrawsAsTheRoutineAndAnswersWithTheButton) {
  Blank();
  host_.UntilWaiting().Key(13);
  // The focus counts from 0, so 1 is the second button, "No"; Enter then gives ok as false and the
  // routine's answer 0.
  const ui::ButtonsAnswer focused =
      ui::ChoiceBox({.lines = {"Delete it?"}, .title = "Delete", .focus = 1});
  EXPECT_FALSE(focused.ok) << "Enter answers the button with the focus";
  EXPECT_EQ(focused.exitKey, 13);
  const std::vector<uint8_t> drawn = Screen();
  Blank();
  host_.UntilWaiting().Key(13);
  std::vector<std::string> lines{"Delete it?"};
  int16_t fore = 0, back = 7, frame = 8, shadow = -1, effect = 0, exitKey = 0;
  std::string title = "Delete";
  EXPECT_EQ(ChoiceBox(20, 8, 60, 17, lines, 1, 0, fore, back, frame, shadow, effect, title, "Yes",
                      "No", 1, 1, 0, 0, exitKey),
            0);
  EXPECT_EQ(drawn, Screen());

  // The first letter of a label answers at once, without Enter.
  host_.UntilWaiting().Key('y');
  EXPECT_TRUE(ui::ChoiceBox({.lines = {"Delete it?"}}).ok);
}

// The box takes rows 5 to 12 for the eight entries by default, so all of them are in view. Space
// marks the first one before Enter, which puts a mark into the screens compared.
TEST_F(UiBoxesTest, CheckListDrawsAsTheRoutine) {
  const std::vector<std::string> items = Entries(8);
  Blank();
  host_.UntilWaiting().Key(' ').Key(13);
  const ui::CheckListResult result = ui::CheckList({.items = items, .title = "Parts"});
  const std::vector<uint8_t> drawn = Screen();
  Blank();
  host_.UntilWaiting().Key(' ').Key(13);
  // The routine works on one int16_t for an entry, where the ui function takes and returns bools;
  // the vector needs as many elements as the count passed.
  std::vector<int16_t> marks(8, 0);
  int16_t fore = 0, back = 7, frame = 8, effect = 0, shadow = -1, exitKey = 0;
  std::string title = "Parts";
  CheckList(items, 8, marks, 5, 12, 20, 30, fore, back, 15, 1, frame, effect, shadow, title, 1, 0,
            0, exitKey);
  EXPECT_EQ(drawn, Screen());
  EXPECT_EQ(result.look.title, title);
}

TEST_F(UiBoxesTest, CheckListReturnsTheMarksOnOkAndTheStartingOnesOnCancel) {
  const std::vector<std::string> items = Entries(4);
  host_.UntilWaiting().Key(' ');
  Down().Key(' ').Key(13);
  // Three starting marks are given for four entries; the missing one counts as not marked, and the
  // result has four. Space on entries 1 and 2 adds to the mark already on 3.
  const ui::CheckListResult ok =
      ui::CheckList({.items = items, .marked = {false, false, true}, .bottom = 7});
  EXPECT_TRUE(ok.ok);
  EXPECT_EQ(ok.exitKey, 13);
  EXPECT_EQ(ok.marked, (std::vector<bool>{true, true, true, false}));

  host_.UntilWaiting().Key(' ').Key(27);
  // Space did mark the first entry before Esc, but the result holds the starting marks, again
  // filled up to four.
  const ui::CheckListResult cancelled =
      ui::CheckList({.items = items, .marked = {false, false, true}, .bottom = 7});
  EXPECT_FALSE(cancelled.ok);
  EXPECT_EQ(cancelled.marked, (std::vector<bool>{false, false, true, false}));
}

// The start counts from 1, so Space marks the third entry. With an empty cancel label the round is
// the list and one button: two Tabs come back to the list, where Enter answers OK.
TEST_F(UiBoxesTest, CheckListStartsOnTheEntryGivenWithTheButtonsLabelled) {
  host_.UntilWaiting().Key(' ').Key(9).Key(9).Key(13);  // Tab round the one button to the list
  const ui::CheckListResult r = ui::CheckList(
      {.items = Entries(4), .bottom = 7, .start = 3, .okLabel = "Keep", .cancelLabel = ""});
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.marked, (std::vector<bool>{false, false, true, false}));
  EXPECT_NE(RowText(10).find("Keep"), std::string::npos) << RowText(10);
  // The empty label must remove the second button, not bring back its default text.
  EXPECT_EQ(RowText(10).find("Cancel"), std::string::npos) << RowText(10);
}

TEST_F(UiBoxesTest, RadioListReturnsTheMarkedEntry) {
  struct Case {
    const char* name;
    bool space;  // Space on the first entry before the answer
    uint8_t answer;
    bool ok;
    int16_t chosen;
  };
  // Entries count from 1. The list opens on the first entry, not on the one chosen: Space moves
  // the mark from 3 to 1, while Enter alone leaves it on 3. Esc after the move gives 3 again.
  for (const Case& c : {Case{"kept", false, 13, true, 3}, Case{"moved", true, 13, true, 1},
                        Case{"cancelled", true, 27, false, 3}}) {
    SCOPED_TRACE(c.name);
    if (c.space) host_.UntilWaiting().Key(' ');
    host_.UntilWaiting().Key(c.answer);
    const ui::RadioListResult r = ui::RadioList({.items = Entries(4), .chosen = 3, .bottom = 7});
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.chosen, c.chosen);
  }
}

TEST_F(UiBoxesTest, TagMenuDrawsAsTheRoutineAndAnswersWithTheTag) {
  std::vector<ui::TaggedItem> rows;
  std::vector<std::string> tags, items;
  // The ui function takes tag and item together, the routine as two vectors matched by index.
  // Filling both from the same rows keeps them in step; eleven entries just fill rows 5 to 15.
  for (int i = 1; i <= 11; ++i) {
    rows.push_back({"T" + std::to_string(i), "Item " + std::to_string(i)});
    tags.push_back(rows.back().tag);
    items.push_back(rows.back().item);
  }
  Blank();
  Down().Key(13);
  const ui::TagMenuResult result = ui::TagMenu({.items = rows, .title = "Tags"});
  EXPECT_EQ(result.tag, "T2");
  const std::vector<uint8_t> drawn = Screen();
  Blank();
  Down().Key(13);
  int16_t fore = 0, back = 7, frame = 8, effect = 0, shadow = -1;
  std::string title = "Tags";
  EXPECT_EQ(TagMenu(tags, items, 11, 5, 15, 10, 8, 40, fore, back, 15, 1, frame, effect, shadow,
                    title, 1),
            "T2");
  EXPECT_EQ(drawn, Screen());

  host_.Key(27);
  // Esc gives an empty tag even with a starting entry. Enter straight away, below, gives that
  // entry's own tag, counted from 1.
  EXPECT_EQ(ui::TagMenu({.items = rows, .start = 4}).tag, "");
  host_.Key(13);
  EXPECT_EQ(ui::TagMenu({.items = rows, .start = 4}).tag, "T4");
}

TEST_F(UiBoxesTest, ButtonListDrawsAsTheRoutineAndAnswersWithTheCurrentEntry) {
  const std::vector<std::string> items = Entries(6);
  ButtonListRules rules;
  // Tab then moves between the buttons while the arrows still move in the list, so Down and one
  // Tab end with entry 2 current and the focus on Cancel.
  rules.tabs = ListTabs::kButtonsOnly;
  Blank();
  host_.UntilWaiting();
  Down().Key(9).Key(13);
  const ui::ButtonListResult cancelled =
      ui::ButtonList({.items = items, .bottom = 8, .title = "Pick", .rules = rules});
  EXPECT_FALSE(cancelled.ok) << "Tab went to Cancel";
  // The current entry is reported after a cancel too; a caller must look at ok before acting on
  // it.
  EXPECT_EQ(cancelled.current, 2);
  EXPECT_TRUE(cancelled.marked.empty()) << "a menu has no marks";
  const std::vector<uint8_t> drawn = Screen();
  Blank();
  host_.UntilWaiting();
  Down().Key(9).Key(13);
  // Left empty because these rules give no marks; the rules for checking further down do return
  // one for each of the six entries.
  std::vector<int16_t> marks;
  int16_t fore = 0, back = 7, frame = 8, effect = 0, shadow = -1, current = 0, exitKey = 0;
  std::string title = "Pick";
  EXPECT_EQ(ButtonList(items, 6, marks, 5, 8, 20, 30, fore, back, 15, 1, frame, effect, shadow,
                       title, 1, rules, current, exitKey),
            0);
  EXPECT_EQ(drawn, Screen());

  host_.UntilWaiting().Key(' ').Key(13);
  rules.marks = MarkRule::kCheck;
  const ui::ButtonListResult marked =
      ui::ButtonList({.items = items, .marked = {false, true}, .bottom = 8, .rules = rules});
  EXPECT_TRUE(marked.ok);
  // Space marked the first entry and the second was marked from the start; the four not given
  // count as unmarked.
  EXPECT_EQ(marked.marked, (std::vector<bool>{true, true, false, false, false, false}));
}

// The script scrolls one page, then goes on to "No" and presses Enter, so the screens compared
// show a moved text, a moved thumb and a moved focus. The wait after PgDn lets the new page be
// drawn first. The first label is left to its default, which has to be the "Yes" of the long call.
TEST_F(UiBoxesTest, ScrollChoiceBoxDrawsAsTheRoutine) {
  const std::vector<std::string> lines = Entries(20);
  Blank();
  host_.UntilWaiting().ExtendedKey(pc::scan::kPgDn).UntilWaiting().Key(9).Key(13);
  const ui::ButtonsAnswer answer =
      ui::ScrollChoiceBox({.lines = lines, .title = "Long", .secondLabel = "No"});
  EXPECT_FALSE(answer.ok);
  EXPECT_EQ(answer.exitKey, 13);
  const std::vector<uint8_t> drawn = Screen();
  Blank();
  host_.UntilWaiting().ExtendedKey(pc::scan::kPgDn).UntilWaiting().Key(9).Key(13);
  int16_t fore = 0, back = 7, frame = 8, shadow = -1, effect = 0, exitKey = 0;
  std::string title = "Long";
  EXPECT_EQ(ScrollChoiceBox(lines, 20, 20, 8, 60, 17, fore, back, frame, shadow, effect, title,
                            "Yes", "No", 0, 1, 0, 0, exitKey),
            0);
  EXPECT_EQ(drawn, Screen());
}

// Neither box waits for input, so no script is queued and the screens are taken as soon as the
// calls return.
TEST_F(UiBoxesTest, GaugeAndInfoBoxDrawAsTheRoutines) {
  Blank();
  const ui::WindowLook gauge =
      ui::Gauge({.lines = {"Copying"}, .fore = 50, .title = "Copy", .percent = 40});
  const std::vector<uint8_t> gaugeDrawn = Screen();
  Blank();
  std::vector<std::string> lines{"Copying"};
  int16_t fore = 50, back = 7, frame = 8, shadow = -1, effect = 0;
  std::string title = "Copy";
  Gauge(20, 8, 60, 17, lines, 1, 0, fore, back, frame, shadow, effect, title, 40, 15, 1);
  EXPECT_EQ(gaugeDrawn, Screen());
  // The look holds the colours as drawn, not as asked for: fore 50 is out of range and comes back
  // as 7, with the defaults for the rest.
  EXPECT_EQ(gauge, (ui::WindowLook{7, 7, 8, -1, 0, title}));

  Blank();
  ui::InfoBox({.lines = {"Working"}, .justify = 1});
  const std::vector<uint8_t> infoDrawn = Screen();
  Blank();
  lines = {"Working"};
  // The variables still hold the gauge's values, such as its colour and title, so they are set
  // back to the defaults that ui::InfoBox uses.
  fore = 0, back = 7, frame = 8, shadow = -1, effect = 0, title.clear();
  InfoBox(20, 8, 60, 17, lines, 1, 1, fore, back, frame, shadow, effect, title);
  EXPECT_EQ(infoDrawn, Screen());
}

}  // namespace
}  // namespace txw
