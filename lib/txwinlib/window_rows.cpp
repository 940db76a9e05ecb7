/*
 * Builds the text rows of a framed box for a chosen interior layout. MeasureBox turns float
 * coordinates into whole counts, Drawable tells whether those counts can make a box, and BuildRows
 * fills a table of rows through RowBuilder. Drawable belongs before BuildRows, because the table
 * is sized from box.rows and a negative run length is silently drawn as empty.
 */
#include "lib/txwinlib/window_rows.h"

#include <cmath>

#include "lib/numbers/rounding.h"
#include "lib/txwinlib/frame_styles.h"

namespace txw {

namespace {

// These styles draw dividers and the column line with their own inner characters; the others reuse
// the outer frame's.
bool HasInnerLines(int frame) {
  return frame == 4 || frame == 5;
}

// Must list the layouts for which BuildRows uses split rows; one left out would skip the column
// check in Drawable.
bool HasTwoColumns(int layout) {
  return layout == 4 || layout == 6 || layout == 7 || layout == 8 || layout == 9;
}

std::string Repeat(uint8_t c, int count) {
  return count > 0 ? std::string(static_cast<std::size_t>(count), static_cast<char>(c))
                   : std::string();
}

std::string Line(uint8_t first, uint8_t fill, int count, uint8_t last) {
  std::string row(1, static_cast<char>(first));
  row += Repeat(fill, count);
  row.push_back(static_cast<char>(last));
  return row;
}

// The split character takes one column, so this row is as wide as one from Line only when
// leftColumns + 1 + rightColumns equals inner.
std::string SplitLine(uint8_t first, uint8_t fill, uint8_t split, uint8_t last,
                      const BoxMeasures& box) {
  std::string row(1, static_cast<char>(first));
  row += Repeat(fill, box.leftColumns);
  row.push_back(static_cast<char>(split));
  row += Repeat(fill, box.rightColumns);
  row.push_back(static_cast<char>(last));
  return row;
}

// Assigns row kinds to row indices; indices outside 1 to h are passed over.
class RowBuilder {
 public:
  RowBuilder(const BoxMeasures& box, int frame)
      : box_(box),
        chars_(FrameStyle(frame)),
        inner_(HasInnerLines(frame)),
        rows_(static_cast<std::size_t>(box.rows + 1)) {}

  // Dropping outside indices lets the layouts below place rows by formula even in a box too low to
  // hold them.
  void Set(int index, std::string text) {
    if (index >= 1 && index <= box_.rows) rows_[static_cast<std::size_t>(index)] = std::move(text);
  }
  void Range(int from, int to, const std::string& text) {
    for (int i = from; i <= to; ++i) Set(i, text);
  }

  std::string Top() const {
    return Line(chars_.topLeft, chars_.horizontal, box_.inner, chars_.topRight);
  }
  std::string Side() const { return Line(chars_.vertical, ' ', box_.inner, chars_.vertical); }
  std::string Bottom() const {
    return Line(chars_.bottomLeft, chars_.horizontal, box_.inner, chars_.bottomRight);
  }
  std::string Divider() const { return Line(chars_.leftTee, D(), box_.inner, chars_.rightTee); }
  std::string SplitTop() const {
    return SplitLine(chars_.topLeft, chars_.horizontal, chars_.topTee, chars_.topRight, box_);
  }
  std::string SplitSide() const {
    return SplitLine(chars_.vertical, ' ', inner_ ? chars_.innerVertical : chars_.vertical,
                     chars_.vertical, box_);
  }
  std::string SplitBottom() const {
    return SplitLine(chars_.bottomLeft, chars_.horizontal, chars_.bottomTee, chars_.bottomRight,
                     box_);
  }
  std::string CrossDivider() const {
    return SplitLine(chars_.leftTee, D(), chars_.cross, chars_.rightTee, box_);
  }
  std::string HeaderDivider() const {
    return SplitLine(chars_.leftTee, D(), inner_ ? chars_.innerTopTee : chars_.topTee,
                     chars_.rightTee, box_);
  }
  std::string FooterDivider() const {
    return SplitLine(chars_.leftTee, D(), inner_ ? chars_.innerBottomTee : chars_.bottomTee,
                     chars_.rightTee, box_);
  }

  // Moves the table out, so the builder must not be used afterwards.
  std::vector<std::string> Take() { return std::move(rows_); }

 private:
  uint8_t D() const { return inner_ ? chars_.innerHorizontal : chars_.horizontal; }

  // Held by reference, so the measures must outlive the builder.
  const BoxMeasures& box_;
  const FrameChars& chars_;
  bool inner_;
  std::vector<std::string> rows_;
};

}  // namespace

BoxMeasures MeasureBox(float top, float left, float bottom, float right) {
  BoxMeasures box{};
  box.width = right - left;
  box.inner = Rnd(box.width - 1.0f);
  box.height = bottom - top + 1.0f;
  box.rows = Rnd(box.height);
  // For a height of 10 this is 5: the divider on row 6 leaves rows 2 to 5 above it and 7 to 9
  // below. A height of 11 also gives 5, with four rows on both sides.
  box.middle = Floor(box.height / 2.0f);
  const float half = (box.width - 1.0f) / 2.0f;
  // The split character has to come out of one side when the inner width is even. Width 21 has 20
  // inner columns, split 10 + 1 + 9; width 20 has 19, split 9 + 1 + 9.
  if (half == std::floor(half)) {
    box.leftColumns = static_cast<int>(half);
    box.rightColumns = box.leftColumns - 1;
  } else {
    box.leftColumns = Floor(half);
    box.rightColumns = box.leftColumns;
  }
  return box;
}

bool Drawable(const BoxMeasures& box, int layout) {
  if (box.rows < 1 || box.inner < 0) return false;
  // Width 1 has an inner width of 0 and passes the first test, but its right column count is -1,
  // so only the layouts without a column line accept it.
  return !HasTwoColumns(layout) || (box.leftColumns >= 0 && box.rightColumns >= 0);
}

std::vector<std::string> BuildRows(const BoxMeasures& box, int layout, int frame) {
  RowBuilder b(box, frame);
  const int h = box.rows;
  // These are rounded from the float height itself, not taken from h; for a height of 10 they are
  // 9, 8 and 7.
  const int less1 = Rnd(box.height - 1.0f);
  const int less2 = Rnd(box.height - 2.0f);
  const int less3 = Rnd(box.height - 3.0f);
  const int m = box.middle;
  // The order of the calls matters in low boxes, where a later row replaces an earlier one at the
  // same index. In a box of one row the bottom edge is set last and is what remains.
  switch (layout) {
    case 1:  // header row and footer row
      b.Set(1, b.Top());
      b.Set(2, b.Side());
      b.Set(3, b.Divider());
      b.Range(4, less3, b.Side());
      // At height 5 this is row 3 again, so header and footer share one divider.
      b.Set(less2, b.Divider());
      b.Set(less1, b.Side());
      b.Set(h, b.Bottom());
      break;
    case 2:  // header row
      b.Set(1, b.Top());
      b.Set(2, b.Side());
      b.Set(3, b.Divider());
      b.Range(4, less1, b.Side());
      b.Set(h, b.Bottom());
      break;
    case 3:  // footer row
      b.Set(1, b.Top());
      b.Range(2, less3, b.Side());
      b.Set(less2, b.Divider());
      b.Set(less1, b.Side());
      b.Set(h, b.Bottom());
      break;
    case 4:  // two columns
      b.Set(1, b.SplitTop());
      b.Range(2, less1, b.SplitSide());
      b.Set(h, b.SplitBottom());
      break;
    case 5:  // two rows
      b.Set(1, b.Top());
      b.Range(2, m, b.Side());
      b.Set(m + 1, b.Divider());
      b.Range(m + 2, less1, b.Side());
      b.Set(h, b.Bottom());
      break;
    case 6:  // four panes
      b.Set(1, b.SplitTop());
      b.Range(2, m, b.SplitSide());
      b.Set(m + 1, b.CrossDivider());
      b.Range(m + 2, less1, b.SplitSide());
      b.Set(h, b.SplitBottom());
      break;
    case 7:  // header row over two columns
      b.Set(1, b.Top());
      b.Set(2, b.Side());
      // The tee opens downwards only, since the column line starts below the undivided header.
      b.Set(3, b.HeaderDivider());
      b.Range(4, less1, b.SplitSide());
      b.Set(h, b.SplitBottom());
      break;
    case 8:  // two columns over a footer row
      b.Set(1, b.SplitTop());
      b.Range(2, less3, b.SplitSide());
      b.Set(less2, b.FooterDivider());
      b.Set(less1, b.Side());
      b.Set(h, b.Bottom());
      break;
    case 9:  // header row, two columns, footer row
      b.Set(1, b.Top());
      b.Set(2, b.Side());
      b.Set(3, b.HeaderDivider());
      b.Range(4, less3, b.SplitSide());
      // At height 5 this replaces the header divider on row 3, and no split row is left between
      // them.
      b.Set(less2, b.FooterDivider());
      b.Set(less1, b.Side());
      b.Set(h, b.Bottom());
      break;
    default:  // plain box
      b.Set(1, b.Top());
      b.Range(2, less1, b.Side());
      b.Set(h, b.Bottom());
      break;
  }
  return b.Take();
}

}  // namespace txw
