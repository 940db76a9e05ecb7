#include "lib/txwinlib/scroll_bar.h"

#include <gtest/gtest.h>

#include "lib/txwinlib/poke_text.h"
#include "lib/txwinlib/thumb_row.h"
#include "platform/toolkit/screen_ops.h"
#include "tests/support/machine_test.h"

namespace txw {
namespace {

TEST(ThumbRowTest, QuotientAndProductAreFloatsRoundedHalfToEven) {
  struct Case {
    int16_t span, trackLen, position, row;
  };
  const Case cases[] = {
      {100, 10, 1, 1},  // 0.1 rounds to 0, raised to 1
      {4, 10, 1, 2},    // 2.5 to even
      {4, 10, 3, 8},    // 7.5 to even
      {4, 6, 3, 4},     // 4.5 to even
      {100, 10, 100, 10},
      {10, 5, 7, 4},   // 0.7f * 5 is exactly 3.5f: to even; in doubles it would be 3
      {10, 4, 20, 4},  // past the end, lowered to the track
      {10, 0, 5, 0},   // no track at all
      {0, 10, 5, 1},   // no span: the thumb at the top
      {0, 10, 0, 1},
      {0, 0, 5, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ThumbRow(c.span, c.trackLen, c.position), c.row)
        << c.span << ", " << c.trackLen << ", " << c.position;
  }
}

class ScrollBarDrawingTest : public txwtest::MachineTest {};

TEST_F(ScrollBarDrawingTest, DrawsArrowsTrackAndThumbAndMovesTheThumb) {
  const ScrollBar bar{3, 8, 20};
  DrawScrollBar(bar, 1, 14, 1);
  EXPECT_EQ(Picture(3, 20, 8, 20), "▲\n█\n▒\n▒\n▒\n▼");
  for (int row = 3; row <= 8; ++row) EXPECT_EQ(Attr(row, 20), 0x1E) << row;
  EXPECT_FALSE(Machine().console().Cursor().visible);

  // The track covers rows 4 to 7, so the thumb goes from row 4 to row 7. MoveThumb must also put
  // the track character back where the thumb stood.
  MoveThumb(bar, 4, 14, 1);
  EXPECT_EQ(Picture(3, 20, 8, 20), "▲\n▒\n▒\n▒\n█\n▼");
}

TEST_F(ScrollBarDrawingTest, ABarOfTwoRowsShowsNoThumb) {
  DrawScrollBar({3, 4, 20}, 0, 7, 0);
  EXPECT_EQ(Picture(3, 20, 4, 20), "▲\n▼");
}

TEST_F(ScrollBarDrawingTest, PokeTextStoresBlinkingColoursAndLeavesTheCursor) {
  Machine().console().Locate(2, 2);
  // Passed as a variable so that the test can see it come back as 20, although 20 is stored as
  // colour 4 with the blink bit.
  int16_t fore = 20;
  PokeText("Hi", 10, 79, fore, 1);
  EXPECT_EQ(RowText(10, 79, 80), "Hi");
  EXPECT_EQ(Attr(10, 79), 148) << "1 * 16 + 4, plus 128 for blinking";
  EXPECT_EQ(fore, 20);
  PokeText("abc", 10, 80, 7, 0);
  EXPECT_EQ(RowText(11, 1, 2), "bc") << "not clipped: it runs on into the next row";
  EXPECT_EQ(Machine().console().Cursor().row, 2);
  EXPECT_EQ(Machine().console().Cursor().column, 2);
}

TEST_F(ScrollBarDrawingTest, PokeTextBlinksFromColour16On) {
  struct Case {
    int16_t fore, back;
    uint8_t attr;
  };
  const Case cases[] = {
      {15, 1, 0x1F},  // the brightest colour that does not blink
      {16, 0, 0x80},  // 16 is black, blinking: not colour 0 on blue
      {16, 7, 0xF0}, {20, 1, 0x94}, {31, 0, 0x8F},
  };
  for (const Case& c : cases) {
    PokeText("x", 5, 5, c.fore, c.back);
    EXPECT_EQ(Attr(5, 5), c.attr) << c.fore << " on " << c.back;
  }
}

class MonochromePokeTextTest : public txwtest::MachineTest {
 protected:
  // With this adapter the text has to land in the monochrome segment, which the test reads
  // directly.
  pc::MachineConfig MakeConfig() override {
    pc::MachineConfig config;
    config.adapter = pc::Adapter::kMonochrome;
    return config;
  }
};

TEST_F(MonochromePokeTextTest, WritesTheMonochromeScreen) {
  PokeText("M", 1, 1, 15, 0);
  EXPECT_EQ(Machine().memory().Peek(pc::kMonoTextSegment, 0), 'M');
  EXPECT_EQ(Machine().memory().Peek(pc::kMonoTextSegment, 1), 15);
}

}  // namespace
}  // namespace txw
