#include "lib/txwinlib/dialog_input.h"

#include <gtest/gtest.h>

#include "lib/txwinlib/shared_state.h"
#include "platform/services/key.h"
#include "platform/toolkit/toolkit_state.h"
#include "tests/lib/txwinlib/dialog_fixture.h"

namespace txw {
namespace {

using Cells = InputPoll::Cells;

// The driver only reports a cell's top-left pixel, where both rules agree; they part between.
TEST(CellOfPixelTest, RoundedAndTruncatedPartBetweenCellStarts) {
  struct Case {
    int16_t pixels;
    int16_t rounded, truncated;
  };
  const Case cases[] = {
      {0, 1, 1}, {4, 2, 1}, {12, 2, 2}, {13, 3, 2}, {20, 4, 3}, {632, 80, 80}, {636, 80, 80},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CellOfPixel(c.pixels, Cells::kRounded), c.rounded) << c.pixels;
    EXPECT_EQ(CellOfPixel(c.pixels, Cells::kTruncated), c.truncated) << c.pixels;
  }
}

// The driver's state is set directly, as if the host had delivered the events, so that a
// press and a key wait for the same pass.
class PollInputTest : public txwtest::DialogTest {
 protected:
  void Press(int button, int row, int column) {
    Machine().mouse().Move(8 * (column - 1), 8 * (row - 1));
    Machine().mouse().Button(button, true);
    Machine().mouse().Button(button, false);
  }
  void PushEnter() { Machine().keyboard().Push(svc::keys::kEnter.Stroke()); }
};

TEST_F(PollInputTest, AKeyIsReadBesideAPressOnlyWhereTheRulesSaySo) {
  struct Case {
    const char* name;
    int button;  // -1: no press
    InputPoll rules;
    bool keyRead;
  };
  const Case cases[] = {
      {"dialog, no press", -1, kDialogPoll, true},   {"dialog, right press", 1, kDialogPoll, false},
      {"dialog, left press", 0, kDialogPoll, false}, {"menu, no press", -1, kMenuPoll, true},
      {"menu, right press", 1, kMenuPoll, true},     {"menu, left press", 0, kMenuPoll, false},
  };
  for (const Case& c : cases) {
    Machine().keyboard().Flush();
    DiscardPresses();
    if (c.button >= 0) Press(c.button, 4, 9);
    PushEnter();
    const DialogInput input = PollInput(1, c.rules);
    EXPECT_EQ(input.key, c.keyRead ? svc::keys::kEnter.Text() : "") << c.name;
    EXPECT_EQ(Machine().keyboard().Waiting(), !c.keyRead) << c.name;
    EXPECT_EQ(input.leftPresses, c.button == 0 ? 1 : 0) << c.name;
    EXPECT_EQ(input.rightPresses, c.button == 1 ? 1 : 0) << c.name;
  }
}

TEST_F(PollInputTest, ALeftPressGivesItsPixelsAndItsCell) {
  Press(0, 4, 9);
  const DialogInput input = PollInput(1, kMenuPoll);
  EXPECT_EQ(input.x, 64);
  EXPECT_EQ(input.y, 24);
  EXPECT_EQ(input.column, 9);
  EXPECT_EQ(input.row, 4);
}

// Each layer keeps its own shown flag: the rules say whose flag a pass sets.
TEST_F(PollInputTest, TheDialogsShowTheToolkitsPointer) {
  PollInput(1, kDialogPoll);
  EXPECT_TRUE(Machine().mouse().CursorShown());
  EXPECT_TRUE(tk::State().pointerShown);
  EXPECT_EQ(SharedState.MouseShown, 0);
}

TEST_F(PollInputTest, TheMenusShowTheLibrarysCursor) {
  PollInput(1, kMenuPoll);
  EXPECT_TRUE(Machine().mouse().CursorShown());
  EXPECT_FALSE(tk::State().pointerShown);
  EXPECT_EQ(SharedState.MouseShown, 1);
}

TEST_F(PollInputTest, WithoutAMouseThePassWaitsForAKey) {
  PushEnter();
  Press(0, 4, 9);
  const DialogInput input = PollInput(0, kDialogPoll);
  EXPECT_EQ(input.key, svc::keys::kEnter.Text());
  EXPECT_EQ(input.leftPresses, 0);
}

}  // namespace
}  // namespace txw
