/*
 * Draws boxes on an emulated text screen and checks the cells, the colours left in the console and
 * the arguments written back. The tests go from argument correction through frames, layouts and
 * titles to shadows and opening effects. Boxes are described by Args, which holds the caller's
 * variables, and a test changes just the fields it is about. Shadows are tested over a page filled
 * with a known character and attribute, and opening effects through the screens the host recorded
 * while the box was drawn.
 */
#include "lib/txwinlib/pop_window.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "tests/support/machine_test.h"

namespace txw {
namespace {

// The index of the character byte of cell (row, column) in a recorded screen.
std::size_t Cell(int row, int column) {
  // A cell takes two bytes, character then attribute, and rows and columns count from 1. Cell (1,
  // 1) is at 0, (1, 2) at 2 and (2, 1) at 160.
  return static_cast<std::size_t>(((row - 1) * 80 + column - 1) * 2);
}

// PopWindow's arguments as a caller's own variables.
struct Args {
  // The edges are floats, so a test can pass NaN and infinities as well as whole numbers. The
  // defaults are all in range and come back unchanged.
  float top = 5, left = 10, bottom = 10, right = 30;
  int16_t fore = 7, back = 0, layout = 0, frame = 0, shadow = -1, effect = 0;
  std::string title;

  // Hands over the fields themselves, so corrections and the flanked title land in this object,
  // and a second Pop starts from them.
  void Pop() {
    PopWindow(top, left, bottom, right, fore, back, layout, frame, shadow, effect, title);
  }
};

Args Box(float top, float left, float bottom, float right) {
  Args a;
  a.top = top, a.left = left, a.bottom = bottom, a.right = right;
  return a;
}

class PopWindowTest : public txwtest::MachineTest {
 protected:
  // Every cell of the page, characters and attributes.
  std::vector<uint8_t> Cells() {
    // Returns a copy, because tests draw again and then compare with the earlier picture.
    const auto cells = Machine().View().cells;
    return {cells.begin(), cells.end()};
  }
  void FillAttributes(uint8_t attribute) {
    // The '.' shows whether a shadow kept the character beneath it or wrote its own.
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column)
        Machine().video().Store(row, column, '.', attribute);
    }
  }
};

TEST_F(PopWindowTest, ArgumentsAreCorrectedAndWrittenBack) {
  struct Case {
    Args in;
    Args out;
  };
  // Starts from the valid defaults, so a field that a case does not name is expected to come back
  // as it was.
  auto with = [](auto change) {
    Args a;
    change(a);
    return a;
  };
  // Edges are clamped to 1 to 24 for top, 1 to 80 for left, 2 to 25 for bottom and 2 to 80 for
  // right. The other arguments are not clamped: out of range they fall back to a default, so a
  // fore of 40 gives 7 and not 31.
  const Case cases[] = {
      {with([](Args& a) { a.top = 0, a.left = -3, a.bottom = 30, a.right = 95; }),
       with([](Args& a) { a.top = 1, a.left = 1, a.bottom = 25, a.right = 80; })},
      {with([](Args& a) { a.top = 30, a.left = 90, a.bottom = 1, a.right = 1; }),
       with([](Args& a) { a.top = 24, a.left = 80, a.bottom = 2, a.right = 2; })},
      // NaN is out of every range; infinities are clamped like any large value.
      {with([](Args& a) { a.top = NAN, a.left = NAN, a.bottom = NAN, a.right = NAN; }),
       with([](Args& a) { a.top = 1, a.left = 1, a.bottom = 2, a.right = 2; })},
      {with([](Args& a) { a.top = -INFINITY, a.left = INFINITY, a.bottom = 1e30f; }),
       with([](Args& a) { a.top = 1, a.left = 80, a.bottom = 25; })},
      {with([](Args& a) {
         a.fore = 40, a.back = 9, a.layout = 12, a.frame = -1, a.shadow = 20, a.effect = -1;
       }),
       with([](Args& a) {
         a.fore = 7, a.back = 0, a.layout = 0, a.frame = 0, a.shadow = -1, a.effect = 0;
       })},
      {with([](Args& a) {
         // The values just outside the ranges. A shadow of -5 stays as it is: only one above 17 is
         // turned into -1.
         a.fore = -1, a.back = -1, a.layout = 10, a.frame = 10, a.shadow = -5, a.effect = 4;
       }),
       with([](Args& a) {
         a.fore = 7, a.back = 0, a.layout = 0, a.frame = 0, a.shadow = -5, a.effect = 0;
       })},
      {with([](Args& a) {
         // The highest accepted values, which must pass through untouched.
         a.fore = 31, a.back = 7, a.layout = 9, a.frame = 9, a.shadow = 17, a.effect = 3;
       }),
       with([](Args& a) {
         a.fore = 31, a.back = 7, a.layout = 9, a.frame = 9, a.shadow = 17, a.effect = 3;
       })},
  };
  for (const Case& c : cases) {
    // Pop writes into its arguments, so it works on a copy and the table stays as it is.
    Args a = c.in;
    a.Pop();
    EXPECT_EQ(a.top, c.out.top);
    EXPECT_EQ(a.left, c.out.left);
    EXPECT_EQ(a.bottom, c.out.bottom);
    EXPECT_EQ(a.right, c.out.right);
    EXPECT_EQ(a.fore, c.out.fore);
    EXPECT_EQ(a.back, c.out.back);
    EXPECT_EQ(a.layout, c.out.layout);
    EXPECT_EQ(a.frame, c.out.frame);
    EXPECT_EQ(a.shadow, c.out.shadow);
    EXPECT_EQ(a.effect, c.out.effect);
  }
}

TEST_F(PopWindowTest, MainFlowWindowIsRaisedDoubleFrameOnLightGrey) {
  // Frame 8 is the raised double one. The effect of -1 is out of range and is expected back as 0
  // at the end.
  Args a{12, 23, 14, 57, 8, 7, 0, 8, -1, -1, ""};
  a.Pop();
  EXPECT_EQ(
      Picture(12, 23, 14, 57), "╔" + std::string() + [] {
        std::string s;
        // The inside is 57 - 23 - 1 = 33 columns wide; s holds that run of line characters and
        // serves the top and the bottom line.
        for (int i = 0; i < 33; ++i) s += "═";
        return s + "╗\n║" + std::string(33, ' ') + "║\n╚" + s.substr(0, s.size()) + "╝";
      }());
  // Top line but its right corner, the left edge and the inside bright white; the right edge
  // and the bottom line but its left corner black; all on light grey.
  for (int column = 23; column <= 56; ++column) EXPECT_EQ(Attr(12, column), 0x7F) << column;
  EXPECT_EQ(Attr(12, 57), 0x70);
  EXPECT_EQ(Attr(13, 23), 0x7F);
  EXPECT_EQ(Attr(13, 40), 0x7F);
  EXPECT_EQ(Attr(13, 57), 0x70);
  EXPECT_EQ(Attr(14, 23), 0x7F);
  for (int column = 24; column <= 57; ++column) EXPECT_EQ(Attr(14, column), 0x70) << column;
  // The colours stay set after the call: 15 on 7 is the colour of the top line, where a title
  // would stand.
  EXPECT_EQ(Machine().console().Fore(), 15);
  EXPECT_EQ(Machine().console().Back(), 7);
  EXPECT_FALSE(Machine().console().Cursor().visible);
  EXPECT_EQ(a.effect, 0);
}

TEST_F(PopWindowTest, LayoutsBuildTheirRows) {
  struct Case {
    int16_t layout, frame;
    float top, left, bottom, right;
    const char* picture;
  };
  // Frame 0 is single and 1 double; 2 doubles the vertical lines and 3 the horizontal ones; 4 is
  // double outside with single inner lines, and 5 the reverse. The joints must match both lines
  // that meet there, which is why layouts with inner lines are paired with the mixed frames.
  const Case cases[] = {
      {0, 0, 2, 1, 4, 5, "┌───┐\n│   │\n└───┘"},
      {2, 0, 2, 1, 5, 5, "┌───┐\n│   │\n├───┤\n└───┘"},
      {3, 1, 2, 1, 6, 5, "╔═══╗\n║   ║\n╠═══╣\n║   ║\n╚═══╝"},
      // Four rows: row 2 is a side, then the second divider; row 3 a divider, then a side.
      {1, 0, 2, 1, 5, 5, "┌───┐\n├───┤\n│   │\n└───┘"},
      {1, 0, 2, 1, 7, 5, "┌───┐\n│   │\n├───┤\n├───┤\n│   │\n└───┘"},
      {4, 0, 2, 1, 4, 7, "┌──┬──┐\n│  │  │\n└──┴──┘"},
      {5, 0, 2, 1, 7, 4, "┌──┐\n│  │\n│  │\n├──┤\n│  │\n└──┘"},
      {6, 5, 2, 1, 6, 7, "┌──╥──┐\n│  ║  │\n╞══╬══╡\n│  ║  │\n└──╨──┘"},
      {7, 2, 2, 1, 5, 7, "╓─────╖\n║     ║\n╟──╥──╢\n╙──╨──╜"},
      {8, 3, 2, 1, 6, 7, "╒══╤══╕\n│  │  │\n╞══╧══╡\n│     │\n╘═════╛"},
      {9, 4, 2, 1, 8, 9,
       "╔═══════╗\n║       ║\n╟───┬───╢\n║   │   ║\n╟───┴───╢\n║       ║\n╚═══════╝"},
  };
  for (const Case& c : cases) {
    // Each case starts on an empty page in the same colours, so nothing of the box before can show
    // in the picture.
    Machine().console().SetColours(7, 0);
    Machine().console().Clear();
    Args a = Box(c.top, c.left, c.bottom, c.right);
    a.layout = c.layout;
    a.frame = c.frame;
    a.Pop();
    EXPECT_EQ(
        Picture(static_cast<int>(c.top), 1, static_cast<int>(c.bottom), static_cast<int>(c.right)),
        c.picture)
        << "layout " << c.layout << ", frame " << c.frame;
  }
}

TEST_F(PopWindowTest, TwoColumnSplitPutsTheInnerLineByParityOfWidth) {
  Args even = Box(5, 10, 8, 30);  // W - 1 = 19: columns of 9 and 9, the line in column 20
  even.layout = 4;
  even.Pop();
  // 179 is the single vertical line; 194 and 193 are the joints where it meets the top and the
  // bottom line.
  EXPECT_EQ(Char(6, 20), 179);
  EXPECT_EQ(Char(5, 20), 194);
  EXPECT_EQ(Char(8, 20), 193);

  Machine().console().Clear();
  Args odd = Box(5, 10, 8, 31);  // W - 1 = 20: columns of 10 and 9, the line in column 21
  odd.layout = 4;
  odd.Pop();
  EXPECT_EQ(Char(6, 21), 179);
  EXPECT_EQ(Char(6, 31), 179);
  // The inside has 20 columns, one goes to the line and 19 remain, so the left half gets the odd
  // one.
  EXPECT_EQ(RowText(6, 10, 31), "│          │         │");
}

TEST_F(PopWindowTest, TwoRowsPutTheDividerAfterHalfTheHeight) {
  Args a = Box(5, 10, 14, 30);  // H = 10, M = 5: the divider is row 6 of the box
  a.layout = 5;
  a.Pop();
  // Row 6 of a box that starts on row 5 is screen row 5 + 6 - 1 = 10. 195 and 180 are the joints
  // at its two ends.
  EXPECT_EQ(Char(10, 10), 195);
  EXPECT_EQ(Char(10, 30), 180);
  for (int row : {6, 9, 11, 13}) EXPECT_EQ(Char(row, 10), 179) << row;
}

TEST_F(PopWindowTest, InnerLineStylesDrawAPlainBoxLikeTheirOuterStyle) {
  // Layout 0 has no inner line, so styles 4 and 5 must give the same page, cell for cell, as 1 and
  // 0.
  for (const auto& [styled, plain] : {std::pair<int16_t, int16_t>{4, 1}, {5, 0}}) {
    Machine().console().Clear();
    Args a;
    a.frame = styled;
    a.Pop();
    const std::vector<uint8_t> withInner = Cells();
    Machine().console().Clear();
    Args b;
    b.frame = plain;
    b.Pop();
    EXPECT_EQ(withInner, Cells()) << styled;
  }
}

TEST_F(PopWindowTest, TitleThatFitsIsFlankedAndWrittenBack) {
  Args a;  // left 10, right 30: W - 4 = 16
  a.title = "Help";
  a.Pop();
  // The title begins right after the corner, between the characters B4h and C3h, which are also
  // added to the caller's string.
  EXPECT_EQ(RowText(5, 10, 17), "┌┤Help├─");
  EXPECT_EQ(a.title, "\xB4Help\xC3");
  // The title now carries its flanks, and a second call adds another pair. A caller who reuses the
  // variable has to set it again first.
  a.Pop();
  EXPECT_EQ(a.title, "\xB4\xB4Help\xC3\xC3");

  Args fits;
  // 16 characters are the most that fit and come back as 18 with the flanks. One more empties the
  // title instead of cutting it short.
  fits.title = std::string(16, 'x');
  fits.Pop();
  EXPECT_EQ(fits.title.size(), 18u);
  Args tooLong;
  tooLong.title = std::string(17, 'x');
  tooLong.Pop();
  EXPECT_EQ(tooLong.title, "");
}

TEST_F(PopWindowTest, TitleColoursAreSetEvenWithoutATitle) {
  struct Case {
    int16_t frame;
    int fore;
  };
  // Frame 0 keeps the given colour. The raised frames 6 and 8 give bright white and the sunken 7
  // and 9 black, as on their top lines.
  for (const Case c : {Case{0, 14}, Case{6, 15}, Case{7, 0}, Case{8, 15}, Case{9, 0}}) {
    Args a;
    a.fore = 14;
    a.back = 1;
    a.frame = c.frame;
    a.Pop();
    EXPECT_EQ(Machine().console().Fore(), c.fore) << c.frame;
    EXPECT_EQ(Machine().console().Back(), 1) << c.frame;
    // Frames 0, 6 and 7 have a single top line, 8 and 9 a double one.
    EXPECT_EQ(RowText(5, 11, 12), c.frame >= 6 && c.frame <= 7 ? "──" : c.frame >= 8 ? "══" : "──");
  }
}

TEST_F(PopWindowTest, SolidShadowCoversTheCellsBelowAndRight) {
  Args a;  // rows 5 to 10, columns 10 to 30
  a.shadow = 0;
  a.Pop();
  // The shadow is the box moved down a row and right two columns: columns 31 and 32 from row 6 to
  // 11, and row 11 from column 12. Character 219 fills the whole cell, so the colour 0 makes it
  // black.
  for (int row = 6; row <= 11; ++row) {
    for (int column : {31, 32}) {
      EXPECT_EQ(Char(row, column), 219) << row << "," << column;
      EXPECT_EQ(Attr(row, column), 0x00) << row << "," << column;
    }
  }
  for (int column = 12; column <= 31; ++column) EXPECT_EQ(Char(11, column), 219) << column;
  // The cells just outside the shadow's ends stay blank: left of its bottom row, beside the top
  // row of the box, and below it.
  EXPECT_EQ(Char(11, 11), ' ');
  EXPECT_EQ(Char(5, 31), ' ');
  EXPECT_EQ(Char(12, 20), ' ');
}

TEST_F(PopWindowTest, GreyShadowIsLightGreyOnBlackOverTheSameCharacters) {
  FillAttributes(0x9E);
  Args a;  // rows 5 to 10, columns 10 to 30
  a.shadow = 16;
  a.Pop();
  // One cell at each end of the two runs. The fill 9Eh differs from 07h in every part, so an
  // attribute left over would be noticed.
  for (const auto& [row, column] : {std::pair{6, 31}, {10, 32}, {11, 12}, {11, 32}}) {
    EXPECT_EQ(Attr(row, column), 0x07) << row << "," << column;
    EXPECT_EQ(Char(row, column), '.') << row << "," << column;
  }
  EXPECT_EQ(Attr(11, 11), 0x9E);
  EXPECT_EQ(Attr(5, 31), 0x9E);
}

// A monochrome adapter: the text screen is at B000h.
class PopWindowMonochromeTest : public PopWindowTest {
 protected:
  pc::MachineConfig MakeConfig() override { return txwtest::MonochromeConfig(); }
};

TEST_F(PopWindowMonochromeTest, ShadowsOfAttributesFindTheMonochromeScreen) {
  for (const int16_t kind : std::initializer_list<int16_t>{16, 17}) {
    // Both kinds turn 0Fh into 07h: the grey one sets it, and the darkening one takes off the
    // intensity bit. Had the shadow gone to the colour screen's segment, 0Fh would still stand
    // here.
    FillAttributes(0x0F);
    Args a;
    a.shadow = kind;
    a.Pop();
    EXPECT_EQ(Attr(6, 31), 0x07) << kind;
    EXPECT_EQ(Attr(11, 32), 0x07) << kind;
  }
}

TEST_F(PopWindowTest, DarkenedShadowDropsIntensityAndBackground) {
  struct Case {
    uint8_t under, after;
  };
  // The result is the old attribute and 87h: intensity and the three background bits go, the
  // foreground colour and the top bit stay. So 1Eh becomes 06h and 9Fh becomes 87h.
  for (const Case c : {Case{0x1E, 0x06}, Case{0x17, 0x07}, Case{0x9F, 0x87}, Case{0x04, 0x04}}) {
    FillAttributes(c.under);
    Args a;
    a.shadow = 17;
    a.Pop();
    EXPECT_EQ(Attr(6, 31), c.after) << int(c.under);
    EXPECT_EQ(Attr(10, 32), c.after) << int(c.under);
    EXPECT_EQ(Attr(11, 12), c.after) << int(c.under);
    EXPECT_EQ(Attr(11, 32), c.after) << int(c.under);
    EXPECT_EQ(Char(11, 20), '.');  // the characters stay
    EXPECT_EQ(Attr(11, 11), c.under);
    EXPECT_EQ(Attr(5, 31), c.under);
  }
}

TEST_F(PopWindowTest, EveryShadowKindCoversTheSameCells) {
  auto shadowed = [&](int16_t kind) {
    Machine().console().SetColours(7, 0);
    Machine().console().Clear();
    // The fill is unlike what the kinds tried here leave behind, so a changed attribute outside
    // the box marks a shadow cell.
    FillAttributes(0x1E);
    Args a;
    a.shadow = kind;
    a.Pop();
    std::vector<std::pair<int, int>> cells;
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        const bool inBox = row >= 5 && row <= 10 && column >= 10 && column <= 30;
        if (!inBox && Attr(row, column) != 0x1E) cells.emplace_back(row, column);
      }
    }
    return cells;
  };
  const auto solid = shadowed(1);
  // The right run is rows 6 to 11 in two columns, 12 cells; the bottom run is columns 12 to 31, 20
  // cells. Cell (11, 31) belongs to both, which leaves 31.
  EXPECT_EQ(solid.size(), 6u * 2 + 20 - 1);  // the corner cell is in both runs
  EXPECT_EQ(shadowed(16), solid);
  EXPECT_EQ(shadowed(17), solid);
}

TEST_F(PopWindowTest, ShadowIsClippedToTheScreen) {
  for (int16_t kind : std::initializer_list<int16_t>{0, 16, 17}) {
    FillAttributes(0x1E);
    // The shadow would take columns 80 and 81 and row 26. Column 81 of row 21 has the same address
    // as column 1 of row 22, so without clipping it would appear there.
    Args a = Box(20, 60, 25, 79);
    a.shadow = kind;
    a.Pop();
    EXPECT_NE(Attr(21, 80), 0x1E) << kind;  // the first shadow column is on the screen
    EXPECT_EQ(Attr(22, 1), 0x1E) << kind;   // the second does not wrap onto the next row
    EXPECT_EQ(Char(22, 1), '.') << kind;
    EXPECT_EQ(Attr(1, 1), 0x1E) << kind;
    // The page is 25 * 160 = 4000 bytes long, so offset 4000 is where row 26 would begin.
    EXPECT_EQ(Machine().memory().Peek(pc::kColourTextSegment, 4000), 0) << kind;
  }
}

TEST_F(PopWindowTest, ImpossibleBoxesDrawNothing) {
  const std::vector<uint8_t> before = Cells();
  // Each edge is within its own range, so nothing is corrected and the order of the edges alone
  // makes the box impossible.
  Args upsideDown = Box(10, 10, 5, 30);
  upsideDown.Pop();
  Args backwards = Box(5, 30, 10, 10);
  backwards.Pop();
  Args noInnerLine = Box(5, 10, 10, 11);  // W = 1 has no room for a second column
  noInnerLine.layout = 4;
  noInnerLine.Pop();
  EXPECT_EQ(Cells(), before);
}

TEST_F(PopWindowTest, OpeningOutlinesGrowFromTheCentre) {
  Args a = Box(5, 10, 7, 30);  // three rows; effect 3 widens by one column a side
  a.effect = 3;
  a.Pop();
  const auto& frames = host_.Frames();
  ASSERT_EQ(frames.size(), 9u);
  for (std::size_t k = 0; k < frames.size(); ++k) {
    // The centre column is 20. The outlines run from 19 and 21 to 11 and 29, nine in all, one
    // column short of the final frame at 10 and 30.
    const int cx1 = 19 - static_cast<int>(k);
    const int cx2 = 21 + static_cast<int>(k);
    auto at = [&](int row, int column) { return frames[k][Cell(row, column)]; };
    EXPECT_EQ(at(5, cx1), 218) << k;
    EXPECT_EQ(at(5, cx2), 191) << k;
    EXPECT_EQ(at(7, cx1), 192) << k;
    EXPECT_EQ(at(7, cx2), 217) << k;
    EXPECT_EQ(at(6, cx1), 179) << k;
  }
}

TEST_F(PopWindowTest, OpeningEffectsWidenByTheirStep) {
  // Rows 5 to 7, columns 10 to 40: W = 30, the centre column 25; effect 1 steps W / 2 = 15.
  struct Case {
    int16_t effect;
    std::size_t outlines;
    int firstLeft, firstRight;
  };
  // Effect 2 steps three columns a side, with left edges at 22, 19, 16, 13 and 10, five outlines.
  // Effect 3 steps one, from 24 to 11, which makes fourteen.
  for (const Case c : {Case{1, 1, 10, 40}, Case{2, 5, 22, 28}, Case{3, 14, 24, 26}}) {
    Machine().console().Clear();
    // The host keeps the frames of earlier cases, so this count marks where those of the present
    // one begin.
    const std::size_t before = host_.Frames().size();
    Args a = Box(5, 10, 7, 40);
    a.effect = c.effect;
    a.Pop();
    const auto& frames = host_.Frames();
    ASSERT_EQ(frames.size() - before, c.outlines) << c.effect;
    auto at = [&](int row, int column) { return frames[before][Cell(row, column)]; };
    EXPECT_EQ(at(5, c.firstLeft), 218) << c.effect;
    EXPECT_EQ(at(7, c.firstRight), 217) << c.effect;
  }
}

TEST_F(PopWindowTest, OpeningEffectLeavesTheSameBoxAsNone) {
  Args plain = Box(5, 10, 12, 40);
  plain.frame = 7;
  plain.back = 3;
  plain.Pop();
  const std::vector<uint8_t> without = Cells();
  for (int16_t effect : std::initializer_list<int16_t>{1, 2, 3}) {
    // The box before left its own colours set in the console, and the page has to be cleared in
    // the same ones as before the plain box.
    Machine().console().SetColours(7, 0);
    Machine().console().Clear();
    Args animated = Box(5, 10, 12, 40);
    animated.frame = 7;
    animated.back = 3;
    animated.effect = effect;
    animated.Pop();
    EXPECT_EQ(Cells(), without) << effect;
  }
  EXPECT_EQ(Attr(5, 10), 0x30);   // sunken: black top and left
  EXPECT_EQ(Attr(12, 40), 0x3F);  // bright white right and bottom
}

TEST_F(PopWindowTest, OpeningOutlinesStayInsideTheBox) {
  // With a step of 3 the left side lands on the frame while the right side is short; the
  // outline must not pass the right edge.
  Args a = Box(5, 10, 11, 23);
  a.effect = 2;
  a.Pop();
  ASSERT_FALSE(host_.Frames().empty());
  for (const auto& frame : host_.Frames()) {
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        const bool inBox = row >= 5 && row <= 11 && column >= 10 && column <= 23;
        if (inBox) continue;
        ASSERT_EQ(frame[Cell(row, column)], ' ') << row << "," << column;
      }
    }
  }
}

TEST_F(PopWindowTest, EveryOpeningAnimationEnds) {
  // W is 5 and the height 24, so the whole-number quotient is 0 and an outline with that step
  // would never grow. Reaching the check at all shows that the animation ended.
  Args tall = Box(1, 10, 25, 15);  // W below the height: the divided step would be 0
  tall.effect = 1;
  tall.Pop();
  EXPECT_EQ(Char(25, 15), 217);
  Args oneRow = Box(5, 10, 5, 30);  // no height to divide by
  oneRow.effect = 1;
  oneRow.Pop();
  // 192 is the lower left corner, not the upper left one, 218.
  EXPECT_EQ(Char(5, 10), 192);  // the one row is the bottom line
}

}  // namespace
}  // namespace txw
