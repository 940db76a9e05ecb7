/*
 * Recolours and scrolls blocks of a small text pattern and checks that nothing outside the block
 * changes. SetUp draws the pattern, the tests alter it, and Rows reads it back as one string with
 * bars between the rows.
 */
#include "platform/toolkit/block_ops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/toolkit/screen_ops.h"
#include "tests/support/machine_test.h"

namespace tk {
namespace {

class BlockOpsTest : public txwtest::MachineTest {
 protected:
  void SetUp() override {
    // The base set-up must run first, because Fill writes to the machine's screen.
    MachineTest::SetUp();
    Fill();
  }
  // Rows 1 to 5 read "1abc2", "2def3", "3ghi4", "4jkl5", "5mno6" in attribute 0x07.
  void Fill() {
    for (int r = 1; r <= 5; ++r) {
      std::string row = std::to_string(r);
      for (int i = 0; i < 3; ++i) row += static_cast<char>('a' + 3 * (r - 1) + i);
      WriteAt(static_cast<int16_t>(r), 1, row + std::to_string(r + 1), 7);
    }
  }
  std::string Rows() const {
    std::string rows;
    for (int r = 1; r <= 5; ++r) rows += RowText(r, 1, 5) + (r < 5 ? "|" : "");
    return rows;
  }
};

TEST_F(BlockOpsTest, SetAttrBlockChangesOnlyTheAttributesOfTheBlock) {
  // The last two numbers before the attribute are a height and a width, so this covers rows 2 to 3
  // and columns 2 to 4.
  SetAttrBlock(2, 2, 2, 3, 0x4E);
  EXPECT_EQ(Rows(), "1abc2|2def3|3ghi4|4jkl5|5mno6");
  for (int r = 1; r <= 5; ++r) {
    for (int c = 1; c <= 5; ++c) {
      const bool inside = r >= 2 && r <= 3 && c >= 2 && c <= 4;
      EXPECT_EQ(Attr(r, c), inside ? 0x4E : 0x07) << r << "," << c;
    }
  }
  SetAttrBlock(25, 79, 3, 5, 0x70);  // clipped at the screen's edge
  EXPECT_EQ(Attr(25, 80), 0x70);
}

TEST_F(BlockOpsTest, ScrollRegionMovesUpOrDownOrClears) {
  const struct {
    // Direction 0 moves the text up and 1 down. A count of 0, or one beyond the region's 4 rows
    // such as 9, clears it. Moved cells keep attribute 0x07 while emptied ones take 0x1F, which is
    // why the last row differs by direction.
    int16_t direction, lines;
    const char* rows;
    uint8_t lastRowAttr;  // of a cell in the region's last row
  } cases[] = {
      {0, 1, "1abc2|2ghi3|3jkl4|4mno5|5   6", 0x1F}, {0, 2, "1abc2|2jkl3|3mno4|4   5|5   6", 0x1F},
      {1, 1, "1abc2|2   3|3def4|4ghi5|5jkl6", 0x07}, {1, 3, "1abc2|2   3|3   4|4   5|5def6", 0x07},
      {0, 0, "1abc2|2   3|3   4|4   5|5   6", 0x1F}, {1, 9, "1abc2|2   3|3   4|4   5|5   6", 0x1F},
  };
  for (const auto& c : cases) {
    // Restores text and attributes, so that no case starts from the result of the one before.
    Fill();
    ScrollRegion(c.direction, 2, 2, 5, 4, c.lines, 0x1F);
    EXPECT_EQ(Rows(), c.rows) << c.direction << "/" << c.lines;
    EXPECT_EQ(Attr(5, 3), c.lastRowAttr) << c.direction << "/" << c.lines;
    EXPECT_EQ(Attr(5, 5), 0x07) << "outside the region";
  }
}

}  // namespace
}  // namespace tk
