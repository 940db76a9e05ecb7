/*
 * Checks how push buttons are drawn on the emulated text screen, raised and pressed. Each test
 * draws into the fixture's machine and reads characters and attributes back from its screen, then
 * the colours left current in its console. Dots stored beforehand separate cells that were left
 * alone from cells written as blanks.
 */
#include "lib/txwinlib/push_button.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/toolkit/screen_ops.h"
#include "tests/support/machine_test.h"

namespace txw {
namespace {

class PushButtonTest : public txwtest::MachineTest {
 protected:
  void FillWithDots() {
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) Machine().video().Store(row, column, '.', 0x07);
    }
  }
};

TEST_F(PushButtonTest, DrawsTheFrameAndCentresTheLabelOverWhatIsInside) {
  FillWithDots();
  // Columns 5 to 14 leave eight cells inside the frame, so "OK" has three dots on each side,
  // "Cancel" one and "Exit" two. The dots must survive: a button writes its frame and label but
  // does not clear its inside.
  DrawButton(0, 5, 3, 14, 5, 0, 7, "OK", 0);
  DrawButton(1, 20, 3, 29, 5, 0, 7, "Cancel", 0);
  DrawButtonDown(0, 35, 3, 44, 5, 0, 7, "Exit", 1);
  DrawButton(0, 50, 3, 59, 5, 0, 7, "Return", 0);
  EXPECT_EQ(Picture(3, 5, 5, 59),
            "┌────────┐.....╔════════╗.....┌────────┐.....┌────────┐\n"
            "│...OK...│.....║.Cancel.║.....│..Exit..│.....│.Return.│\n"
            "└────────┘.....╚════════╝.....└────────┘.....└────────┘");
  EXPECT_FALSE(Machine().console().Cursor().visible);
}

TEST_F(PushButtonTest, ShadedAndFlatLooksColourTheFrame) {
  // The cells of a 10-column button at columns 5 to 14, rows 3 to 5, on blue (back 1).
  struct Cell {
    const char* name;
    int row, column;
  };
  const Cell cells[] = {{"top-left", 3, 5}, {"top", 3, 9},           {"top-right", 3, 14},
                        {"left", 4, 5},     {"right", 4, 14},        {"bottom-left", 5, 5},
                        {"bottom", 5, 9},   {"bottom-right", 5, 14}, {"label", 4, 9}};
  const uint8_t lit = static_cast<uint8_t>(tk::MakeAttr(15, 1));
  const uint8_t dark = static_cast<uint8_t>(tk::MakeAttr(0, 1));
  const uint8_t own = static_cast<uint8_t>(tk::MakeAttr(14, 1));
  struct Case {
    int16_t look;
    bool down;
    uint8_t expected[9];
  };
  // The values follow the order of cells. Raised, the top, the left side and the bottom-left
  // corner are lit and the rest is dark; pressed swaps the two. Look 2 matches look 0 here, and
  // look 1 keeps the caller's 14 on 1 throughout.
  const Case cases[] = {
      {0, false, {lit, lit, dark, lit, dark, lit, dark, dark, own}},
      {2, false, {lit, lit, dark, lit, dark, lit, dark, dark, own}},
      {0, true, {dark, dark, lit, dark, lit, dark, lit, lit, own}},
      {1, false, {own, own, own, own, own, own, own, own, own}},
      {1, true, {own, own, own, own, own, own, own, own, own}},
  };
  for (const Case& c : cases) {
    if (c.down) {
      DrawButtonDown(0, 5, 3, 14, 5, 14, 1, "OK", c.look);
    } else {
      DrawButton(0, 5, 3, 14, 5, 14, 1, "OK", c.look);
    }
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(Attr(cells[i].row, cells[i].column), c.expected[i])
          << cells[i].name << ", look " << c.look << (c.down ? " down" : " up");
    }
    // The frame alone leaves its last edge colour current, 0 or 15 in the shaded looks, so the
    // label's colours have to be set again after it.
    EXPECT_EQ(Machine().console().Fore(), 14) << "the label's colours stay current";
  }
}

TEST_F(PushButtonTest, FrameLeavesItsLastColoursCurrentAndTheInsideAlone) {
  FillWithDots();
  ButtonFrame(0, 5, 3, 14, 5, 14, 1, 0);
  EXPECT_EQ(Machine().console().Fore(), 0);  // the bottom edge of the raised look
  ButtonFrameDown(0, 5, 3, 14, 5, 14, 1, 0);
  EXPECT_EQ(Machine().console().Fore(), 15);
  ButtonFrame(0, 5, 3, 14, 5, 14, 1, 1);
  EXPECT_EQ(Machine().console().Fore(), 14);
  EXPECT_EQ(RowText(4, 6, 13), "........");
}

}  // namespace
}  // namespace txw
