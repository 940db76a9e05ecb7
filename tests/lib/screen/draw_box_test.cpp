/*
 * Draws boxes on the test machine's text screen and reads the cells back, characters through
 * Picture and RowText, attributes through AttrMap, which turns a rectangle into a small map. Both
 * are compared with pictures written out by hand. DrawBox takes top row, left column, height,
 * width, style and attribute, so a box ends at row top + height - 1 and column left + width - 1.
 */
#include "lib/screen/draw_box.h"

#include <gtest/gtest.h>

#include "platform/toolkit/screen_ops.h"
#include "tests/support/machine_test.h"

namespace txw {
namespace {

// The box characters take several bytes in UTF-8, so std::string(n, c) cannot repeat them. A count
// of zero or less gives an empty string.
std::string Repeat(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

class DrawBoxTest : public txwtest::MachineTest {
 protected:
  // The attributes of a rectangle, one character a cell: '#' lit, '.' the box's own, ' ' other.
  std::string AttrMap(int top, int left, int bottom, int right, uint8_t own, uint8_t lit) const {
    std::string map;
    for (int row = top; row <= bottom; ++row) {
      if (row > top) map += '\n';
      for (int column = left; column <= right; ++column) {
        const uint8_t a = Attr(row, column);
        // Lit is tested first, so a cell reads '#' when both attributes are equal.
        map += a == lit ? '#' : a == own ? '.' : ' ';
      }
    }
    return map;
  }
};

TEST_F(DrawBoxTest, FramesByStyle) {
  struct Case {
    int16_t style;
    const char* picture;
  };
  // The expected lines follow (style - 1) % 4: 6 gives 1, double like style 2; 20 gives 3, like
  // style 4; 21 gives 0, single like style 1. Style 0 paints blanks.
  for (const Case& c : {
           Case{1, "┌──┐\n│  │\n└──┘"},
           Case{2, "╔══╗\n║  ║\n╚══╝"},
           Case{3, "╓──╖\n║  ║\n╙──╜"},
           Case{4, "╒══╕\n│  │\n╘══╛"},
           Case{0, "    \n    \n    "},
           Case{6, "╔══╗\n║  ║\n╚══╝"},
           Case{20, "╒══╕\n│  │\n╘══╛"},
           Case{21, "┌──┐\n│  │\n└──┘"},
       }) {
    // Five rows of 'x' lie under and around the box, so blanks written inside it and cells touched
    // outside it both show up.
    tk::WriteAt(1, 1, std::string(80 * 5, 'x'), 7);
    DrawBox(2, 3, 3, 4, c.style, 31);
    EXPECT_EQ(Picture(2, 3, 4, 6), c.picture) << c.style;
    EXPECT_EQ(AttrMap(2, 3, 4, 6, 31, 127), "....\n....\n....") << c.style;
    // The cells around the box are untouched.
    EXPECT_EQ(Picture(1, 2, 1, 7) + Picture(5, 2, 5, 7), "xxxxxxxxxxxx") << c.style;
    EXPECT_EQ(Picture(2, 2, 4, 2) + Picture(2, 7, 4, 7), "x\nx\nxx\nx\nx") << c.style;
  }
}

TEST_F(DrawBoxTest, BevelsLightTheirEdges) {
  struct Case {
    int16_t style;
    const char* map;
  };
  // Steps of four keep the single frame and change which edges are lit; at 21 none is lit again.
  for (const Case& c : {
           Case{1, "......\n......\n......\n......"},
           Case{5, "#####.\n#.....\n#.....\n#....."},
           Case{9, ".....#\n.....#\n.....#\n.#####"},
           Case{13, ".#####\n.....#\n.....#\n.....#"},
           Case{17, "#.....\n#.....\n#.....\n#####."},
           Case{21, "......\n......\n......\n......"},
       }) {
    DrawBox(2, 3, 4, 6, c.style, 112);
    EXPECT_EQ(AttrMap(2, 3, 5, 8, 112, 127), c.map) << c.style;
    EXPECT_EQ(Picture(2, 3, 5, 8), "┌────┐\n│    │\n│    │\n└────┘") << c.style;
  }
}

TEST_F(DrawBoxTest, RaisedBoxOfTheFileFinder) {
  // The box covers rows 6 to 20 (6 + 15 - 1) and columns 23 to 58 (23 + 36 - 1).
  DrawBox(6, 23, 15, 36, 5, 112);
  const std::string top = std::string(35, '#') + ".";
  const std::string side = "#" + std::string(35, '.');
  std::string map = top;
  for (int row = 7; row <= 20; ++row) map += "\n" + side;
  EXPECT_EQ(AttrMap(6, 23, 20, 58, 112, 127), map);
  EXPECT_EQ(RowText(6, 23, 58), "┌" + Repeat("─", 34) + "┐");
  EXPECT_EQ(RowText(20, 23, 58), "└" + Repeat("─", 34) + "┘");
  EXPECT_EQ(RowText(13, 23, 58), "│" + std::string(34, ' ') + "│");
  EXPECT_EQ(Attr(6, 22), 0x07);
  EXPECT_EQ(Attr(21, 23), 0x07);
}

TEST_F(DrawBoxTest, SunkenBoxOfTheFileFinder) {
  DrawBox(9, 26, 11, 16, 9, 112);
  std::string map = std::string(15, '.') + "#";
  for (int row = 10; row <= 18; ++row) map += "\n" + std::string(15, '.') + "#";
  map += "\n." + std::string(15, '#');
  EXPECT_EQ(AttrMap(9, 26, 19, 41, 112, 127), map);
}

TEST_F(DrawBoxTest, HeightTwoHasNoMiddleRowsButKeepsItsCorners) {
  DrawBox(3, 3, 2, 5, 5, 112);
  EXPECT_EQ(Picture(3, 3, 4, 7), "┌───┐\n└───┘");
  EXPECT_EQ(AttrMap(3, 3, 4, 7, 112, 127), "####.\n#....");
  EXPECT_EQ(Char(5, 3), ' ');
  EXPECT_EQ(Attr(5, 3), 0x07);
}

TEST_F(DrawBoxTest, LinesStartClampedToTheScreenAndRunOnUnclipped) {
  // Five characters from column 78 leave room for three, so the last two land in columns 1 and 2
  // of the next row.
  DrawBox(2, 78, 3, 5, 1, 31);
  EXPECT_EQ(RowText(2, 78, 80), "┌──");
  EXPECT_EQ(RowText(3, 1, 2), "─┐");  // the top line runs on, then the middle line over it
  EXPECT_EQ(RowText(3, 78, 80), "│  ");
  EXPECT_EQ(RowText(4, 1, 2), " │");
  EXPECT_EQ(RowText(4, 78, 80), "└──");
  EXPECT_EQ(RowText(5, 1, 3), "─┘ ");

  DrawBox(1, -4, 3, 3, 2, 31);  // every line starts at column 1
  EXPECT_EQ(Picture(1, 1, 3, 3), "╔═╗\n║ ║\n╚═╝");
}

TEST_F(DrawBoxTest, TooSmallOrNegativeStyleDrawsNothing) {
  struct Case {
    int16_t height, width, style;
  };
  for (const Case& c :
       {Case{5, 2, 1}, Case{1, 10, 1}, Case{0, 10, 1}, Case{5, -3, 1}, Case{5, 10, -1}}) {
    const std::string before = Picture(1, 1, 25, 80);
    DrawBox(2, 2, c.height, c.width, c.style, 112);
    EXPECT_EQ(Picture(1, 1, 25, 80), before) << c.height << "x" << c.width << " style " << c.style;
    // Comparing characters alone would miss blanks painted over blanks, so this also checks that
    // no cell took an attribute of the box.
    EXPECT_EQ(AttrMap(1, 1, 25, 80, 112, 127).find_first_not_of(" \n"), std::string::npos);
  }
}

TEST_F(DrawBoxTest, LightAttributeIsOr7ExceptFor112) {
  struct Case {
    int16_t attr;
    uint8_t light;
  };
  // For example 16 | 7 = 23 and 113 | 7 = 119; 112 | 7 would be 119 too, but 127 is expected.
  for (const Case& c :
       {Case{112, 127}, Case{31, 31}, Case{16, 23}, Case{113, 119}, Case{0x4E, 0x4F}}) {
    DrawBox(2, 2, 3, 3, 5, c.attr);
    EXPECT_EQ(Attr(2, 2), c.light) << c.attr;
    // The top right corner of style 5 is not lit, so it keeps the attribute passed in.
    EXPECT_EQ(Attr(2, 4), c.attr) << c.attr;
  }
}

}  // namespace
}  // namespace txw
