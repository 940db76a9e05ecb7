#include "lib/txwinlib/choice_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/keyboard/keyboard.h"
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
    return ChoiceBox(10, 5, 40, 12, lines, 1, 0, fore, back, frame, shadow, effect, title, first,
                     second, focus, 1, 0, 0, exitKey);
  }
};

TEST_F(ChoiceBoxTest, ShowsTheLabelsWithTheFocusInReverse) {
  host_.UntilWaiting()
      .Check([&] {
        EXPECT_EQ(Picture(5, 10, 12, 40),
                  "┌─────────────────────────────┐\n"
                  "│                             │\n"
                  "│  Go on?                     │\n"
                  "│                             │\n"
                  "│ ┌────────┐ ┌────────┐       │\n"
                  "│ │   Yes  │ │   No   │       │\n"
                  "│ └────────┘ └────────┘       │\n"
                  "└─────────────────────────────┘");
        EXPECT_EQ(Attr(10, 16), 0x70) << "the first has no focus";
        EXPECT_EQ(Attr(10, 27), 0x07) << "the second has it";
      })
      .Key(13);
  int16_t exitKey = 0;
  EXPECT_EQ(Ask("Yes", "No", 1, exitKey), 0);
}

TEST_F(ChoiceBoxTest, KeysAndTheMouseAnswer) {
  using Script = std::function<void(host::HeadlessHost&)>;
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
    int16_t exitKey = -1;
    EXPECT_EQ(Ask("Yes", c.second, c.focus, exitKey), c.answer) << c.name;
    EXPECT_EQ(exitKey, c.exitKey) << c.name;
    EXPECT_TRUE(host_.ScriptDone()) << c.name;
  }
}

}  // namespace
}  // namespace txw
