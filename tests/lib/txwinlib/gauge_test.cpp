/*
 * Draws percentage bars, a gauge window and an information window and reads the characters and
 * colours back from the screen. None of these calls waits for input, so nothing is queued on host_
 * and the screen is checked right after each call. The bar tests count filled cells by colour,
 * since a cell under the percentage keeps its digit whether it is filled or not.
 */
#include "lib/txwinlib/gauge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/txwinlib/info_box.h"
#include "platform/toolkit/screen_ops.h"
#include "tests/lib/txwinlib/dialog_fixture.h"

namespace txw {
namespace {

class GaugeTest : public txwtest::DialogTest {
 protected:
  // How many cells of row 3 from column 1 to 10 are in the fill colours.
  int Filled() const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (int column = 1; column <= 10; ++column) n += Attr(3, column) == tk::MakeAttr(15, 1);
    return n;
  }
};

// The cells filled are rounded down: 99 percent of 10 cells is 9, and 9 percent is none. Values
// outside 0 to 100 are drawn as the nearer end. At 42 percent the fourth cell holds the "4" and
// has the fill colours.
TEST_F(GaugeTest, TheBarFillsToThePercentageAndShowsItInTheMiddle) {
  struct Case {
    int16_t percent;
    const char* cells;
    int filled;
  };
  const Case cases[] = {
      {0, "░░░░0%░░░░", 0},    {9, "░░░░9%░░░░", 0},  {10, " ░░10%░░░░", 1},
      {42, "   42%░░░░", 4},   {99, "   99%   ░", 9}, {100, "   100%   ", 10},
      {150, "   100%   ", 10}, {-5, "░░░░0%░░░░", 0},
  };
  for (const Case& c : cases) {
    GaugeBar(3, 1, 10, c.percent, 0, 7, 15, 1);
    EXPECT_EQ(RowText(3, 1, 10), c.cells) << c.percent;
    EXPECT_EQ(Filled(), c.filled) << c.percent;
    EXPECT_EQ(Attr(3, 10), c.filled == 10 ? tk::MakeAttr(15, 1) : tk::MakeAttr(0, 7));
  }
}

// The bar has 25 cells, from column 13 to 37. Half of that, rounded down, is 12, so the fill ends
// at column 24, on the "5" of "50%".
TEST_F(GaugeTest, TheWindowHoldsTheMessageAndTheBarAndNothingWaits) {
  txwtest::DialogArgs a;
  a.bottom = 10;
  a.lines = {"Copying..."};
  Gauge(a.left, a.top, a.right, a.bottom, a.lines, a.count, a.justify, a.fore, a.back, a.frame,
        a.shadow, a.effect, a.title, 50, 15, 1);
  EXPECT_EQ(Picture(5, 10, 10, 40),
            "┌─────────────────────────────┐\n"
            "│                             │\n"
            "│  Copying...                 │\n"
            "│             50%░░░░░░░░░░░  │\n"
            "│                             │\n"
            "└─────────────────────────────┘");
  EXPECT_EQ(Attr(8, 13), tk::MakeAttr(15, 1)) << "the bar from column left + 3";
  EXPECT_EQ(Attr(8, 24), tk::MakeAttr(15, 1));
  EXPECT_EQ(Attr(8, 25), tk::MakeAttr(0, 7)) << "12 of 25 cells filled";
  EXPECT_EQ(RowText(8, 37, 38), "░ ") << "to column right - 3";
  EXPECT_FALSE(Machine().console().Cursor().visible);
  EXPECT_TRUE(host_.ScriptDone());
}

TEST_F(GaugeTest, AnInfoBoxIsDrawnAndReturnsAtOnce) {
  txwtest::DialogArgs a;
  a.bottom = 8;
  a.lines = {"Please wait."};
  a.title = "Mail";
  InfoBox(a.left, a.top, a.right, a.bottom, a.lines, a.count, a.justify, a.fore, a.back, a.frame,
          a.shadow, a.effect, a.title);
  EXPECT_EQ(Picture(5, 10, 8, 40),
            "┌┤Mail├───────────────────────┐\n"
            "│                             │\n"
            "│  Please wait.               │\n"
            "└─────────────────────────────┘");
  // The title is changed in the caller's string: the two bytes added are the code page 437 frame
  // pieces seen around "Mail" in the picture.
  EXPECT_EQ(a.title, "\xB4Mail\xC3") << "PopWindow's corrections come back";
  EXPECT_FALSE(Machine().console().Cursor().visible);
}

}  // namespace
}  // namespace txw
