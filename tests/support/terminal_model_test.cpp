/*
 * Checks the terminal model's repeat and erase sequences by replaying short byte strings and
 * comparing the row's text, the cursor column and the fault count.
 */
#include "tests/support/terminal_model.h"

#include <gtest/gtest.h>

namespace txwtest {
namespace {

TEST(TerminalModelTest, RepeatsAndErasesCharacters) {
  // Each case writes to a 1 x 10 terminal from its first cell.
  struct Case {
    const char* what;
    std::string_view bytes;
    std::string_view row;
    int column;  // of the cursor afterwards
    int faults;
  };
  // In the first erase case, six letters leave the cursor at column 7, the move left brings it to
  // 3, and the erase blanks columns 3 and 4.
  const Case cases[] = {
      {"a repeat right after a glyph", "ab\x1b[3b", "abbbb     ", 6, 0},
      {"a repeat of a glyph of several bytes", "\xe2\x95\x90\x1b[b",
       "\xe2\x95\x90\xe2\x95\x90        ", 3, 0},
      {"a repeat after a colour change repeats nothing", "a\x1b[31m\x1b[2b", "a         ", 2, 1},
      {"a repeat with no glyph before it", "\x1b[2b", "          ", 1, 1},
      {"a repeat that would wrap", "abcdefgh\x1b[3b", "abcdefgh  ", 9, 1},
      {"an erase from the cursor, which stays", "abcdef\x1b[4D\x1b[2X", "ab  ef    ", 3, 0},
      {"an erase stops at the right edge", "abcdef\x1b[6D\x1b[20X", "          ", 1, 0},
  };
  for (const Case& c : cases) {
    // A new model for each case keeps the cursor, cells and faults of one from reaching the next.
    TerminalModel model(1, 10);
    model.Apply(c.bytes);
    std::string row;
    for (int column = 1; column <= 10; ++column) row += model.At(1, column).glyph;
    EXPECT_EQ(row, c.row) << c.what;
    EXPECT_EQ(model.cursorColumn(), c.column) << c.what;
    EXPECT_EQ(model.faults(), c.faults) << c.what;
  }
}

}  // namespace
}  // namespace txwtest
