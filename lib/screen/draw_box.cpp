/*
 * Draws a framed box as whole rows of text and then, for styles with a bevel, rewrites part of the
 * frame in a lighter attribute. The row strings are built once and serve both passes, so the
 * second changes only the colour. Nothing is kept between calls.
 */
#include "lib/screen/draw_box.h"

#include <string>

#include "platform/toolkit/screen_ops.h"

namespace txw {

namespace {

// The characters of one frame; the same side character serves left and right.
struct Frame {
  char topLeft, top, topRight, side, bottomLeft, bottom, bottomRight;
};

// Frames 0 (all blanks) to 4 in code page 437: ┌─┐│└─┘, ╔═╗║╚═╝, ╓─╖║╙─╜ and ╒═╕│╘═╛.
constexpr Frame kFrames[] = {
    {' ', ' ', ' ', ' ', ' ', ' ', ' '},
    {'\xDA', '\xC4', '\xBF', '\xB3', '\xC0', '\xC4', '\xD9'},
    {'\xC9', '\xCD', '\xBB', '\xBA', '\xC8', '\xCD', '\xBC'},
    {'\xD6', '\xC4', '\xB7', '\xBA', '\xD3', '\xC4', '\xBD'},
    {'\xD5', '\xCD', '\xB8', '\xB3', '\xD4', '\xCD', '\xBE'},
};

// The part of the top or bottom line that a bevel lights.
enum class Span { kAllButLast, kLast, kAllButFirst, kFirst };

// The lit parts of a frame, which join into two adjoining edges: bevel 1 lights top and left, 2
// right and bottom, 3 top and right, 4 left and bottom. The spans settle the corners, so the side
// covers only the rows between.
struct Bevel {
  Span top;
  bool leftSide;
  Span bottom;
};

// Bevels 1 to 4.
constexpr Bevel kBevels[] = {
    {Span::kAllButLast, true, Span::kFirst},
    {Span::kLast, false, Span::kAllButFirst},
    {Span::kAllButFirst, false, Span::kLast},
    {Span::kFirst, true, Span::kAllButLast},
};

void Write(int row, int column, const std::string& text, int16_t attr) {
  tk::WriteAt(static_cast<int16_t>(row), static_cast<int16_t>(column), text, attr);
}

// Needs a line that is not empty, since size() - 1 would wrap around; DrawBox passes at least
// three characters.
void WriteSpan(int row, int column, const std::string& line, Span span, int16_t attr) {
  const std::size_t last = line.size() - 1;
  switch (span) {
    case Span::kAllButLast:
      return Write(row, column, line.substr(0, last), attr);
    case Span::kLast:
      // The column moves along with the cut: the last character of a 10-wide line at column 5 goes
      // to column 14.
      return Write(row, column + static_cast<int>(last), line.substr(last), attr);
    case Span::kAllButFirst:
      return Write(row, column + 1, line.substr(1), attr);
    case Span::kFirst:
      return Write(row, column, line.substr(0, 1), attr);
  }
}

int16_t LightAttr(int16_t attr) {
  constexpr int16_t kLightGrey = 112;
  // Setting the low three bits gives a light grey foreground. On 112, which is black on light
  // grey, that would vanish into the background, so bright white (127) is used instead.
  return static_cast<int16_t>(attr == kLightGrey ? attr | 15 : attr | 7);
}

}  // namespace

void DrawBox(int16_t row, int16_t column, int16_t height, int16_t width, int16_t style,
             int16_t attr) {
  // The smallest box is 3 wide and 2 high; a width below 2 would also turn the unsigned inner
  // width into a huge number.
  if (width <= 2 || height <= 1 || style < 0) return;
  // Styles from 1 up run through the four frames once per bevel: style 6 gives frame 5 % 4 + 1 = 2
  // and bevel 5 / 4 = 1.
  const int frameKind = style == 0 ? 0 : (style - 1) % 4 + 1;
  const int bevel = style == 0 ? 0 : (style - 1) / 4;
  const Frame& f = kFrames[frameKind];
  const auto inner = static_cast<std::size_t>(width - 2);
  const std::string top = f.topLeft + std::string(inner, f.top) + f.topRight;
  const std::string middle = f.side + std::string(inner, ' ') + f.side;
  const std::string bottom = f.bottomLeft + std::string(inner, f.bottom) + f.bottomRight;
  const int bottomRow = row + height - 1;
  const int rightColumn = column + width - 1;

  Write(row, column, top, attr);
  // A box of height 2 has no middle rows, so the loop does not run.
  for (int r = row + 1; r < bottomRow; ++r) Write(r, column, middle, attr);
  Write(bottomRow, column, bottom, attr);

  // Styles 0 to 4 have bevel 0, and styles from 21 up exceed the table, so both keep the plain
  // frame.
  if (bevel < 1 || bevel > 4) return;
  const Bevel& lit = kBevels[bevel - 1];
  const int16_t light = LightAttr(attr);
  // Must follow the plain frame, which would otherwise overwrite the lit parts.
  WriteSpan(row, column, top, lit.top, light);
  const int sideColumn = lit.leftSide ? column : rightColumn;
  for (int r = row + 1; r < bottomRow; ++r) Write(r, sideColumn, std::string(1, f.side), light);
  WriteSpan(bottomRow, column, bottom, lit.bottom, light);
}

}  // namespace txw
