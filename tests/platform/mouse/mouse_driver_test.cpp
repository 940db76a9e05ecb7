/*
 * Feeds host mouse events in through Move and Button, then queries the driver through its register
 * interface. Call puts a function number in ax and arguments in bx, cx and dx, and the answers
 * come back in the same four registers. Press and release counters are kept per button and cleared
 * by the call that reads them, so the order of calls inside a test is part of what it checks.
 */
#include "platform/mouse/mouse_driver.h"

#include <gtest/gtest.h>

namespace pc {
namespace {

struct Registers {
  uint16_t ax, bx, cx, dx;
};

// `in` is a copy that the driver overwrites, so the caller's registers stay as they were and the
// results travel back by value.
Registers Call(MouseDriver& driver, Registers in) {
  driver.Call(in.ax, in.bx, in.cx, in.dx);
  return in;
}

TEST(MouseDriverTest, ResetReportsInstalledDriverAndButtons) {
  MouseDriver driver(true);
  const Registers out = Call(driver, {0, 0, 0, 0});
  EXPECT_EQ(out.ax, 0xFFFF);
  EXPECT_EQ(out.bx, 3);
}

TEST(MouseDriverTest, WithoutDriverEveryFunctionReportsNothing) {
  MouseDriver driver(false);
  driver.Move(80, 40);
  driver.Button(0, true);
  EXPECT_EQ(Call(driver, {0, 0, 0, 0}).ax, 0);
  for (uint16_t function : std::initializer_list<uint16_t>{3, 5, 6}) {
    // The 7s in cx and dx must come back as 0, which shows that the registers are cleared and not
    // merely left alone.
    const Registers out = Call(driver, {function, 1, 7, 7});
    EXPECT_EQ(out.bx, 0) << function;
    EXPECT_EQ(out.cx, 0) << function;
    EXPECT_EQ(out.dx, 0) << function;
  }
  Call(driver, {1, 0, 0, 0});
  EXPECT_FALSE(driver.CursorShown());
}

TEST(MouseDriverTest, PressAndReleaseCountersResetWhenRead) {
  MouseDriver driver(true);
  driver.Move(8 * 12, 8 * 4);  // column 13, row 5
  driver.Button(0, true);
  driver.Move(8 * 20, 8 * 9);
  driver.Button(0, false);
  driver.Button(0, true);
  driver.Button(1, true);

  Registers out = Call(driver, {5, 0, 0, 0});
  EXPECT_EQ(out.ax, 0b011);  // left and right held now
  EXPECT_EQ(out.bx, 2);
  // Two presses were counted, but only the position of the second is kept: 8 * 20 = 160 and 8 * 9
  // = 72, not the 96 and 32 of the first.
  EXPECT_EQ(out.cx, 160);  // the last press
  EXPECT_EQ(out.dx, 72);
  EXPECT_EQ(Call(driver, {5, 0, 0, 0}).bx, 0);

  out = Call(driver, {6, 0, 0, 0});
  EXPECT_EQ(out.bx, 1);
  EXPECT_EQ(out.cx, 160);
  EXPECT_EQ(out.dx, 72);
  EXPECT_EQ(Call(driver, {6, 0, 0, 0}).bx, 0);

  EXPECT_EQ(Call(driver, {5, 1, 0, 0}).bx, 1);
  EXPECT_EQ(Call(driver, {5, 1, 0, 0}).bx, 0);
}

TEST(MouseDriverTest, ButtonHeldThroughAResetIsStillDownAndItsReleaseCounts) {
  MouseDriver driver(true);
  driver.Button(0, true);
  Call(driver, {0, 0, 0, 0});
  EXPECT_EQ(Call(driver, {3, 0, 0, 0}).bx, 0b001);
  EXPECT_EQ(Call(driver, {5, 0, 0, 0}).bx, 0);  // the press came before the reset
  driver.Button(0, false);
  EXPECT_EQ(Call(driver, {6, 0, 0, 0}).bx, 1);
}

TEST(MouseDriverTest, RepeatedStateIsNotCountedTwice) {
  MouseDriver driver(true);
  driver.Button(2, true);
  driver.Button(2, true);
  EXPECT_EQ(Call(driver, {5, 2, 0, 0}).bx, 1);
}

TEST(MouseDriverTest, ButtonsAndPositionSnapToCells) {
  MouseDriver driver(true);
  // Both values lie past the 80 by 25 cells, so the last cell is reported by its top left corner:
  // 79 * 8 = 632 and 24 * 8 = 192.
  driver.Move(645, 203);
  driver.Button(1, true);
  const Registers out = Call(driver, {3, 0, 0, 0});
  EXPECT_EQ(out.bx, 0b010);
  EXPECT_EQ(out.cx, 632);
  EXPECT_EQ(out.dx, 192);
}

TEST(MouseDriverTest, ShowCounterNeedsAsManyShowsAsHides) {
  MouseDriver driver(true);
  EXPECT_FALSE(driver.CursorShown());
  Call(driver, {1, 0, 0, 0});
  EXPECT_TRUE(driver.CursorShown());
  Call(driver, {1, 0, 0, 0});  // already shown: stays at 0
  Call(driver, {2, 0, 0, 0});
  EXPECT_FALSE(driver.CursorShown());
  // The second hide takes the counter from -1 to -2, so the next show only brings it back to -1
  // and one more is needed to reach 0.
  Call(driver, {2, 0, 0, 0});
  Call(driver, {1, 0, 0, 0});
  EXPECT_FALSE(driver.CursorShown());
  Call(driver, {1, 0, 0, 0});
  EXPECT_TRUE(driver.CursorShown());
}

}  // namespace
}  // namespace pc
