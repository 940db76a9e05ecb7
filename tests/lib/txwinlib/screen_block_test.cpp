/*
 * Checks that SaveBlock and RestoreBlock carry a rectangle of text memory to a buffer and back
 * unchanged, and that VideoSegment names the segment the adapter uses. The tests fill memory with
 * a known pattern, let one call work on it and compare the bytes, including those outside the
 * rectangle that must stay as they were.
 */
#include "lib/txwinlib/screen_block.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/memory/memory.h"
#include "tests/support/machine_test.h"

namespace txw {
namespace {

class ScreenBlockTest : public txwtest::MachineTest {
 protected:
  static constexpr uint16_t kBytes = 8192;  // the visible page and the memory after it

  // Fills the memory with bytes that differ from cell to cell.
  void Scribble(uint8_t seed) {
    for (uint16_t offset = 0; offset < kBytes; ++offset) {
      // Two fills with seeds 3 and 100 differ in every byte, by 97 modulo 256, so a byte that was
      // not restored can't pass unnoticed.
      Machine().Poke(pc::kColourTextSegment, offset, static_cast<uint8_t>(offset * 7 + seed));
    }
  }
  std::vector<uint8_t> Page() {
    std::vector<uint8_t> page;
    for (uint16_t offset = 0; offset < kBytes; ++offset)
      page.push_back(Machine().Peek(pc::kColourTextSegment, offset));
    return page;
  }
};

TEST_F(ScreenBlockTest, SavesCharacterThenAttributeCellByCellRowByRow) {
  Machine().console().SetColours(14, 1);
  Machine().console().Locate(5, 10);
  Machine().console().Write("ab");
  Machine().console().SetColours(2, 0);
  Machine().console().Locate(6, 10);
  Machine().console().Write("cd");
  // Two columns by two rows take 8 words, one for each character or attribute byte. The ninth
  // keeps its -1, which shows that saving doesn't run past the rectangle. The attribute is
  // background * 16 + foreground, so 14 on 1 is 0x1E.
  std::vector<int16_t> buffer(9, -1);
  SaveBlock(10, 11, 5, 6, buffer, pc::kColourTextSegment);
  EXPECT_EQ(buffer, (std::vector<int16_t>{'a', 0x1E, 'b', 0x1E, 'c', 0x02, 'd', 0x02, -1}));
}

TEST_F(ScreenBlockTest, RestoresTheRectangleByteForByte) {
  struct Case {
    int16_t x1, x2, y1, y2;
  };
  // The last two run past column 80 and row 25, as the rectangle under a box with a shadow
  // at the screen's edge does: those bytes are the next row's first cells and the memory after
  // the visible page.
  const Case cases[] = {{10, 29, 5, 9}, {1, 80, 1, 25}, {63, 82, 2, 6}, {70, 82, 20, 26}};
  for (const Case& c : cases) {
    Scribble(3);
    const std::vector<uint8_t> before = Page();
    std::vector<int16_t> buffer;
    SaveBlock(c.x1, c.x2, c.y1, c.y2, buffer, pc::kColourTextSegment);
    EXPECT_EQ(buffer.size(), static_cast<std::size_t>(BlockWords(c.x1, c.x2, c.y1, c.y2)))
        << "an empty buffer grows to the rectangle";
    Scribble(100);
    // The expected memory is the second pattern with only the rectangle taken from the first, so
    // writing too much fails just as writing too little does.
    std::vector<uint8_t> expected = Page();
    for (int row = c.y1; row <= c.y2; ++row) {
      // Offsets run on in a straight line, 160 bytes to a row, so column 81 of row 2 is offset
      // 320, the first cell of row 3. The furthest case, row 26 and column 82, ends at 4163, well
      // inside kBytes.
      const int start = (row - 1) * 160 + (c.x1 - 1) * 2;
      for (int k = 0; k < (c.x2 - c.x1 + 1) * 2; ++k) {
        expected[static_cast<std::size_t>(start + k)] = before[static_cast<std::size_t>(start + k)];
      }
    }
    RestoreBlock(c.x1, c.x2, c.y1, c.y2, buffer, pc::kColourTextSegment);
    EXPECT_EQ(Page(), expected) << c.x1 << "-" << c.x2 << ", " << c.y1 << "-" << c.y2;
  }
}

TEST_F(ScreenBlockTest, RestoreWritesOnlyTheRectangleAndStopsAtTheBufferEnd) {
  Scribble(3);
  std::vector<uint8_t> expected = Page();
  // Five words for a rectangle of eight: the last one sets the character at row 6, column 10,
  // while its attribute and the cell after it keep the pattern.
  const std::vector<int16_t> buffer{'x', 0x70, 'y', 0x71, 'z'};
  RestoreBlock(10, 11, 5, 6, buffer, pc::kColourTextSegment);
  const std::size_t at = (5 - 1) * 160 + (10 - 1) * 2;
  expected[at] = 'x';
  expected[at + 1] = 0x70;
  expected[at + 2] = 'y';
  expected[at + 3] = 0x71;
  expected[at + 160] = 'z';
  EXPECT_EQ(Page(), expected);
}

TEST_F(ScreenBlockTest, UsesTheSegmentItIsGiven) {
  Machine().Poke(pc::kMonoTextSegment, 0, 'm');
  std::vector<int16_t> buffer;
  SaveBlock(1, 1, 1, 1, buffer, pc::kMonoTextSegment);
  EXPECT_EQ(buffer.front(), 'm');
  RestoreBlock(1, 1, 1, 1, {'q', 7}, pc::kMonoTextSegment);
  EXPECT_EQ(Machine().Peek(pc::kMonoTextSegment, 0), 'q');
  // Guards against a restore that ignores its segment and writes to the colour page.
  EXPECT_NE(Machine().Peek(pc::kColourTextSegment, 0), 'q');
}

// A fixture of its own, because the adapter is part of the machine's configuration, which
// MakeConfig replaces for the whole machine.
class MonochromeScreenBlockTest : public txwtest::MachineTest {
 protected:
  pc::MachineConfig MakeConfig() override { return txwtest::MonochromeConfig(); }
};

TEST_F(ScreenBlockTest, VideoSegmentIsTheColourSegmentOnAColourAdapter) {
  EXPECT_EQ(VideoSegment(), pc::kColourTextSegment);
}

TEST_F(MonochromeScreenBlockTest, VideoSegmentLetsABlockBeSavedFromTheMonochromeScreen) {
  // An ASSERT, since saving from another segment would make the checks below meaningless. Offset 2
  // is the character at row 1, column 2.
  ASSERT_EQ(VideoSegment(), pc::kMonoTextSegment);
  Machine().Poke(pc::kMonoTextSegment, 2, 'm');
  std::vector<int16_t> buffer;
  SaveBlock(2, 2, 1, 1, buffer, VideoSegment());
  EXPECT_EQ(buffer.front(), 'm');
}

}  // namespace
}  // namespace txw
