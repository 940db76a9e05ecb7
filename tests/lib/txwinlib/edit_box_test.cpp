/*
 * Runs the text-editing dialog against a scripted host and compares its screen, its answer and the
 * edited lines with what is expected. Keys, clicks and checks are queued on host_ before EditBox
 * is called; the box works them off while it runs, so a Check sees the screen in the middle of the
 * dialog. The box returns the index of the button that was chosen and puts the key that ended it
 * in exitKey.
 */
#include "lib/txwinlib/edit_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/keyboard/keyboard.h"
#include "platform/toolkit/screen_ops.h"
#include "tests/lib/txwinlib/dialog_fixture.h"

namespace txw {
namespace {

using Lines = std::vector<std::string>;

// The box from column 10, row 5 to column 40, row 14: the area on rows 6 to 9 in columns 12
// to 38 with the scroll bar on column 40, "OK" on rows 11 to 13 in columns 15 to 24 and
// "Cancel" in columns 26 to 35.
struct EditArgs : txwtest::DialogArgs {
  Lines text{"first", "second"};
  std::vector<std::string> labels{"OK", "Cancel"};
  // An index into labels, counted from 0: Esc and a right click answer 1, "Cancel".
  int16_t cancel = 1;
};

class EditBoxTest : public txwtest::DialogTest {
 protected:
  // The box gets a.text itself, so after the call a holds the lines as edited, whichever button
  // answered.
  int16_t Edit(EditArgs& a, int16_t& exitKey) {
    return EditBox(a.left, a.top, a.right, a.bottom, a.text, a.fore, a.back, a.frame, a.shadow,
                   a.effect, a.title, a.labels, a.cancel, a.mouse, a.btnStyle, a.btnLook, exitKey);
  }
};

TEST_F(EditBoxTest, DrawsTheTextAndTheButtons) {
  EditArgs a;
  // The tab is drawn as blanks up to the next stop of eight: the area starts at column 12, so
  // "second" stands from column 20.
  a.text = {"first", "\tsecond"};
  host_.UntilWaiting().Check([&] {
    EXPECT_EQ(Picture(5, 10, 14, 40),
              "┌─────────────────────────────┐\n"
              "│ first                       ▲\n"
              "│         second              █\n"
              "│                             ▒\n"
              "│                             ▼\n"
              "│                             │\n"
              "│    ┌────────┐ ┌────────┐    │\n"
              "│    │   OK   │ │ Cancel │    │\n"
              "│    └────────┘ └────────┘    │\n"
              "└─────────────────────────────┘");
    EXPECT_EQ(Attr(6, 12), tk::MakeAttr(7, 0)) << "the area in reverse colours";
    EXPECT_EQ(Attr(9, 38), tk::MakeAttr(7, 0)) << "to row bottom - 5 and column right - 2";
    EXPECT_EQ(Attr(10, 12), tk::MakeAttr(0, 7));
    EXPECT_EQ(Attr(6, 39), tk::MakeAttr(0, 7));
    EXPECT_EQ(Machine().console().Cursor().row, 6);
    EXPECT_EQ(Machine().console().Cursor().column, 12);
    EXPECT_TRUE(Machine().console().Cursor().visible);
  });
  // Queued behind the Check, so the box closes only after the picture has been compared.
  host_.Key(27, pc::scan::kEsc);
  int16_t exitKey = 0;
  EXPECT_EQ(Edit(a, exitKey), 1);
  EXPECT_EQ(exitKey, 27);
}

// The click at row 7, column 14 falls on the third cell of the second line, so "Q" goes in after
// "se". Answers given by the mouse leave exitKey 0, those by key its character.
TEST_F(EditBoxTest, AnswersWithTheTextAsEdited) {
  using Keys = std::function<void(host::HeadlessHost&)>;
  const struct {
    const char* name;
    Keys keys;
    int16_t answer, exitKey;
    Lines text;
  } cases[] = {
      {"Enter splits a line; Tab and Enter answer OK",
       [](auto& h) {
         // Right puts the cursor after "f", so Enter leaves "f" and "irst" and "x" goes to the
         // start of the new line. Tab then moves to OK, where Enter presses the button instead of
         // splitting a line.
         h.UntilWaiting().ExtendedKey(pc::scan::kRight).Key(13).Type("x").Key(9).Key(13);
       },
       0, 13, Lines{"f", "xirst", "second"}},
      {"Cancel keeps the edit for the caller to drop",
       [](auto& h) { h.UntilWaiting().Type("z").Key(9).Key(9).Type(" "); }, 1, 32,
       Lines{"zfirst", "second"}},
      {"Shift-Tab to the last button",
       [](auto& h) { h.UntilWaiting().ExtendedKey(pc::scan::kTab).Key(13); }, 1, 13,
       Lines{"first", "second"}},
      {"a click in the area puts the cursor there",
       [](auto& h) { h.UntilWaiting().Click(7, 14).Type("Q").Click(12, 18); }, 0, 0,
       Lines{"first", "seQcond"}},
      {"the right button answers cancel", [](auto& h) { h.UntilWaiting().Click(7, 14, 1); }, 1, 0,
       Lines{"first", "second"}},
  };
  for (const auto& c : cases) {
    EditArgs a;
    c.keys(host_);
    int16_t exitKey = -1;
    EXPECT_EQ(Edit(a, exitKey), c.answer) << c.name;
    EXPECT_EQ(exitKey, c.exitKey) << c.name;
    EXPECT_EQ(a.text, c.text) << c.name;
    // The cases share host_, so an event left over here would be played into the next case's box.
    EXPECT_TRUE(host_.ScriptDone()) << c.name;
  }
}

TEST_F(EditBoxTest, ScrollsALongText) {
  EditArgs a;
  a.text.clear();
  for (int i = 1; i <= 10; ++i) a.text.push_back("line " + std::to_string(i));
  host_.UntilWaiting()
      .ExtendedKey(pc::scan::kCtrlEnd)
      .UntilWaiting()
      .Check([&] {
        EXPECT_EQ(RowText(6, 12, 17), "line 7");
        EXPECT_EQ(RowText(9, 12, 18), "line 10");
        EXPECT_EQ(Machine().console().Cursor().row, 9);
        EXPECT_EQ(Machine().console().Cursor().column, 19);
      })
      // The scroll bar's up arrow a line back, its track above the thumb a page.
      .Click(6, 40)
      .UntilWaiting()
      .Check([&] {
        EXPECT_EQ(Machine().console().Cursor().row, 8);
        EXPECT_EQ(RowText(9, 12, 18), "line 10");
      })
      .Click(7, 40)
      .UntilWaiting()
      .Check([&] {
        EXPECT_EQ(RowText(6, 12, 17), "line 6");
        EXPECT_EQ(Machine().console().Cursor().row, 6);
      })
      .Key(27, pc::scan::kEsc);
  int16_t exitKey = 0;
  EXPECT_EQ(Edit(a, exitKey), 1);
}

}  // namespace
}  // namespace txw
