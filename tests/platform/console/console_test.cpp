/*
 * Tests Console against a real Video over emulated memory: colours, writing, the cursor and
 * clearing. Results are read back through Video or from the memory itself, not only from the
 * console's own state. Rows and columns count from 1.
 */
#include "platform/console/console.h"

#include <gtest/gtest.h>

namespace pc {
namespace {

// The members are built in this order, and each one needs the one before it.
class ConsoleTest : public ::testing::Test {
 protected:
  Memory memory;
  Video video{memory, Adapter::kColourVga};
  Console console{video};
};

TEST_F(ConsoleTest, AttributeOfColoursKeepsBlinkInBitSeven) {
  struct Case {
    int fore, back;
    uint8_t attribute;
  };
  // Colours from 16 up add blink: 31 is 15 + 16 and gives 9Fh. Other high bits are dropped: 40
  // counts as 8 and background 9 as 1, which gives 18h.
  for (const Case& c : {Case{15, 0, 0x0F}, Case{8, 7, 0x78}, Case{31, 1, 0x9F}, Case{16, 7, 0xF0},
                        Case{40, 9, 0x18}}) {
    console.SetColours(c.fore, c.back);
    EXPECT_EQ(console.Attribute(), c.attribute) << c.fore << "," << c.back;
  }
}

TEST_F(ConsoleTest, WriteStoresGlyphsAtTheCursorAndMovesIt) {
  console.SetColours(14, 1);
  console.Locate(3, 79);
  // Starting at column 79, the second byte fills column 80 and the third wraps to row 4, column 1.
  // The length is given because the text is meant as three bytes.
  console.Write(std::string("A\x07Z", 3));  // a control byte is a glyph
  EXPECT_EQ(video.Character(3, 79), 'A');
  EXPECT_EQ(video.Character(3, 80), 7);
  EXPECT_EQ(video.Character(4, 1), 'Z');
  EXPECT_EQ(video.Attribute(4, 1), 0x1E);
  EXPECT_EQ(console.Cursor().row, 4);
  EXPECT_EQ(console.Cursor().column, 2);
}

TEST_F(ConsoleTest, NothingIsWrittenPastTheLastCell) {
  console.Locate(25, 80);
  console.Write("XY");
  EXPECT_EQ(video.Character(25, 80), 'X');
  EXPECT_EQ(console.Cursor().row, 25);
  // The page is 25 * 80 * 2 = 4000 bytes, so offset 4000 is the first one outside it.
  EXPECT_EQ(memory.Peek(kColourTextSegment, 4000), 0);  // the byte after the page
}

TEST_F(ConsoleTest, ClearFillsWithBlanksInCurrentColours) {
  console.Write("junk");
  console.SetColours(15, 0);
  console.Clear();
  for (int row : {1, 13, 25}) {
    for (int column : {1, 40, 80}) {
      EXPECT_EQ(video.Character(row, column), ' ');
      EXPECT_EQ(video.Attribute(row, column), 0x0F);
    }
  }
  EXPECT_EQ(console.Cursor().row, 1);
}

}  // namespace
}  // namespace pc
