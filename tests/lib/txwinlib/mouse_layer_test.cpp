/*
 * Checks the mouse calls against an emulated driver whose state is changed straight through
 * Machine().mouse(). A press moves the pointer first, then the library is expected to report
 * buttons, positions or counts from that state. Showing and hiding go through a flag in
 * SharedState, apart from the toolkit's own flag, so the tests follow flag and driver cursor side
 * by side. A second fixture runs the calls without a driver.
 */
#include "lib/txwinlib/mouse_layer.h"

#include <gtest/gtest.h>

#include "lib/txwinlib/shared_state.h"
#include "platform/toolkit/pointer_ops.h"
#include "platform/toolkit/toolkit_state.h"
#include "tests/lib/txwinlib/dialog_fixture.h"

namespace txw {
namespace {

// The driver's state is set directly, as if the host had delivered the events.
class MouseLayerTest : public txwtest::DialogTest {
 protected:
  // The move comes first so that the press is recorded at x, y. The button stays down until
  // Release, which lets a test hold several at once.
  void PressAt(int button, int x, int y) {
    Machine().mouse().Move(x, y);
    Machine().mouse().Button(button, true);
  }
  void Release(int button) { Machine().mouse().Button(button, false); }
};

class NoMouseDriverTest : public MouseLayerTest {
 protected:
  pc::MachineConfig MakeConfig() override { return txwtest::NoMouseConfig(); }
};

TEST_F(MouseLayerTest, ResetReportsTheButtons) {
  EXPECT_EQ(MouseReset(), 3);
}

TEST_F(MouseLayerTest, ButtonsAndPositionAreThoseOfNow) {
  PressAt(0, 80, 40);
  PressAt(2, 160, 96);
  // Starting at -1 makes a result that was never written show up as a failure.
  int16_t left = -1, right = -1, middle = -1, x = -1, y = -1;
  MouseButtons(left, right, middle);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(right, 0);
  EXPECT_EQ(middle, 1);
  MousePosition(x, y);
  EXPECT_EQ(x, 160);
  EXPECT_EQ(y, 96);
  Release(0);
  MouseButtons(left, right, middle);
  EXPECT_EQ(left, 0);
}

TEST_F(MouseLayerTest, HeldButtonsGiveTheButtonsAndTheCellInOneLook) {
  PressAt(1, 80, 40);
  HeldButtons held = PollHeldButtons();
  EXPECT_EQ(held.leftDown, 0);
  EXPECT_EQ(held.rightDown, 1);
  // Cells are 8 pixels wide and high and count from 1: 40 / 8 + 1 = 6 and 80 / 8 + 1 = 11.
  EXPECT_EQ(held.row, 6);
  EXPECT_EQ(held.column, 11);
  Release(1);
  held = PollHeldButtons();
  EXPECT_EQ(held.rightDown, 0);
}

TEST_F(MouseLayerTest, PressAndReleaseCountsAreForgottenOnceRead) {
  PressAt(0, 8, 16);
  Release(0);
  PressAt(0, 24, 32);
  Release(0);
  PressAt(1, 400, 80);
  int16_t count = 0, x = 0, y = 0;
  MousePressInfo(0, count, x, y);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(x, 24);
  EXPECT_EQ(y, 32);
  // The first read cleared the press count of button 0; its releases are counted apart and still
  // come to 2.
  MousePressInfo(0, count, x, y);
  EXPECT_EQ(count, 0);
  MouseReleaseInfo(0, count, x, y);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(x, 24);
  MousePressInfo(1, count, x, y);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(x, 400);
  MouseReleaseInfo(1, count, x, y);
  EXPECT_EQ(count, 0);
}

TEST_F(MouseLayerTest, ShowAndHideCallTheDriverOnlyWhenMouseShownChanges) {
  // The driver counts: a hide it was not meant to get would keep the cursor hidden after the
  // next show.
  MouseHide();
  MouseHide();
  EXPECT_EQ(SharedState.MouseShown, 0);
  MouseShow();
  EXPECT_EQ(SharedState.MouseShown, 1);
  EXPECT_TRUE(Machine().mouse().CursorShown());
  MouseShow();
  MouseHide();
  EXPECT_EQ(SharedState.MouseShown, 0);
  EXPECT_FALSE(Machine().mouse().CursorShown());
  MouseShow();
  EXPECT_TRUE(Machine().mouse().CursorShown());
}

TEST_F(MouseLayerTest, LibraryAndToolkitKeepSeparateFlags) {
  tk::PointerShow();
  EXPECT_EQ(SharedState.MouseShown, 0);
  MouseShow();  // the library's flag said hidden, so the driver is called
  EXPECT_EQ(SharedState.MouseShown, 1);
  // The toolkit hides the driver's cursor without touching the library's flag, which stays 1.
  tk::PointerHide();
  EXPECT_FALSE(Machine().mouse().CursorShown());
  MouseShow();  // the library's flag still says shown: no call
  EXPECT_FALSE(Machine().mouse().CursorShown());
  EXPECT_FALSE(tk::State().pointerShown);
}

TEST_F(MouseLayerTest, MouseCallWritesTheRegistersBack) {
  PressAt(1, 640 - 8, 200 - 8);
  // Function 3 returns the buttons as bits in BX, right being bit 1, and the position in CX and
  // DX.
  int16_t ax = 3, bx = 0, cx = 0, dx = 0;
  MouseCall(ax, bx, cx, dx);
  EXPECT_EQ(bx, 2);
  EXPECT_EQ(cx, 632);
  EXPECT_EQ(dx, 192);
  ax = 0;
  MouseCall(ax, bx, cx, dx);
  EXPECT_EQ(ax, -1);  // FFFFh: a driver is present
  EXPECT_EQ(bx, 3);
}

TEST_F(NoMouseDriverTest, EveryOperationComesBackWithoutEffect) {
  // The buttons are pressed on the machine, so the zeros below come from the absent driver and not
  // from an idle mouse.
  PressAt(0, 80, 40);
  PressAt(1, 80, 40);
  EXPECT_EQ(MouseReset(), 0);
  int16_t left = -1, right = -1, middle = -1, x = -1, y = -1, count = -1;
  MouseButtons(left, right, middle);
  EXPECT_EQ(left + right + middle, 0);
  MousePosition(x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  for (int16_t button : std::initializer_list<int16_t>{0, 1, 2}) {
    MousePressInfo(button, count, x, y);
    EXPECT_EQ(count, 0);
    MouseReleaseInfo(button, count, x, y);
    EXPECT_EQ(count, 0);
  }
  MouseShow();
  EXPECT_FALSE(Machine().View().mouse.visible);
}

TEST(PixelToCellTest, EightPixelsACellRoundedHalfToEven) {
  struct Case {
    int16_t pixels, cell;
  };
  // The 1 is added before rounding: 4 pixels give 1.5 and so 2, 12 give 2.5 and so 2 again, 20
  // give 3.5 and so 4.
  for (const Case c : {Case{0, 1}, Case{8, 2}, Case{632, 80}, Case{192, 25}, Case{3, 1}, Case{4, 2},
                       Case{12, 2}, Case{20, 4}, Case{5, 2}}) {
    EXPECT_EQ(PixelToCell(c.pixels), c.cell) << c.pixels;
  }
}

}  // namespace
}  // namespace txw
