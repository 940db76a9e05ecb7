/*
 * Checks the effect that shows a text one character at a time, first in one attribute and then in
 * another. The headless host records a frame for each screen change, the length of each sleep and
 * the screen as each pause began, so the tests can follow the steps as well as the final picture.
 */
#include "lib/txwinlib/reveal_text.h"

#include <gtest/gtest.h>

#include "tests/support/machine_test.h"

namespace txw {
namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

class RevealTextTest : public txwtest::MachineTest {};

TEST_F(RevealTextTest, EachCharacterIsShownInTheFirstAttributeThenTheSecond) {
  // Two characters with two writes each give four frames. "H" reaches its final attribute in frame
  // 1, before "i" appears in frame 2.
  RevealText("Hi", 5, 10, 0, 0x4F, 0x1E, -1);
  const auto& frames = host_.Frames();
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_EQ(RowText(frames[0], 5, 10, 11), "H ");
  EXPECT_EQ(Attr(frames[0], 5, 10), 0x4F);
  EXPECT_EQ(Attr(frames[1], 5, 10), 0x1E);
  EXPECT_EQ(RowText(frames[1], 5, 10, 11), "H ");
  EXPECT_EQ(RowText(frames[2], 5, 10, 11), "Hi");
  EXPECT_EQ(Attr(frames[2], 5, 11), 0x4F);
  EXPECT_EQ(Attr(frames[3], 5, 11), 0x1E);
  EXPECT_EQ(RowText(5, 9, 12), " Hi ");
  EXPECT_EQ(Attr(5, 10), 0x1E);
  EXPECT_EQ(Attr(5, 11), 0x1E);
  EXPECT_TRUE(host_.Sleeps().empty());  // pause 0 waits nothing between the writes
  // The text went to row 5, yet the cursor stays on row 1.
  EXPECT_EQ(Machine().console().Cursor().row, 1);
}

TEST_F(RevealTextTest, PausesBetweenTheTwoWritesOfEachCharacter) {
  RevealText("ab", 2, 1, 3, 0x70, 0x07, 0);
  // A pause argument of 3 is expected to sleep 4 ms, once for each character.
  EXPECT_EQ(host_.Sleeps(), (std::vector<nanoseconds>{milliseconds(4), milliseconds(4)}));
  // What the screen showed as each pause began: the character in the first attribute.
  const auto& paused = host_.IdleScreens();
  ASSERT_EQ(paused.size(), 2u);
  EXPECT_EQ(RowText(paused[0], 2, 1, 2), "a ");
  EXPECT_EQ(Attr(paused[0], 2, 1), 0x70);
  EXPECT_EQ(RowText(paused[1], 2, 1, 2), "ab");
  EXPECT_EQ(Attr(paused[1], 2, 1), 0x07);
  EXPECT_EQ(Attr(paused[1], 2, 2), 0x70);
}

TEST_F(RevealTextTest, EmptyTextWritesNothing) {
  const std::string before = Picture(1, 1, 25, 80);
  RevealText("", 5, 10, 5, 0x4F, 0x1E, 0);
  EXPECT_TRUE(host_.Frames().empty());
  EXPECT_TRUE(host_.Sleeps().empty());
  EXPECT_EQ(Picture(1, 1, 25, 80), before);
}

TEST_F(RevealTextTest, RunsOnIntoTheNextRowUnclipped) {
  RevealText("abc", 1, 79, 0, 0x1E, 0x1E, 1);
  EXPECT_EQ(RowText(1, 79, 80), "ab");
  EXPECT_EQ(Char(2, 1), 'c');
}

TEST_F(RevealTextTest, WritesOnTheActivePage) {
  // Byte 0x40:0x62 is where the BIOS keeps the active page number. The reads below follow it too,
  // so switching back to 0 shows that page 0 stayed blank.
  Machine().Poke(0x40, 0x62, 1);
  RevealText("P", 3, 3, 0, 0x1E, 0x2F, 1);
  EXPECT_EQ(Char(3, 3), 'P');
  EXPECT_EQ(Attr(3, 3), 0x2F);
  Machine().Poke(0x40, 0x62, 0);
  EXPECT_EQ(Char(3, 3), ' ');
}

}  // namespace
}  // namespace txw
