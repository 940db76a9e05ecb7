/*
 * Checks the pop window, button dialog, key notice and screen blanker of the ui layer. The first
 * three are compared with the txwinlib routines by drawing both on a blanked page and matching the
 * bytes, and their returned looks are checked against the corrected arguments. The blanker is
 * checked by what ends it and the text it returns.
 */
#include "lib/ui/windows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "lib/txwinlib/button_dialog.h"
#include "lib/txwinlib/key_notice.h"
#include "lib/txwinlib/pop_window.h"
#include "platform/keyboard/keyboard.h"
#include "tests/lib/ui/ui_fixture.h"

namespace txw {
namespace {

using namespace std::chrono_literals;

class UiWindowsTest : public txwtest::UiTest {};

TEST_F(UiWindowsTest, PopWindowDefaultsDrawWhatTheRoutineDrawsWithTheCommandsLook) {
  Blank();
  ui::PopWindow({.top = 3, .left = 5, .bottom = 9, .right = 30, .title = "Areas"});
  const std::vector<uint8_t> drawn = Screen();
  Blank();
  // The routine corrects its arguments in place, so each one has to be a variable.
  float top = 3, left = 5, bottom = 9, right = 30;
  int16_t fore = 0, back = 7, layout = 0, frame = 8, shadow = -1, effect = 0;
  std::string title = "Areas";
  PopWindow(top, left, bottom, right, fore, back, layout, frame, shadow, effect, title);
  EXPECT_EQ(drawn, Screen());
}

TEST_F(UiWindowsTest, PopWindowReturnsItsArgumentsAsTheRoutineCorrectedThem) {
  const ui::PopWindowOptions corrected = ui::PopWindow({.top = 0,
                                                        .left = -4,
                                                        .bottom = 40,
                                                        .right = 95,
                                                        .fore = 40,
                                                        .back = 9,
                                                        .layout = 12,
                                                        .frame = 11,
                                                        .shadow = 30,
                                                        .effect = 5,
                                                        .title = "Areas"});
  // The box is pulled into the 25 by 80 screen, and the other values out of range fall back: fore
  // 40 to 7, back 9 to 0, shadow 30 to -1. The title is copied from the result, so this comparison
  // says nothing of it; the two checks below do.
  const ui::PopWindowOptions expected{1, 1, 25, 80, 7, 0, 0, 0, -1, 0, corrected.title};
  EXPECT_EQ(corrected, expected);
  EXPECT_NE(corrected.title, "Areas") << "a drawn title comes back flanked by its tees";
  EXPECT_NE(corrected.title.find("Areas"), std::string::npos);
}

TEST_F(UiWindowsTest, ButtonDialogAnswersWithTheChosenButton) {
  struct Case {
    const char* name;
    uint8_t key;
    bool first;
  };
  for (const Case& c : {Case{"Enter", 13, true}, Case{"Esc", 27, false}, Case{"C", 'c', false},
                        Case{"O", 'o', true}}) {
    SCOPED_TRACE(c.name);
    // Enter takes the first button and Esc counts as the second. The letters O and C press the
    // buttons directly.
    host_.Key(c.key);
    EXPECT_EQ(ui::ButtonDialog({.lines = {"Delete the file?"}}).first, c.first);
    EXPECT_TRUE(host_.ScriptDone());
  }
}

TEST_F(UiWindowsTest, ButtonDialogDrawsAsTheRoutineAndReturnsItsCorrectedLook) {
  Blank();
  host_.Key(13);
  const ui::DialogAnswer answer =
      ui::ButtonDialog({.lines = {"Delete the file?", "It goes for good."},
                        .fore = 33,
                        .title = "Delete",
                        .mouse = false});
  const std::vector<uint8_t> drawn = Screen();
  Blank();
  host_.Key(13);
  txwtest::DialogArgs a;
  // The box the ui call uses when it is given no place; a different default there would show up as
  // a difference between the screens.
  a.left = 20, a.top = 8, a.right = 60, a.bottom = 17;
  a.lines = {"Delete the file?", "It goes for good."};
  a.count = 2;
  a.fore = 33, a.frame = 8, a.title = "Delete", a.mouse = 0;
  EXPECT_EQ(txwtest::AskButtonDialog(a), 1);
  EXPECT_EQ(drawn, Screen());
  // AskButtonDialog leaves its corrections in a, so the look is compared with what the routine
  // settled on. fore is written as 7 outright, so that the correction of 33 is tested too.
  const ui::WindowLook expected{7, a.back, a.frame, a.shadow, a.effect, a.title};
  EXPECT_EQ(answer.look, expected);
  EXPECT_EQ(answer.look.fore, 7) << "fore outside 0-31 is drawn as 7";
}

TEST_F(UiWindowsTest, KeyNoticeDrawsAsTheRoutineAndWaitsForTheKey) {
  Blank();
  // E is the hot letter of the notice's Exit button.
  host_.UntilWaiting().Key('e');
  const ui::WindowLook look = ui::KeyNotice({.lines = {"Saved."}, .title = "Mail"});
  EXPECT_TRUE(host_.ScriptDone());
  const std::vector<uint8_t> drawn = Screen();
  Blank();
  host_.Key('e');
  txwtest::DialogArgs a;
  a.left = 20, a.top = 8, a.right = 60, a.bottom = 17;
  a.lines = {"Saved."};
  a.frame = 8, a.title = "Mail";
  txwtest::ShowKeyNotice(a);
  EXPECT_EQ(drawn, Screen());
  EXPECT_EQ(look.title, a.title);
}

TEST_F(UiWindowsTest, BlankScreenEndsOnAKeyAndOnAButtonOnlyWithTheMouse) {
  // The wait lets the blanker start before the key arrives. An extended key comes back as two
  // characters, a zero and the scan code, and the length 1 is needed because the literal would
  // otherwise end at that zero.
  host_.Wait(5ms).ExtendedKey(pc::scan::kF1);
  EXPECT_EQ(ui::BlankScreen(), std::string("\0", 1) + static_cast<char>(pc::scan::kF1));

  host_.Wait(5ms).Click(5, 5).Wait(5ms).Key('q');
  EXPECT_EQ(ui::BlankScreen({.mouse = false}), "q") << "without the mouse a click goes unseen";

  // With the mouse on, the click ends the blanker, and the empty text tells it from a key.
  host_.Wait(5ms).Click(5, 5);
  EXPECT_EQ(ui::BlankScreen({.interval = 10}), "");
}

}  // namespace
}  // namespace txw
