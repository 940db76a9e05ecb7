/*
 * Checks that the form box, edit box and mixed gauge of the ui layer draw byte for byte what the
 * txwinlib routines draw, and that their answers carry the edited data. Each comparison blanks the
 * page, runs the ui call, keeps the screen, blanks again and runs the routine with its arguments
 * written out, so it also pins the ui defaults. The pause box is judged by its answers alone.
 */
#include "lib/ui/forms.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "lib/txwinlib/edit_box.h"
#include "lib/txwinlib/mixed_gauge.h"
#include "lib/txwinlib/pause_box.h"
#include "platform/keyboard/keyboard.h"
#include "tests/lib/ui/ui_fixture.h"

namespace txw {
namespace {

using namespace std::chrono_literals;

// A name and a city field in the default form box, labels left of the fields.
std::vector<FormItem> NameAndCity() {
  return {{"Name:", 8, 18, "Ada", 8, 26, 20, 30}, {"City:", 10, 18, "", 10, 26, 20, 30}};
}

class UiFormsTest : public txwtest::UiTest {};

TEST_F(UiFormsTest, FormBoxDrawsAsTheRoutineAndReturnsTheFields) {
  Blank();
  // Typing goes on behind the text already there, so Ada becomes Ada K. Tab moves to the city and
  // Enter ends the form.
  host_.UntilWaiting().Type(" K").Key(9).Type("Rome").Key(13);
  const ui::FormBoxResult answer =
      ui::FormBox({.fore = 44, .title = "Member", .items = NameAndCity()});
  EXPECT_TRUE(answer.ok);
  EXPECT_EQ(answer.exitKey, 13);
  ASSERT_EQ(answer.items.size(), 2u);
  EXPECT_EQ(answer.items[0].text, "Ada K");
  EXPECT_EQ(answer.items[1].text, "Rome");
  EXPECT_EQ(answer.look.fore, 7) << "fore outside 0-31 is drawn as 7";
  const std::vector<uint8_t> drawn = Screen();

  Blank();
  host_.UntilWaiting().Type(" K").Key(9).Type("Rome").Key(13);
  std::vector<std::string> lines;
  std::vector<FormItem> items = NameAndCity();
  // These are variables because the routine corrects its look in place. fore starts at 44 here
  // too, so both calls have the same value to correct.
  int16_t fore = 44, back = 7, frame = 8, shadow = -1, effect = 0, exitKey = 0;
  std::string title = "Member";
  FormBox(15, 5, 65, 20, lines, 0, 0, fore, back, frame, shadow, effect, title, items, 1, 0, 0,
          exitKey);
  EXPECT_EQ(drawn, Screen());
  EXPECT_EQ(answer.look.title, title);
}

TEST_F(UiFormsTest, EditBoxDrawsAsTheRoutineAndReturnsTheText) {
  Blank();
  // The x lands before "one" and Enter splits the line there, giving x, one, two. The first Tab
  // goes to OK, the second to Cancel, and the last Enter presses it: button 1, counted from 0.
  host_.UntilWaiting().Type("x").Key(13).Key(9).Key(9).Key(13);
  const ui::EditBoxResult answer = ui::EditBox({.lines = {"one", "two"}, .title = "Notes"});
  EXPECT_FALSE(answer.ok);
  EXPECT_EQ(answer.button, 1);
  EXPECT_EQ(answer.exitKey, 13);
  EXPECT_EQ(answer.lines, (std::vector<std::string>{"x", "one", "two"}));
  const std::vector<uint8_t> drawn = Screen();

  Blank();
  host_.UntilWaiting().Type("x").Key(13).Key(9).Key(9).Key(13);
  std::vector<std::string> lines{"one", "two"};
  int16_t fore = 0, back = 7, frame = 8, shadow = -1, effect = 0, exitKey = 0;
  std::string title = "Notes";
  EditBox(10, 4, 70, 20, lines, fore, back, frame, shadow, effect, title, {"OK", "Cancel"}, 1, 1, 0,
          0, exitKey);
  EXPECT_EQ(drawn, Screen());
  EXPECT_EQ(answer.look.title, title);
}

TEST_F(UiFormsTest, PauseBoxTellsATimeOutFromAnAnswer) {
  // No key is scripted, so the two seconds run out; exit key 0 tells that from Esc, which gives 27
  // below.
  const ui::PauseBoxResult timedOut = ui::PauseBox({.lines = {"Starting soon"}, .seconds = 2});
  EXPECT_TRUE(timedOut.timedOut);
  EXPECT_FALSE(timedOut.ok);
  EXPECT_EQ(timedOut.exitKey, 0);

  host_.Wait(500ms).Key(27);
  const ui::PauseBoxResult cancelled = ui::PauseBox({.lines = {"Starting soon"}});
  EXPECT_FALSE(cancelled.timedOut);
  EXPECT_FALSE(cancelled.ok);
  EXPECT_EQ(cancelled.exitKey, 27);

  host_.Wait(500ms).Key(13);
  EXPECT_TRUE(ui::PauseBox({.lines = {"Starting soon"}}).ok);
}

TEST_F(UiFormsTest, MixedGaugeDrawsAsTheRoutine) {
  Blank();
  // A status with a minus sign is a percentage: "-40" is drawn as 40%.
  const ui::WindowLook look = ui::MixedGauge({.jobs = {{"Fetch", "0"}, {"Build", "-40"}},
                                              .lines = {"Two jobs"},
                                              .title = "Jobs",
                                              .percent = 30});
  const std::vector<uint8_t> drawn = Screen();
  Blank();
  int16_t fore = 0, back = 7, frame = 8, shadow = -1, effect = 0;
  std::string title = "Jobs";
  MixedGauge(10, 4, 70, 20, {"Fetch", "Build"}, {"0", "-40"}, 2, {"Two jobs"}, 1, fore, back, frame,
             shadow, effect, title, 30, 15, 1);
  EXPECT_EQ(drawn, Screen());
  EXPECT_EQ(look.title, title);
  EXPECT_NE(RowText(7).find("40%"), std::string::npos) << "the second job on the second row";
}

}  // namespace
}  // namespace txw
