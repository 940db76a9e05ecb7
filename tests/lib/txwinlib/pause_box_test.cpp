/*
 * Checks a message box that counts down and answers by button, by key or by running out of time.
 * PauseMeterAt and PauseWait are tested alone, as pure functions of the time left; the box tests
 * then run the whole routine on the headless host. Since the call blocks until it has an answer,
 * keys, clicks and checks are queued on host_ beforehand and play out while the box waits.
 */
#include "lib/txwinlib/pause_box.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "platform/keyboard/keyboard.h"
#include "platform/toolkit/screen_ops.h"
#include "tests/lib/txwinlib/dialog_fixture.h"

namespace txw {
namespace {

using std::chrono::milliseconds;

TEST(PauseMeterTest, CountsTheSecondsAndCellsLeftUp) {
  struct Case {
    const char* name;
    int left, total;
    PauseMeter meter;
  };
  // Each meter is the seconds and then the filled cells out of 20, both rounded up. With 9999 ms
  // left, 9.999 seconds become 10 and 19.998 cells become 20, so the meter reaches zero only when
  // the time is really over.
  const Case cases[] = {
      {"at the start, full", 10000, 10000, {10, 20}},
      {"a moment later, still ten", 9999, 10000, {10, 20}},
      {"half way", 5000, 10000, {5, 10}},
      {"a sliver left keeps a cell", 1, 10000, {1, 1}},
      {"at the end, empty", 0, 10000, {0, 0}},
      {"past the end counts as the end", -300, 10000, {0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PauseMeterAt(milliseconds{c.left}, milliseconds{c.total}, 20), c.meter) << c.name;
}

TEST(PauseWaitTest, SleepsToTheNextWholeSecondLeft) {
  // A whole number of seconds left must give a full second and not zero, or the countdown would
  // spin without sleeping.
  EXPECT_EQ(PauseWait(milliseconds{3000}), milliseconds{1000});
  EXPECT_EQ(PauseWait(milliseconds{2400}), milliseconds{400});
  EXPECT_EQ(PauseWait(milliseconds{1}), milliseconds{1});
  EXPECT_EQ(PauseWait(milliseconds{0}), milliseconds{0});
}

// The box from column 10, row 5 to column 40, row 14: the bar on row 9 in columns 13 to 37,
// "OK" on rows 11 to 13 in columns 12 to 21 and "Cancel" in columns 23 to 32.
struct PauseArgs : txwtest::DialogArgs {
  // The lines belong to the base struct, so they can't stand in this constructor's initializer
  // list.
  PauseArgs() { lines = {"Starting soon"}; }
  int16_t seconds = 5, hiFore = 15, hiBack = 1;
};

class PauseBoxTest : public txwtest::DialogTest {
 protected:
  int16_t Pause(PauseArgs& a, int16_t& exitKey) {
    return PauseBox(a.left, a.top, a.right, a.bottom, a.lines, a.count, a.justify, a.fore, a.back,
                    a.frame, a.shadow, a.effect, a.title, a.seconds, a.hiFore, a.hiBack, a.mouse,
                    a.btnStyle, a.btnLook, exitKey);
  }
};

TEST_F(PauseBoxTest, CountsDownAndTimesOutSleepingBetweenSeconds) {
  PauseArgs a;
  std::string atStart, later;
  uint8_t lastFilled = 0, firstEmpty = 0;
  // These checks run inside the Pause call below and write to locals by reference, so the locals
  // must be declared before it and outlive it.
  host_.Wait(milliseconds{100}).Check([&] { atStart = Picture(5, 10, 14, 40); });
  host_.Wait(milliseconds{3000}).Check([&] {
    later = RowText(9, 13, 37);
    // With two seconds left, 25 * 2 / 5 = 10 cells are filled, columns 13 to 22, which makes 23
    // the first empty one.
    lastFilled = Attr(9, 22);
    firstEmpty = Attr(9, 23);
  });
  // No expected exit key is -5, so a 0 afterwards proves that the box wrote it.
  int16_t exitKey = -5;
  EXPECT_EQ(Pause(a, exitKey), kPauseTimedOut);
  EXPECT_EQ(exitKey, 0);
  EXPECT_EQ(atStart,
            "┌─────────────────────────────┐\n"
            "│                             │\n"
            "│  Starting soon              │\n"
            "│                             │\n"
            "│              5              │\n"
            "│                             │\n"
            "│ ┌────────┐ ┌────────┐       │\n"
            "│ │   OK   │ │ Cancel │       │\n"
            "│ └────────┘ └────────┘       │\n"
            "└─────────────────────────────┘");
  // Two of five seconds left: two fifths of the 25 cells still filled.
  EXPECT_EQ(later, "          ░░2░░░░░░░░░░░░");
  EXPECT_EQ(lastFilled, tk::MakeAttr(15, 1));
  EXPECT_EQ(firstEmpty, tk::MakeAttr(0, 7));
  EXPECT_GE(host_.Elapsed(), std::chrono::seconds{5});
  EXPECT_LT(host_.Elapsed(), std::chrono::seconds{6});
  // Asleep between the redraws, never polling in a spin.
  EXPECT_LE(host_.BoundedWaits().size(), 12U);
}

TEST_F(PauseBoxTest, AnswersBeforeTheTimeRunsOut) {
  using Keys = std::function<void(host::HeadlessHost&)>;
  const struct {
    const char* name;
    int16_t mouse;
    // One std::function type lets lambdas of different types share a table.
    Keys keys;
    int16_t answer, exitKey;
  } cases[] = {
      {"Enter on OK", 1, [](auto& h) { h.Wait(milliseconds{1500}).Key(13); }, 1, 13},
      {"Space on OK", 0, [](auto& h) { h.Wait(milliseconds{500}).Key(' '); }, 1, 32},
      {"Tab then Enter on Cancel", 0, [](auto& h) { h.Key(9).Key(13); }, 0, 13},
      {"Right then Left keeps OK", 1,
       [](auto& h) { h.ExtendedKey(pc::scan::kRight).ExtendedKey(pc::scan::kLeft).Key(13); }, 1,
       13},
      {"Esc", 0, [](auto& h) { h.Key(27, pc::scan::kEsc); }, 0, 27},
      {"a click on Cancel", 1, [](auto& h) { h.Wait(milliseconds{200}).Click(12, 27); }, 0, 0},
      {"a right click", 1, [](auto& h) { h.Wait(milliseconds{200}).Click(3, 3, 1); }, 0, 0},
  };
  for (const auto& c : cases) {
    PauseArgs a;
    a.mouse = c.mouse;
    c.keys(host_);
    int16_t exitKey = -5;
    EXPECT_EQ(Pause(a, exitKey), c.answer) << c.name;
    EXPECT_EQ(exitKey, c.exitKey) << c.name;
    // The host is shared by all rows of the table, so an event left over here would reach the next
    // row's box.
    EXPECT_TRUE(host_.ScriptDone()) << c.name;
  }
}

// PauseArgs's box widened to column 60 holds four buttons on rows 11 to 13, at columns 12, 23,
// 34 and 45.
TEST_F(PauseBoxTest, ARowOfFourButtonsEachAnswering) {
  using Keys = std::function<void(host::HeadlessHost&)>;
  // Answers here are positions from 0, unlike PauseBox, where OK is 1. The 2 passed after the
  // labels names Cancel as the button Esc answers with.
  const std::vector<std::string> labels{"OK", "Extra", "Cancel", "Help"};
  const struct {
    const char* name;
    Keys keys;
    int16_t answer;
  } cases[] = {
      {"Tab to the second", [](auto& h) { h.Wait(milliseconds{300}).Key(9).Key(13); }, 1},
      {"Left round to the last", [](auto& h) { h.ExtendedKey(pc::scan::kLeft).Key(' '); }, 3},
      {"a click on the fourth", [](auto& h) { h.Wait(milliseconds{200}).Click(12, 48); }, 3},
      {"Esc answers the cancel button", [](auto& h) { h.Key(27, pc::scan::kEsc); }, 2},
      {"the time running out", [](auto&) {}, kPauseTimedOut},
  };
  for (const auto& c : cases) {
    PauseArgs a;
    // Four buttons of 10 columns with one column between them end at column 54, past the default
    // right edge of 40.
    a.right = 60;
    c.keys(host_);
    int16_t exitKey = -5;
    EXPECT_EQ(PauseRowBox(a.left, a.top, a.right, a.bottom, a.lines, a.count, a.justify, a.fore,
                          a.back, a.frame, a.shadow, a.effect, a.title, a.seconds, a.hiFore,
                          a.hiBack, a.mouse, a.btnStyle, a.btnLook, labels, 2, exitKey),
              c.answer)
        << c.name;
    EXPECT_EQ(RowText(12, 12, 54), "│   OK   │ │  Extra │ │ Cancel │ │  Help  │") << c.name;
    EXPECT_TRUE(host_.ScriptDone()) << c.name;
  }
}

}  // namespace
}  // namespace txw
