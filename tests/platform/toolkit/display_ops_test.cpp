/*
 * Checks adapter detection, the reported video state and direct writes to text pages, on a colour
 * and on a monochrome machine. Writes are verified both as screen cells and as bytes at computed
 * offsets in the video segment.
 */
#include "platform/toolkit/display_ops.h"

#include <gtest/gtest.h>

#include "tests/support/machine_test.h"

namespace tk {
namespace {

class DisplayOpsTest : public txwtest::MachineTest {};

TEST_F(DisplayOpsTest, AColourVgaIn80ColumnTextMode) {
  EXPECT_EQ(DetectAdapter(), 0x1008);
  EXPECT_EQ(VideoMode(), 3);
  // Page starts at 9 so that a call which left it unset would be noticed.
  int16_t mode = 0, columns = 0, page = 9;
  VideoState(mode, columns, page);
  EXPECT_EQ(mode, 3);
  EXPECT_EQ(columns, 80);
  EXPECT_EQ(page, 0);
  // These bytes of the BIOS data area hold the current mode and the active page; changing them
  // shows that the functions read them afresh.
  Machine().Poke(0x40, 0x49, 19);
  Machine().Poke(0x40, 0x62, 2);
  VideoState(mode, columns, page);
  EXPECT_EQ(VideoMode(), 19);
  EXPECT_EQ(mode, 19);
  EXPECT_EQ(page, 2);
}

TEST_F(DisplayOpsTest, WritePageStoresCellsOfTheGivenPage) {
  // Parked here so that the later check can prove that WritePage leaves the cursor alone.
  Machine().console().Locate(7, 7);
  WritePage("ab", 3, 79, 0x1E, 0, 0);
  EXPECT_EQ(RowText(3, 79, 80), "ab");
  WritePage("xyz", 25, 80, 0x2F, 0, -1);
  EXPECT_EQ(Char(25, 80), 'x');
  EXPECT_EQ(Attr(25, 80), 0x2F);
  EXPECT_EQ(Machine().console().Cursor().row, 7);

  // Past the last cell of page 0 lies page 0's spare room, then page 1.
  auto& memory = Machine().memory();
  EXPECT_EQ(memory.Peek(pc::kColourTextSegment, 4000), 'y');
  WritePage("Q", 1, 1, 0x70, 1, -1);
  EXPECT_EQ(memory.Peek(pc::kColourTextSegment, 4096), 'Q');
  EXPECT_EQ(memory.Peek(pc::kColourTextSegment, 4097), 0x70);
  EXPECT_EQ(Char(1, 1), ' ');

  // Unclipped: row 0 lies before the page, the offset wraps within the segment.
  WritePage("W", 0, 1, 0x07, 0, -1);
  // Row 0 gives the offset (0 - 1) * 160 = -160, which in 16 bits is 65376.
  EXPECT_EQ(memory.Peek(pc::kColourTextSegment, 0x10000 - 160), 'W');
}

class MonochromeDisplayOpsTest : public txwtest::MachineTest {
 protected:
  pc::MachineConfig MakeConfig() override { return txwtest::MonochromeConfig(); }
};

TEST_F(MonochromeDisplayOpsTest, AMonochromeAdapterWithOnePage) {
  // The cast makes the expected value negative like the 16-bit result; a plain 0x8001 would be
  // 32769 and never match.
  EXPECT_EQ(DetectAdapter(), static_cast<int16_t>(0x8001));
  EXPECT_EQ(VideoMode(), 7);
  int16_t mode = 0, columns = 0, page = 9;
  // Page 3 is planted in the BIOS data area, yet page 0 must be reported.
  Machine().Poke(0x40, 0x62, 3);
  VideoState(mode, columns, page);
  EXPECT_EQ(mode, 7);
  EXPECT_EQ(page, 0);
  WritePage("M", 2, 2, 0x0F, 3, -1);  // the page is ignored
  EXPECT_EQ(Char(2, 2), 'M');
  // Row 2, column 2 lies at 1 * 160 + 1 * 2 = 162, so page 3 added nothing.
  EXPECT_EQ(Machine().memory().Peek(pc::kMonoTextSegment, 162), 'M');
}

}  // namespace
}  // namespace tk
