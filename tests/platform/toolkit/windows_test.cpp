/*
 * Opens and closes toolkit windows on the fixture's machine and checks the result in video memory.
 * Where the old contents matter, a test first fills the screen with a pattern, so that the
 * expected value of a covered or shadowed cell follows from its row and column. A successful open
 * puts a window on a stack and a close takes the last one off, so the old screen comes back only
 * when opens and closes pair up. The growth test also reads the frames and sleeps that the
 * headless host recorded.
 */
#include "platform/toolkit/windows.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/toolkit/pointer_ops.h"
#include "platform/toolkit/toolkit_state.h"
#include "tests/support/machine_test.h"

namespace tk {
namespace {

class WindowsTest : public txwtest::MachineTest {
 protected:
  // A screen that differs in every cell, characters and attributes.
  void FillScreen() {
    // Row 6, column 23 gets 'A' + 29 % 26 = 'D' and attribute 503 % 256 = 247. The tests below
    // work these values out again, so a change of the formula has to be made there too.
    for (int r = 1; r <= 25; ++r) {
      for (int c = 1; c <= 80; ++c) {
        Machine().video().Store(r, c, static_cast<uint8_t>('A' + (r + c) % 26),
                                static_cast<uint8_t>((r * 80 + c) % 256));
      }
    }
  }
  std::vector<uint8_t> Cells() {
    const uint8_t* cells = Machine().video().ActiveCells();
    // A copy of 25 rows of 160 bytes, two for each cell, so that later drawing cannot change a
    // saved screen.
    return {cells, cells + 25 * 160};
  }
};

TEST_F(WindowsTest, NestedWindowsGiveBackTheScreenCellForCell) {
  FillScreen();
  const std::vector<uint8_t> before = Cells();
  ASSERT_EQ(OpenWindow(6, 23, 15, 36, 0x1F, 4, 4, 0), 0);
  const std::vector<uint8_t> withOne = Cells();
  ASSERT_EQ(OpenWindow(10, 30, 5, 30, 0x70, 1, 1, 0), 0);
  // Without this check the comparisons below would also pass if the second window drew nothing.
  EXPECT_NE(Cells(), withOne);
  CloseWindow(-1);
  EXPECT_EQ(Cells(), withOne);
  CloseWindow(-1);
  EXPECT_EQ(Cells(), before);
  CloseWindow(-1);  // none open: nothing happens
  EXPECT_EQ(Cells(), before);
}

TEST_F(WindowsTest, DrawsTheFrameAndTheShadowKeepsTheCharacters) {
  FillScreen();
  // Four rows by six columns from row 2, column 3: the frame covers rows 2 to 5 and columns 3 to
  // 8, so the shadow falls on column 9 and row 6.
  ASSERT_EQ(OpenWindow(2, 3, 4, 6, 0x1E, 4, 4, 0), 0);
  EXPECT_EQ(Picture(2, 3, 5, 8),
            "╒════╕\n"
            "│    │\n"
            "│    │\n"
            "╘════╛");
  EXPECT_EQ(Attr(3, 4), 0x1E);
  // Shadow kind 4: one column right from the second row down, one row below from the second
  // column on; the cells keep their characters and take attribute 8.
  for (const auto& [row, column] : {std::pair{3, 9}, {6, 9}, {6, 4}}) {
    EXPECT_EQ(Char(row, column), 'A' + (row + column) % 26) << row << "," << column;
    EXPECT_EQ(Attr(row, column), 8) << row << "," << column;
  }
  // Cells just outside the shadow keep their fill attribute, such as 169 at row 2, column 9.
  for (const auto& [row, column] : {std::pair{2, 9}, {6, 3}, {7, 9}}) {
    EXPECT_EQ(Attr(row, column), (row * 80 + column) % 256) << row << "," << column;
  }
}

TEST_F(WindowsTest, FrameKindsAndShadowSides) {
  const struct {
    int16_t frame;
    const char* topRow;
  } frames[] = {{0, "      "}, {1, "┌────┐"}, {2, "╔════╗"}, {3, "╓────╖"}, {4, "╒════╕"}};
  for (const auto& f : frames) {
    ASSERT_EQ(OpenWindow(10, 10, 3, 6, 0x07, f.frame, 0, 0), 0);
    EXPECT_EQ(RowText(10, 10, 15), f.topRow) << f.frame;
    CloseWindow(0);
  }
  const struct {
    int16_t shadow;
    int row, column;  // a corner cell the shadow reaches
  } shadows[] = {{1, 13, 9}, {2, 9, 9}, {3, 9, 16}, {4, 13, 16}};
  // The window covers rows 10 to 12 and columns 10 to 15, so each corner cell lies one row and one
  // column outside it.
  for (const auto& s : shadows) {
    ASSERT_EQ(OpenWindow(10, 10, 3, 6, 0x07, 1, s.shadow, 0), 0);
    EXPECT_EQ(Attr(s.row, s.column), 8) << s.shadow;
    CloseWindow(0);
    EXPECT_EQ(Attr(s.row, s.column), 0x07) << s.shadow;
  }
}

TEST_F(WindowsTest, OpensGrowingFromTheCentreOneFrameAStep) {
  FillScreen();
  ASSERT_EQ(OpenWindow(6, 23, 15, 36, 0x1F, 1, 4, -1), 0);
  const auto& frames = host_.Frames();
  ASSERT_EQ(frames.size(), 2u) << "the two steps before the whole window";
  // The first step is a box of a third of the window round the centre, the window's corner
  // not drawn yet.
  EXPECT_EQ(RowText(frames.front(), 6, 23, 23), "D");
  // A third of 36 columns is 12 and of 15 rows is 5, which centred gives columns 35 to 46 and rows
  // 11 to 15.
  EXPECT_EQ(RowText(frames.front(), 11, 35, 46), "┌──────────┐");
  EXPECT_EQ(RowText(frames.front(), 15, 35, 46), "└──────────┘");
  EXPECT_EQ(Attr(frames.front(), 11, 35), 0x1F);
  // The whole window is not among the recorded frames, so it is read from the live screen.
  EXPECT_EQ(RowText(6, 23, 23), "┌");
  EXPECT_EQ(host_.Sleeps().size(), frames.size());
  EXPECT_EQ(host_.Sleeps().front(), std::chrono::milliseconds(kDefaultWindowSpeed));
}

TEST_F(WindowsTest, RefusesWhenTheStackIsFullOrTheWindowIsOffTheScreen) {
  for (int i = 0; i < kMostWindows; ++i) ASSERT_EQ(OpenWindow(1, 1, 3, 3, 0x07, 1, 0, 0), 0);
  const std::vector<uint8_t> full = Cells();
  EXPECT_EQ(OpenWindow(5, 5, 3, 3, 0x70, 1, 0, 0), -1);
  EXPECT_EQ(Cells(), full);
  // The stack must be empty before the next two opens, or they would be refused for lack of room
  // and not for row 30 and height 0.
  for (int i = 0; i < kMostWindows; ++i) CloseWindow(0);
  EXPECT_EQ(OpenWindow(30, 1, 3, 3, 0x07, 1, 0, 0), -1);
  EXPECT_EQ(OpenWindow(1, 1, 0, 3, 0x07, 1, 0, 0), -1);
  EXPECT_TRUE(State().windows.empty());
}

TEST_F(WindowsTest, LeavesAShownPointerShown) {
  PointerShow();
  ASSERT_EQ(OpenWindow(2, 2, 3, 3, 0x07, 1, 0, 0), 0);
  EXPECT_TRUE(Machine().mouse().CursorShown());
  CloseWindow(0);
  EXPECT_TRUE(Machine().mouse().CursorShown());
}

}  // namespace
}  // namespace tk
