/*
 * Turns the bytes of a text screen into SVG text in painting order: the title, one rectangle over
 * the whole picture, rectangles for runs of other backgrounds, then the glyphs on top. Grid gives
 * the row and column view that both passes read, and each pass appends to the same string. Rows
 * are cut into runs of one colour, so that neighbouring cells share an element instead of having
 * one each.
 */
#include "tests/pictures/svg_screen.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <string_view>

#include "platform/host/terminal/attribute_style.h"
#include "platform/video/code_page_437.h"

namespace pictures {

namespace {

// A monospace font's glyphs are about 0.6 of its size wide and its lines 1.16 apart: at this
// size a glyph fills its cell, so that the box-drawing glyphs of a row meet those of the next.
// Each text is also stretched to its cells' width, for fonts of other proportions.
constexpr int kCellWidth = 9;
constexpr int kCellHeight = 17;
constexpr std::string_view kFontSize = "15";
constexpr int kBaseline = 14;  // from the top of a cell

struct Cell {
  uint8_t character;
  uint8_t attribute;
  int Foreground() const { return attribute & 0x0F; }
  // Bit 7 is blink and is masked off, which leaves 0 to 7: attribute C0h gives 4, the same as 40h.
  int Background() const { return (attribute >> 4) & 7; }
  // These three codes show no glyph in code page 437, so their foreground colour cannot be seen
  // and need not split a run.
  bool Blank() const { return character == 0 || character == ' ' || character == 255; }
};

// The colour must be an index into the palette, as it is not checked here. The buffer holds '#',
// six hex digits and the closing zero: colour 14 gives "#ffff55".
std::string Colour(int colour) {
  const host::Rgb& rgb = host::kVgaPalette[static_cast<std::size_t>(colour)];
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
  return text.data();
}

// Enough for text between tags. Quotes pass unchanged, so the result does not fit inside an
// attribute value.
void AppendEscaped(std::string& svg, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&':
        svg += "&amp;";
        break;
      case '<':
        svg += "&lt;";
        break;
      case '>':
        svg += "&gt;";
        break;
      default:
        svg += c;
    }
  }
}

// A view of the caller's bytes, two to a cell, which must outlive it. The column count must not be
// 0, as the rows are divided by it: 4000 bytes at 80 columns give 2000 / 80 = 25 rows. Cells after
// the last full row are not drawn.
class Grid {
 public:
  Grid(std::span<const uint8_t> cells, int columns)
      : cells_(cells), columns_(columns), rows_(static_cast<int>(cells.size() / 2) / columns) {}

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  Cell At(int row, int column) const {
    // With 80 columns, row 1 and column 2 give (80 + 2) * 2 = 164: the character is at 164 and its
    // attribute at 165.
    const auto index = static_cast<std::size_t>((row * columns_ + column) * 2);
    return {cells_[index], cells_[index + 1]};
  }

  int CommonestBackground() const {
    std::array<int, 8> counts{};
    for (int row = 0; row < rows_; ++row) {
      for (int column = 0; column < columns_; ++column) {
        ++counts[static_cast<std::size_t>(At(row, column).Background())];
      }
    }
    int commonest = 0;
    for (int colour = 1; colour < 8; ++colour) {
      // Strictly greater, so a tie goes to the lower colour number and the picture does not depend
      // on where the cells lie. Without cells the answer is 0.
      if (counts[static_cast<std::size_t>(colour)] > counts[static_cast<std::size_t>(commonest)]) {
        commonest = colour;
      }
    }
    return commonest;
  }

 private:
  std::span<const uint8_t> cells_;
  int columns_;
  int rows_;
};

void AppendBackgrounds(std::string& svg, const Grid& grid) {
  const int base = grid.CommonestBackground();
  // Must come before the other rectangles, since SVG paints later elements over earlier ones.
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"" + Colour(base) + "\"/>\n";
  for (int row = 0; row < grid.Rows(); ++row) {
    for (int column = 0; column < grid.Columns();) {
      const int colour = grid.At(row, column).Background();
      // The run is [column, end), so its width is end - column cells.
      int end = column + 1;
      while (end < grid.Columns() && grid.At(row, end).Background() == colour) ++end;
      if (colour != base) {
        svg += "<rect x=\"" + std::to_string(column * kCellWidth) + "\" y=\"" +
               std::to_string(row * kCellHeight) + "\" width=\"" +
               std::to_string((end - column) * kCellWidth) + "\" height=\"" +
               std::to_string(kCellHeight) + "\" fill=\"" + Colour(colour) + "\"/>\n";
      }
      column = end;
    }
  }
}

// A blank takes no colour of its own, so it joins the run around it; runs start and end on a
// glyph.
void AppendTexts(std::string& svg, const Grid& grid) {
  for (int row = 0; row < grid.Rows(); ++row) {
    for (int column = 0; column < grid.Columns();) {
      if (grid.At(row, column).Blank()) {
        ++column;
        continue;
      }
      const int colour = grid.At(row, column).Foreground();
      int end = column + 1;  // one past the run's last glyph
      // Looks past blanks but moves end only on a glyph of the same colour. "A B " gives end = 3:
      // the inner blank is kept and the last one dropped.
      for (int next = end; next < grid.Columns(); ++next) {
        const Cell cell = grid.At(row, next);
        if (cell.Blank()) continue;
        if (cell.Foreground() != colour) break;
        end = next + 1;
      }
      // y is the baseline and not the top of the cell: row 1 gives 17 + 14 = 31.
      svg += "<text x=\"" + std::to_string(column * kCellWidth) + "\" y=\"" +
             std::to_string(row * kCellHeight + kBaseline) + "\" textLength=\"" +
             std::to_string((end - column) * kCellWidth) + "\" fill=\"" + Colour(colour) + "\">";
      for (int at = column; at < end; ++at) {
        const Cell cell = grid.At(row, at);
        // A blank is written as a space because XML text cannot hold character 0; the space keeps
        // the glyphs after it in their columns.
        AppendEscaped(svg, cell.Blank() ? " " : pc::GlyphUtf8(cell.character));
      }
      svg += "</text>\n";
      column = end;
    }
  }
}

}  // namespace

std::string ScreenSvg(std::span<const uint8_t> cells, int columns, std::string_view title) {
  const Grid grid(cells, columns);
  const std::string width = std::to_string(grid.Columns() * kCellWidth);
  const std::string height = std::to_string(grid.Rows() * kCellHeight);
  // xml:space="preserve" stops a viewer from folding several blanks inside a run into one, which
  // would shift the glyphs after them.
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" +
                    height + "\" viewBox=\"0 0 " + width + " " + height +
                    "\" font-family=\"DejaVu Sans Mono,Consolas,monospace\" font-size=\"" +
                    std::string(kFontSize) + "\" xml:space=\"preserve\">\n<title>";
  AppendEscaped(svg, title);
  svg += "</title>\n";
  AppendBackgrounds(svg, grid);
  AppendTexts(svg, grid);
  svg += "</svg>\n";
  return svg;
}

}  // namespace pictures
