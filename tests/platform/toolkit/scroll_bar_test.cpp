/*
 * Checks the two halves of a scroll bar: HitScrollBar, which tells what part a click landed on,
 * and the drawing functions, which hand each cell to a callback. Cells records those callbacks as
 * short strings, so the order of drawing is tested along with the content.
 */
#include "platform/toolkit/scroll_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tk {
namespace {

TEST(HitScrollBarTest, ArrowsTrackAndThumb) {
  const ScrollBar bar{5, 12, 40};  // track rows 6 to 11
  struct Case {
    int row, column;
    ScrollHit hit;
  };
  // The thumb counts from 1 at the first track row, so 5 + 3 gives row 8.
  const int16_t thumb = 3;  // on row 8
  const Case cases[] = {
      {5, 40, ScrollHit::kUp},        {12, 40, ScrollHit::kDown}, {6, 40, ScrollHit::kPageUp},
      {7, 40, ScrollHit::kPageUp},    {8, 40, ScrollHit::kThumb}, {9, 40, ScrollHit::kPageDown},
      {11, 40, ScrollHit::kPageDown}, {4, 40, ScrollHit::kNone},  {13, 40, ScrollHit::kNone},
      {8, 39, ScrollHit::kNone},      {8, 41, ScrollHit::kNone},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HitScrollBar(bar, thumb, c.row, c.column), c.hit) << c.row << ", " << c.column;
  EXPECT_EQ(HitScrollBar({5, 6, 40}, 0, 5, 40), ScrollHit::kUp) << "two rows: arrows only";
}

// The cells a drawing puts, in order: the part's letter (a, t or h), the row and the glyph.
std::vector<std::string> Cells(const std::function<void(const PutBarCell&)>& draw) {
  std::vector<std::string> cells;
  draw([&](ScrollPart part, int16_t row, int16_t column, char glyph) {
    // The column is checked here because the recorded strings leave it out.
    EXPECT_EQ(column, 40);
    const char kind = part == ScrollPart::kArrow ? 'a' : part == ScrollPart::kTrack ? 't' : 'h';
    cells.push_back(std::string(1, kind) + std::to_string(row) + glyph);
  });
  return cells;
}

TEST(PutScrollBarTest, PutsTheTrackTheArrowsAndTheThumbInTheirOrder) {
  const ScrollBar bar{5, 9, 40};  // track rows 6 to 8
  const ScrollGlyphs glyphs{'^', 'v', ':', '#'};
  // Row 7 comes twice, as track and then as thumb, so the thumb must be put last to stay visible.
  EXPECT_EQ(Cells([&](const PutBarCell& put) { PutScrollBar(bar, 2, glyphs, put); }),
            (std::vector<std::string>{"t6:", "t7:", "t8:", "a5^", "a9v", "h7#"}));
  // The last argument is the thumb position to skip: 1 is row 6.
  EXPECT_EQ(Cells([&](const PutBarCell& put) { PutTrack(bar, glyphs, put, 1); }),
            (std::vector<std::string>{"t7:", "t8:"}))
      << "all but the thumb's row";
  EXPECT_EQ(Cells([&](const PutBarCell& put) {
              PutScrollBar({5, 6, 40}, 1, glyphs, put);
            }),
            (std::vector<std::string>{"a5^", "a6v"}))
      << "two rows: no track, no thumb";
}

}  // namespace
}  // namespace tk
