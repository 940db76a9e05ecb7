/*
 * Checks two ways of centring: CenterBetween writes a text on the screen between two columns, and
 * FitCentered returns a string of an exact width. They treat long texts differently: the first
 * writes nothing, the second cuts the text.
 */
#include "lib/txwinlib/text_centring.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/machine_test.h"

namespace txw {
namespace {

class CenterBetweenTest : public txwtest::MachineTest {};

TEST_F(CenterBetweenTest, WritesFromTheCentringColumnOrNotAtAll) {
  struct Case {
    std::string text;
    int16_t left, right;
    int column;  // 0: nothing written
  };
  // The column is left + 1 plus half the spare room, rounded down. For " Enter = OK " the room is
  // 30 - 10 = 20 and the text takes 12, so it starts at 10 + 1 + 4 = 15.
  const Case cases[] = {
      {" Enter = OK ", 10, 30, 15},
      {" Hit any key ", 20, 40, 24},
      {"abcd", 10, 15, 11},   // an odd blank goes to the right
      {"abcde", 10, 15, 11},  // exactly right - left long: from left + 1
      {"abcdef", 10, 15, 0},  // one character longer: nothing
      {"", 10, 15, 13},
  };
  for (const Case& c : cases) {
    Machine().console().Clear();
    Machine().console().SetColours(14, 1);
    CenterBetween(c.text, 7, c.left, c.right);
    const std::string row = RowText(7);
    if (c.column == 0) {
      EXPECT_EQ(row, std::string(80, ' ')) << c.text;
      continue;
    }
    EXPECT_EQ(RowText(7, 1, c.column - 1), std::string(static_cast<std::size_t>(c.column - 1), ' '))
        << c.text;
    EXPECT_EQ(RowText(7, c.column, c.column + static_cast<int>(c.text.size()) - 1), c.text);
    if (!c.text.empty()) {
      EXPECT_EQ(Attr(7, c.column), 0x1E) << "in the current colours";
    }
    // This holds for the empty text too: nothing is written, but the cursor still moves to column
    // 13.
    EXPECT_EQ(Machine().console().Cursor().column, c.column + static_cast<int>(c.text.size()));
  }
}

TEST_F(CenterBetweenTest, LeavesTheCursorVisibilityAlone) {
  for (const bool visible : {true, false}) {
    Machine().console().SetCursorVisible(visible);
    CenterBetween("x", 3, 1, 9);
    EXPECT_EQ(Machine().console().Cursor().visible, visible);
  }
}

TEST(FitCenteredTest, PadsShortTextsAroundAndCutsLongOnes) {
  struct Case {
    std::string text;
    int16_t width;
    std::string result;
  };
  // An odd blank goes to the right, so "ab" in 5 gets one before and two after. A width of zero or
  // less gives an empty string.
  const Case cases[] = {
      {"ab", 5, " ab  "}, {"abcdef", 4, "abcd"}, {"abcd", 4, "abcd"}, {"ab", 6, "  ab  "},
      {"", 3, "   "},     {"abc", 0, ""},        {"abc", -2, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitCentered(c.text, c.width), c.result) << c.text << " in " << c.width;
  }
}

}  // namespace
}  // namespace txw
