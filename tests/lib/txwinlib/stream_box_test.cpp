/*
 * Checks the two halves of a box that shows text as it streams in: adding a line to the rows held,
 * and drawing those rows on the screen.
 */
#include "lib/txwinlib/stream_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/toolkit/screen_ops.h"
#include "tests/lib/txwinlib/dialog_fixture.h"

namespace txw {
namespace {

using Rows = std::vector<std::string>;

TEST(AppendStreamLineTest, KeepsTheLastRowsCutToTheWidth) {
  struct Case {
    const char* name;
    Rows before;
    const char* line;
    Rows after;
  };
  // Three rows of ten columns. In "ab\tc" the tab fills columns 3 to 8 with blanks and c comes
  // ninth; after nine characters one blank of the tab still fits and the X is cut.
  const Case cases[] = {
      {"into an empty box", {}, "one", {"one"}},
      {"below the others", {"one"}, "two", {"one", "two"}},
      {"the oldest scrolls away", {"one", "two", "six"}, "ten", {"two", "six", "ten"}},
      {"cut to the width", {}, "abcdefghijkl", {"abcdefghij"}},
      {"a tab to the next eighth column", {}, "ab\tc", {"ab      c"}},
      {"a tab near the edge stops there", {}, "abcdefghi\tX", {"abcdefghi "}},
      {"a carriage return dropped", {}, "done\r", {"done"}},
      {"an empty line is a row", {"one"}, "", {"one", ""}},
  };
  for (const Case& c : cases) {
    Rows shown = c.before;
    AppendStreamLine(shown, c.line, 3, 10);
    EXPECT_EQ(shown, c.after) << c.name;
  }
}

class StreamBoxTest : public txwtest::DialogTest {};

TEST_F(StreamBoxTest, DrawsEachRowPaddedOverWhatWasThere) {
  tk::WriteAt(5, 10, "xxxxxxxxxxxx", 0x07);
  tk::WriteAt(6, 10, "xxxxxxxxxxxx", 0x07);
  // At a width of 8 from column 10 the padding ends in column 17, so the x's from column 18 on
  // stay.
  DrawStreamRows({"one", "three"}, 5, 10, 8, 0, 7);
  EXPECT_EQ(RowText(5, 10, 21), "one     xxxx");
  EXPECT_EQ(RowText(6, 10, 21), "three   xxxx");
  EXPECT_EQ(Attr(5, 17), tk::MakeAttr(0, 7));
}

}  // namespace
}  // namespace txw
