#include "lib/mixed/find_pattern.h"

#include <gtest/gtest.h>

namespace txw {
namespace {

TEST(FindPatternTest, FindsTheFirstMatchFromStart) {
  struct Case {
    int16_t start;
    std::string text, pattern;
    int16_t position;
  };
  for (const Case& c : {
           Case{1, "Tel 555-1234", "###-####", 5},
           Case{1, "a?b", "\\?", 2},
           Case{1, "x9", "!", 1},
           Case{2, "x9", "!", 0},
           Case{1, "x9", "#", 2},
           Case{1, "abc", "?", 1},
           Case{3, "abcabc", "abc", 4},
           Case{1, "ABC", "abc", 0},  // case counts
           Case{1, "a\\b", "\\\\", 2},
           Case{1, "ab", "b\\", 0},   // a pattern ending in "\" never matches
           Case{1, "abc", "bcd", 0},  // the text runs out
           Case{1, "ab", "abc", 0},
           Case{3, "ab", "a", 0},  // start past the end
           Case{0, "ab", "a", 1},  // a start below 1 counts as 1
           Case{-5, "ab", "b", 2},
           Case{1, "", "a", 0},
           Case{1, "a", "", 0},
           // The last position a 16-bit result holds, and one past it.
           Case{1, std::string(32766, 'x') + "y", "y", 32767},
           Case{1, std::string(32767, 'x') + "y", "y", 0},
       }) {
    EXPECT_EQ(FindPattern(c.start, c.text, c.pattern), c.position)
        << c.start << " \"" << c.text.substr(0, 20) << "\" \"" << c.pattern << '"';
  }
}

TEST(FindPatternTest, LetterCodeStopsAtTheEdgesOfBothRanges) {
  // All six codes between "Z" and "a" are here, so a single range from "A" to "z" would fail.
  for (const char c : {'@', '[', '\\', ']', '^', '_', '`', '{'}) {
    EXPECT_EQ(FindPattern(1, std::string(1, c), "!"), 0) << int(c);
  }
  for (const char c : {'A', 'Z', 'a', 'z'}) EXPECT_EQ(FindPattern(1, std::string(1, c), "!"), 1);
  for (const char c : {'/', ':'}) EXPECT_EQ(FindPattern(1, std::string(1, c), "#"), 0) << c;
}

}  // namespace
}  // namespace txw
