#include "lib/mixed/text_cleanup.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace txw {
namespace {

TEST(SpaceOutTest, SpacesOutWithinTheFieldLength) {
  struct Case {
    std::string in, out;
  };
  // The length never changes: "TOTAL" has room for "T O T" only. Blanks between letters are not
  // spaced out again, so " A B " becomes "A B" and two blanks.
  for (const Case& c : {
           Case{"TOTAL    ", "T O T A L"},
           Case{"TOTAL", "T O T"},
           Case{"TOTAL     ", "T O T A L "},
           Case{" A B ", "A B  "},
           Case{"     ", "     "},
           Case{"", ""},
       }) {
    std::string text = c.in;
    SpaceOut(text);
    EXPECT_EQ(text, c.out) << '"' << c.in << '"';
  }
}

TEST(CommaSafeTest, QuotesAndCommasGoTheCallersTextStays) {
  const std::string text = "  a,b ";
  EXPECT_EQ(CommaSafe(text), "a b");
  EXPECT_EQ(text, "  a,b ");
  EXPECT_EQ(CommaSafe("say \"hi\", then go, "), "say 'hi'  then go ");  // trimmed first
  EXPECT_EQ(CommaSafe(""), "");
}

TEST(CollapseBlanksTest, TrimsTheCallersTextAndCollapsesRuns) {
  struct Case {
    std::string in, trimmed, collapsed;
  };
  for (const Case& c : {
           Case{"  a   b  c ", "a   b  c", "a b c"},
           Case{"abc", "abc", "abc"},
           Case{"   ", "", ""},
           Case{std::string(40000, 'a'), std::string(40000, 'a'), std::string(40000, 'a')},
       }) {
    std::string text = c.in;
    int16_t newLength = -7;
    EXPECT_EQ(CollapseBlanks(text, newLength), c.collapsed) << '"' << c.in.substr(0, 20) << '"';
    EXPECT_EQ(text, c.trimmed);
    // A length past 16 bits saturates.
    EXPECT_EQ(newLength, static_cast<int16_t>(std::min<std::size_t>(c.collapsed.size(), 32767)));
  }
}

}  // namespace
}  // namespace txw
