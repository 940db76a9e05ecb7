/*
 * Runs ViewFollower through scripts of drawing steps and checks which part of the screen a smaller
 * terminal would show. FollowSteps keeps one screen and one follower for a whole script, so each
 * expected view depends on the steps before it, and reordering them changes the results. Windows
 * and cursors are placed in 1-based screen cells, while a view is given as the rows and columns
 * skipped before it.
 */
#include "platform/host/terminal/view_follower.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/platform/host/terminal/screen_fixture.h"

namespace host {
namespace {

using testing::ScreenFixture;

// A window as a popup draws it: a double frame around blanks, in the given corners.
void Window(ScreenFixture& screen, int top, int left, int bottom, int right) {
  // The corners belong to the window: columns 23 to 57 leave 33 cells between the two sides.
  const auto inner = static_cast<std::size_t>(right - left - 1);
  screen.Put(top, left, "\xc9" + std::string(inner, '\xcd') + "\xbb", 0x78);
  for (int r = top + 1; r < bottom; ++r) {
    screen.Put(r, left, "\xba" + std::string(inner, ' ') + "\xba", 0x78);
  }
  screen.Put(bottom, left, "\xc8" + std::string(inner, '\xcd') + "\xbc", 0x78);
}

struct Step {
  std::string_view what;
  // Draws on the screen before it is followed.
  std::function<void(ScreenFixture&)> draw;
  TerminalSize terminal;
  // 4 and 17 on a 10x40 terminal show rows 5 to 14 and columns 18 to 57.
  int firstRow, firstColumn;  // the view expected
  // Rows, then columns, that the terminal would need; nullopt when what is followed fits.
  std::optional<TerminalSize> needed;
};

void FollowSteps(const std::vector<Step>& steps) {
  ScreenFixture screen;
  ViewFollower follower;
  for (const Step& step : steps) {
    step.draw(screen);
    const ViewFollower::View view = follower.Follow(screen.View(), step.terminal);
    EXPECT_EQ(view.firstRow, step.firstRow) << step.what;
    EXPECT_EQ(view.firstColumn, step.firstColumn) << step.what;
    EXPECT_EQ(view.needed, step.needed) << step.what;
  }
}

// For steps that change just the terminal's size: the follower must still know the window from
// earlier steps.
void Nothing(ScreenFixture&) {}

TEST(ViewFollowerTest, TheViewTakesInTheWindowBeingDrawn) {
  // The view moves by the least that holds the window. Bottom row 14 on 10 rows gives 14 - 10 = 4,
  // and right column 57 on 40 columns gives 57 - 40 = 17. For the last window, 25 - 10 = 15, and
  // its left column 2 pulls the view back to 1.
  FollowSteps({
      {"a window in the top-left part: the view stays",
       [](auto& s) { Window(s, 3, 5, 8, 30); },
       {10, 40},
       0,
       0,
       std::nullopt},
      {"a window lower right: the view moves just enough",
       [](auto& s) { Window(s, 12, 23, 14, 57); },
       {10, 40},
       4,
       17,
       std::nullopt},
      {"a button pressed inside the window: the view stays",
       [](auto& s) { s.Put(13, 30, "OK", 0x70); },
       {10, 40},
       4,
       17,
       std::nullopt},
      {"the screen cleared: nothing to show, the view stays",
       [](auto& s) { s.Fill(' ', 0x0F); },
       {10, 40},
       4,
       17,
       std::nullopt},
      {"a window at the bottom",
       [](auto& s) { Window(s, 20, 2, 25, 20); },
       {10, 40},
       15,
       1,
       std::nullopt},
  });
}

TEST(ViewFollowerTest, AWindowOverABackgroundIsWhatTheViewFollows) {
  // The fill changes all 25x80 cells, so that size is reported as needed and the view stays at the
  // origin. The window then gives 20 - 10 = 10 and 60 - 40 = 20; the smaller one already lies
  // inside that view.
  FollowSteps({
      {"a patterned background fills the screen: too large for the terminal",
       [](auto& s) { s.Fill(0xB0, 0x17); },
       {10, 40},
       0,
       0,
       TerminalSize{25, 80}},
      {"a window on it",
       [](auto& s) { Window(s, 15, 30, 20, 60); },
       {10, 40},
       10,
       20,
       std::nullopt},
      {"a smaller window inside the first: the view stays",
       [](auto& s) { Window(s, 16, 35, 18, 50); },
       {10, 40},
       10,
       20,
       std::nullopt},
  });
}

TEST(ViewFollowerTest, TheTextCursorComesIntoViewWithTheWindow) {
  FollowSteps({
      {"a field's window", [](auto& s) { Window(s, 5, 5, 9, 35); }, {10, 40}, 0, 0, std::nullopt},
      {"the window grows down to the cursor",
       [](auto& s) {
         Window(s, 5, 5, 13, 35);
         s.cursor = {13, 10, true};
       },
       {10, 40},
       3,
       0,
       std::nullopt},
      {"the cursor where the window would leave the view: the window wins",
       [](auto& s) {
         // Row 25 would need at least 15 rows skipped, but the window's top on row 5 allows at
         // most 4.
         s.cursor = {25, 70, true};
       },
       {10, 40},
       3,
       0,
       std::nullopt},
  });
}

TEST(ViewFollowerTest, TerminalsTooSmallOrLargeEnough) {
  // The 45-column window cannot fit in 40, so the view keeps column 0 and reports 3x45. At 45
  // columns it fits exactly, and 62 - 45 = 17.
  FollowSteps({
      {"80x24: a window on the last row brings it in",
       [](auto& s) { Window(s, 20, 10, 25, 70); },
       {24, 80},
       1,
       0,
       std::nullopt},
      {"a window wider than 40 columns on 40x10 needs its size",
       [](auto& s) { Window(s, 12, 18, 14, 62); },
       {10, 40},
       4,
       0,
       TerminalSize{3, 45}},
      {"resized to hold it", Nothing, {10, 45}, 4, 17, std::nullopt},
      {"a terminal larger than the screen never moves the view",
       Nothing,
       {30, 100},
       0,
       0,
       std::nullopt},
  });
}

}  // namespace
}  // namespace host
