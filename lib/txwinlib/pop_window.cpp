#include "lib/txwinlib/pop_window.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "lib/numbers/rounding.h"
#include "lib/txwinlib/frame_styles.h"
#include "lib/txwinlib/window_rows.h"
#include "platform/services/console.h"
#include "platform/services/video_memory.h"

namespace txw {

namespace {

constexpr uint8_t kFullBlock = 219;

// NaN, which compares false with every bound, becomes the low bound.
template <typename T>
void Clamp(T& value, T low, T high) {
  if (!(value >= low)) value = low;
  if (value > high) value = high;
}

void CorrectArguments(float& top, float& left, float& bottom, float& right, int16_t& fore,
                      int16_t& back, int16_t& layout, int16_t& frame, int16_t& shadow,
                      int16_t& effect) {
  Clamp(top, 1.0f, 24.0f);
  Clamp(bottom, 2.0f, 25.0f);
  Clamp(right, 2.0f, 80.0f);
  Clamp(left, 1.0f, 80.0f);
  if (fore < 0 || fore > 31) fore = 7;
  if (back < 0 || back > 7) back = 0;
  if (layout < 0 || layout > 9) layout = 0;
  if (frame < 0 || frame > 9) frame = 0;
  if (shadow > 17) shadow = -1;
  if (effect < 0 || effect > 3) effect = 0;
}

// Writes at the cursor position given, in the current colours, cut at the screen's right edge;
// a row off the screen gets nothing.
void WriteAt(pc::Console& console, int row, int column, std::string_view text,
             bool hideCursor = false) {
  if (row < 1 || row > pc::Video::kRows || column > pc::Video::kColumns) return;
  if (column < 1) {
    const auto skip = static_cast<std::size_t>(1 - column);
    text = skip < text.size() ? text.substr(skip) : std::string_view();
    column = 1;
  }
  console.Locate(row, column);
  if (hideCursor) console.SetCursorVisible(false);
  const auto room = static_cast<std::size_t>(pc::Video::kColumns - column + 1);
  console.Write(text.substr(0, std::min(room, text.size())));
}

std::string Repeat(uint8_t c, int count) {
  return count > 0 ? std::string(static_cast<std::size_t>(count), static_cast<char>(c))
                   : std::string();
}

int EffectStep(int effect, const BoxMeasures& box, float top, float bottom) {
  switch (effect) {
    case 1: {
      // The step divides the width by the height; a box taller than wide, or one row high,
      // would never widen, so the step is at least one column.
      const float rise = bottom - top;
      const int step = rise > 0.0f ? Floor(box.width / rise) : 1;
      return std::max(step, 1);
    }
    case 2:
      return 3;
    default:
      return 1;
  }
}

// Outlines grow from the centre of the box to its frame, each one shown as a frame of its own.
// The right side is drawn no further than the box, so no outline is left outside it.
void OpenBox(const FrameChars& chars, const BoxMeasures& box, int step, float top, float left,
             float bottom, float right) {
  pc::Console& console = svc::Console();
  int cx1 = Rnd(Floor(box.width / 2.0f + left));
  int cx2 = cx1;
  int cy1 = Rnd(Floor((bottom - top) / 2.0f + top));
  int cy2 = cy1;
  // The corners are whole cells compared with the box's float edges, as the original does.
  const auto f = [](int cell) { return static_cast<float>(cell); };
  while (f(cx1) > left + 1.0f || f(cy1) > top + 1.0f) {
    if (f(cx1) > left) cx1 -= step;
    if (f(cx2) < right) cx2 += step;
    if (f(cy1) > top) cy1 -= 1;
    if (f(cy2) < bottom) cy2 += 1;
    if (f(cx1) < left) {
      cx1 = Rnd(left);
      cx2 = Rnd(right);
    }
    if (f(cy1) < top) {
      cy1 = Rnd(top);
      cy2 = Rnd(bottom);
    }
    const int drawnRight = std::min(cx2, Rnd(right));
    const int span = drawnRight - cx1 - 1;
    if (span < 0) continue;
    std::string line(1, static_cast<char>(chars.topLeft));
    line += Repeat(chars.horizontal, span) + static_cast<char>(chars.topRight);
    WriteAt(console, cy1, cx1, line);
    const std::string side =
        static_cast<char>(chars.vertical) + Repeat(' ', span) + static_cast<char>(chars.vertical);
    for (int row = cy1 + 1; row <= cy2 - 1; ++row) WriteAt(console, row, cx1, side);
    line = static_cast<char>(chars.bottomLeft) + Repeat(chars.horizontal, span) +
           static_cast<char>(chars.bottomRight);
    WriteAt(console, cy2, cx1, line);
    svc::ShowFrame();
  }
}

// Row i (1-based) of the box's rows.
const std::string& Row(const std::vector<std::string>& rows, int i) {
  return rows[static_cast<std::size_t>(i)];
}

void DrawFlat(pc::Console& console, const std::vector<std::string>& rows, const BoxMeasures& box,
              float top, float left) {
  for (int i = 1; i <= box.rows; ++i) {
    WriteAt(console, Rnd(static_cast<float>(i) + top - 1.0f), Rnd(left), Row(rows, i));
  }
}

// The 3-D look: colour A for the top line, the left edge and the inside; colour B for the
// right edge and the bottom line.
void Draw3d(pc::Console& console, const std::vector<std::string>& rows, const BoxMeasures& box,
            float top, float left, float bottom, int back, bool raised) {
  const int a = raised ? 15 : 0;
  const int b = raised ? 0 : 15;
  const int column = Rnd(left);
  auto allButLast = [](const std::string& s) {
    return std::string_view(s).substr(0, s.empty() ? 0 : s.size() - 1);
  };
  auto last = [](const std::string& s) {
    return std::string_view(s).substr(s.empty() ? 0 : s.size() - 1);
  };

  const std::string& first = Row(rows, 1);
  console.SetColours(a, back);
  WriteAt(console, Rnd(top), column, allButLast(first), true);
  console.SetColours(b, back);
  console.Write(last(first));
  for (int i = 2; i <= Rnd(box.height - 1.0f); ++i) {
    if (i > box.rows) break;
    console.SetColours(a, back);
    WriteAt(console, Rnd(static_cast<float>(i) + top - 1.0f), column, allButLast(Row(rows, i)));
    console.SetColours(b, back);
    console.Write(last(Row(rows, i)));
  }
  const std::string& end = Row(rows, box.rows);
  const std::string_view endText(end);
  console.SetColours(a, back);
  WriteAt(console, Rnd(bottom), column, endText.substr(0, std::min<std::size_t>(1, end.size())),
          true);
  console.SetColours(b, back);
  if (end.size() > 1) console.Write(endText.substr(1));
}

// Rewrites the attribute byte of a screen cell; cells off the screen are left alone.
template <typename Change>
void ChangeAttribute(int row, int column, Change change) {
  if (!pc::Video::OnScreen(row, column)) return;
  const uint16_t segment = svc::TextSegment();
  const auto offset = static_cast<uint16_t>(svc::CellOffset(row, column) + 1);
  svc::Poke(segment, offset, change(svc::Peek(segment, offset)));
}

uint8_t Darkened(uint8_t attribute) {
  int c = attribute >= 128 ? (attribute - 128) % 16 + 16 : attribute % 16;
  const int blink = c > 15 ? 128 : 0;
  if (c > 7) c = c % 8 + blink;
  return static_cast<uint8_t>(c);
}

void DrawShadow(const BoxMeasures& box, int shadow, float top, float left, float bottom,
                float right) {
  if (shadow < 0) return;
  if (shadow <= 15) {
    pc::Console& console = svc::Console();
    console.SetColours(shadow, 0);
    const std::string pair = Repeat(kFullBlock, 2);
    for (int row = Rnd(top + 1.0f); row <= Rnd(bottom + 1.0f); ++row) {
      WriteAt(console, row, Rnd(right + 1.0f), pair);
    }
    WriteAt(console, Rnd(bottom + 1.0f), Rnd(left + 2.0f), Repeat(kFullBlock, Rnd(box.width)));
    return;
  }
  const bool grey = shadow == 16;
  auto change = [grey](uint8_t attribute) { return grey ? uint8_t{7} : Darkened(attribute); };
  const int rightEdge = Rnd(right);
  const int lastSideRow = grey ? Rnd(bottom) : Rnd(bottom - 1.0f);
  for (int r = Rnd(top); r <= lastSideRow; ++r) {
    ChangeAttribute(r + 1, rightEdge + 1, change);
    ChangeAttribute(r + 1, rightEdge + 2, change);
  }
  const int shadowRow = Rnd(bottom) + 1;
  for (int column = Rnd(left) + 2; column <= rightEdge + 2; ++column) {
    ChangeAttribute(shadowRow, column, change);
  }
}

}  // namespace

void PopWindow(float& top, float& left, float& bottom, float& right, int16_t& fore, int16_t& back,
               int16_t& layout, int16_t& frame, int16_t& shadow, int16_t& effect,
               std::string& title) {
  CorrectArguments(top, left, bottom, right, fore, back, layout, frame, shadow, effect);
  const BoxMeasures box = MeasureBox(top, left, bottom, right);
  if (static_cast<float>(title.size()) > box.width - 4.0f) title.clear();
  if (!Drawable(box, layout)) return;

  const FrameChars& chars = FrameStyle(frame);
  const std::vector<std::string> rows = BuildRows(box, layout, frame);

  pc::Console& console = svc::Console();
  console.SetColours(fore, back);
  if (effect >= 1) {
    OpenBox(chars, box, EffectStep(effect, box, top, bottom), top, left, bottom, right);
  }
  const bool threeD = frame >= 6;
  if (threeD) {
    Draw3d(console, rows, box, top, left, bottom, back, frame == 6 || frame == 8);
  } else {
    DrawFlat(console, rows, box, top, left);
  }
  DrawShadow(box, shadow, top, left, bottom, right);

  const int titleFore = frame == 6 || frame == 8 ? 15 : frame == 7 || frame == 9 ? 0 : fore;
  console.SetColours(titleFore, back);
  if (!title.empty()) {
    title = static_cast<char>(chars.titleLeft) + title + static_cast<char>(chars.titleRight);
    WriteAt(console, Rnd(top), Rnd(left + 1.0f), title);
  }
}

}  // namespace txw
