/*
 * Saves rectangles of the text screen, blanks or keeps the screen, restores them and compares the
 * video memory. A saved rectangle holds a character and an attribute byte per cell, row by row,
 * together with the bounds left after clipping. The tests rely on Pattern to make misplaced cells
 * visible, and on a copy of the screen taken before the change.
 */
#include "platform/services/saved_rectangle.h"

#include <gtest/gtest.h>

#include "platform/toolkit/screen_ops.h"
#include "tests/support/machine_test.h"

namespace svc {
namespace {

class SavedRectangleTest : public txwtest::MachineTest {
 protected:
  // Fills the screen with a pattern whose every cell differs from its neighbours.
  void Pattern() {
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        // Characters step through 26 letters and attributes through 128 values, so a cell put back
        // one row or column off shows up in the comparison.
        Machine().video().Store(row, column, static_cast<uint8_t>('A' + (row + column) % 26),
                                static_cast<uint8_t>((row * 7 + column) & 0x7F));
      }
    }
  }
  // Returns a copy, since the pointer leads to the screen's current cells and a later comparison
  // needs the earlier contents.
  std::vector<uint8_t> Screen() {
    const uint8_t* cells = Machine().video().ActiveCells();
    return {cells, cells + 80 * 25 * 2};
  }
  void Blank() { Machine().console().Clear(); }
};

TEST_F(SavedRectangleTest, PutsBackTheCellsByteForByte) {
  Pattern();
  const std::vector<uint8_t> before = Screen();
  const SavedRectangle saved = SavedRectangle::Save(3, 5, 6, 12);
  // Both bounds are inclusive: rows 3 to 6 and columns 5 to 12 make 4 * 8 cells of 2 bytes, 64 in
  // all.
  EXPECT_EQ(saved.Bytes().size(), 4u * 8u * 2u);
  EXPECT_EQ(saved.Bytes()[0], Char(3, 5));
  EXPECT_EQ(saved.Bytes()[1], Attr(3, 5));
  Blank();
  saved.Restore();
  const std::vector<uint8_t> after = Screen();
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      const bool inside = row >= 3 && row <= 6 && column >= 5 && column <= 12;
      // Rows and columns count from 1, the bytes from 0: row 3, column 5 starts at (2 * 80 + 4) *
      // 2 = 328.
      const auto at = static_cast<std::size_t>(((row - 1) * 80 + column - 1) * 2);
      if (inside) {
        EXPECT_EQ(after[at], before[at]) << row << "," << column;
        EXPECT_EQ(after[at + 1], before[at + 1]) << row << "," << column;
      } else {
        // Blank left spaces here, so a Restore that wrote outside its rectangle would bring back a
        // letter.
        EXPECT_EQ(after[at], ' ') << row << "," << column;
      }
    }
  }
}

TEST_F(SavedRectangleTest, ShadowRoomAndClippingAtTheScreenEdges) {
  struct Case {
    int top, left, bottom, right;
    bool shadow;
    int savedTop, savedLeft, savedBottom, savedRight;
  };
  const Case cases[] = {
      {3, 5, 6, 12, true, 3, 5, 7, 14},        // two columns right, one row below
      {20, 70, 25, 80, true, 20, 70, 25, 80},  // the shadow falls off the screen
      {0, -3, 2, 4, false, 1, 1, 2, 4},        // above and left of the screen
  };
  for (const Case& c : cases) {
    const SavedRectangle saved = SavedRectangle::Save(c.top, c.left, c.bottom, c.right, c.shadow);
    EXPECT_EQ(saved.Top(), c.savedTop);
    EXPECT_EQ(saved.Left(), c.savedLeft);
    EXPECT_EQ(saved.Bottom(), c.savedBottom);
    EXPECT_EQ(saved.Right(), c.savedRight);
    // The size follows the clipped bounds and includes the shadow: the first case keeps 5 rows of
    // 10 columns, 100 bytes.
    EXPECT_EQ(saved.Bytes().size(), static_cast<std::size_t>((c.savedBottom - c.savedTop + 1) *
                                                             (c.savedRight - c.savedLeft + 1) * 2));
  }
}

TEST_F(SavedRectangleTest, AnUpsideDownRectangleSavesNothing) {
  Pattern();
  const std::vector<uint8_t> before = Screen();
  // The top, 6, lies below the bottom, 3. The result is empty, and restoring it must leave the
  // screen untouched.
  const SavedRectangle saved = SavedRectangle::Save(6, 5, 3, 12);
  EXPECT_TRUE(saved.Bytes().empty());
  saved.Restore();
  EXPECT_EQ(Screen(), before);
}

class MonochromeSavedRectangleTest : public SavedRectangleTest {
 protected:
  // Reruns the inherited helpers on a monochrome machine, whose text cells lie in another segment.
  pc::MachineConfig MakeConfig() override { return txwtest::MonochromeConfig(); }
};

TEST_F(MonochromeSavedRectangleTest, ReadsAndWritesTheMonochromeSegment) {
  Pattern();
  const SavedRectangle saved = SavedRectangle::Save(1, 1, 1, 2);
  EXPECT_EQ(saved.Bytes()[0], Machine().memory().Peek(pc::kMonoTextSegment, 0));
  // Byte 2 is the character of the second cell, as each cell takes two bytes.
  EXPECT_EQ(saved.Bytes()[2], Machine().memory().Peek(pc::kMonoTextSegment, 2));
  Blank();
  saved.Restore();
  EXPECT_EQ(Char(1, 2), saved.Bytes()[2]);
}

}  // namespace
}  // namespace svc
