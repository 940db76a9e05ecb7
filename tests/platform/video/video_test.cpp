/*
 * Checks that each adapter sets up its own text mode, segment and CRT port, and that Store puts a
 * character and its attribute into memory as neighbouring bytes.
 */
#include "platform/video/video.h"

#include <gtest/gtest.h>

namespace pc {
namespace {

TEST(VideoTest, MonochromeAdapterUsesSegmentB000AndMode7) {
  Memory memory;
  Video video(memory, Adapter::kMonochrome);
  // 180 is B4h, the low byte of the monochrome port 3B4h.
  EXPECT_EQ(memory.Peek(kBiosDataSegment, bda::kCrtPort), 180);
  EXPECT_EQ(video.Mode(), 7);
  EXPECT_EQ(video.Segment(), kMonoTextSegment);
  video.Store(1, 2, 'M', 0x70);
  EXPECT_EQ(memory.Peek(kMonoTextSegment, 2), 'M');
  EXPECT_EQ(memory.Peek(kMonoTextSegment, 3), 0x70);
}

TEST(VideoTest, ColourAdapterIsTextMode3AtB800) {
  Memory memory;
  Video video(memory, Adapter::kColourVga);
  EXPECT_EQ(memory.Peek(kBiosDataSegment, bda::kCrtPort), 0xD4);
  EXPECT_EQ(video.Mode(), 3);
  EXPECT_EQ(video.Columns(), 80);
  EXPECT_EQ(video.Rows(), 25);
  // Row 2, column 1 is cell 80 of the screen, and at two bytes a cell its character lies at offset
  // 160.
  video.Store(2, 1, 'C', 0x1F);
  EXPECT_EQ(memory.Peek(kColourTextSegment, 160), 'C');
}

}  // namespace
}  // namespace pc
