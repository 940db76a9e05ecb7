#include "platform/host/terminal/frame_renderer.h"

#include <algorithm>

#include "platform/video/code_page_437.h"

namespace host {

namespace {

constexpr std::string_view kBeginUpdate = "\x1b[?2026h";
constexpr std::string_view kEndUpdate = "\x1b[?2026l";
constexpr std::string_view kResetAndClear = "\x1b[0m\x1b[2J";
constexpr std::string_view kShowCursor = "\x1b[?25h";
constexpr std::string_view kHideCursor = "\x1b[?25l";

// The text-mode mouse cursor keeps the character and inverts both colours, keeping the
// intensity and blink bits.
constexpr uint8_t kMouseCursorMask = 0x77;

}  // namespace

FrameRenderer::FrameRenderer(GlyphSet glyphs, ColourDepth colours, TerminalSize terminal)
    : glyphs_(glyphs), colours_(colours), terminal_(terminal) {
  for (int a = 0; a < 256; ++a) {
    colourSgr_[a] = AttributeSgr(static_cast<uint8_t>(a), colours);
    monochromeSgr_[a] = AttributeSgr(static_cast<uint8_t>(a), ColourDepth::kMonochrome);
  }
}

void FrameRenderer::Resize(TerminalSize terminal) {
  terminal_ = terminal;
  redrawAll_ = true;
}

void FrameRenderer::Invalidate() {
  redrawAll_ = true;
  cursorShown_ = false;
}

std::string FrameRenderer::Render(const pc::ScreenView& view) {
  const bool monochrome = view.monochrome || colours_ == ColourDepth::kMonochrome;
  const ViewFollower::View inView = follower_.Follow(view, terminal_);
  if (inView.needed) return TooSmall(*inView.needed);
  ScreenPlacement placement = ScreenPlacement::For(terminal_, view.rows, view.columns);
  placement.firstRow = inView.firstRow;
  placement.firstColumn = inView.firstColumn;
  if (placement != placement_ || monochrome != monochromeShown_ || !tooSmallShown_.empty()) {
    redrawAll_ = true;
  }
  tooSmallShown_.clear();
  placement_ = placement;
  monochromeShown_ = monochrome;

  std::string out;
  if (redrawAll_) {
    out += kResetAndClear;
    shown_.assign(static_cast<std::size_t>(placement.rows * placement.columns), Cell{});
    row_ = column_ = 0;
    attribute_ = -1;
  }
  const bool mouseOn = view.mouse.visible;
  for (int r = 0; r < placement.rows; ++r) {
    for (int c = 0; c < placement.columns; ++c) {
      const int row = placement.firstRow + r, column = placement.firstColumn + c;
      const std::size_t at = static_cast<std::size_t>(row * view.columns + column) * 2;
      Cell cell;
      if (at + 1 < view.cells.size()) cell = {view.cells[at], view.cells[at + 1]};
      if (mouseOn && view.mouse.row == row + 1 && view.mouse.column == column + 1) {
        cell.attribute ^= kMouseCursorMask;
      }
      Cell& shown = shown_[static_cast<std::size_t>(r * placement.columns + c)];
      if (!redrawAll_ && shown == cell) continue;
      shown = cell;
      MoveTo(out, placement.top + r + 1, placement.left + c + 1);
      Draw(out, cell, monochrome);
    }
  }
  redrawAll_ = false;

  const int cursorRow = view.cursor.row - placement.firstRow;
  const int cursorColumn = view.cursor.column - placement.firstColumn;
  const bool cursorOn = view.cursor.visible && cursorRow >= 1 && cursorRow <= placement.rows &&
                        cursorColumn >= 1 && cursorColumn <= placement.columns;
  if (cursorOn) {
    MoveTo(out, placement.top + cursorRow, placement.left + cursorColumn);
    if (!cursorShown_) out += kShowCursor;
  } else if (cursorShown_) {
    out += kHideCursor;
  }
  cursorShown_ = cursorOn;

  if (out.empty()) return out;
  return std::string(kBeginUpdate) + out + std::string(kEndUpdate);
}

std::string FrameRenderer::TooSmall(TerminalSize needed) {
  const std::string size = std::to_string(needed.columns) + "x" + std::to_string(needed.rows);
  std::string line = "Terminal too small, needs " + size;
  if (line.size() > static_cast<std::size_t>(terminal_.columns)) line = "Needs " + size;
  line.resize(std::min(line.size(), static_cast<std::size_t>(std::max(terminal_.columns, 0))));
  if (line == tooSmallShown_ && !redrawAll_) return "";
  tooSmallShown_ = line;
  std::string out(kResetAndClear);
  out += "\x1b[1;1H";
  out += line;
  if (cursorShown_) out += kHideCursor;
  cursorShown_ = false;
  redrawAll_ = false;  // the screen is drawn in full when it fits again
  row_ = column_ = 0;
  attribute_ = -1;
  return std::string(kBeginUpdate) + out + std::string(kEndUpdate);
}

void FrameRenderer::MoveTo(std::string& out, int row, int column) {
  if (row == row_ && column == column_) return;
  out += "\x1b[";
  out += std::to_string(row);
  out += ';';
  out += std::to_string(column);
  out += 'H';
  row_ = row;
  column_ = column;
}

void FrameRenderer::Draw(std::string& out, Cell cell, bool monochrome) {
  if (cell.attribute != attribute_) {
    out += (monochrome ? monochromeSgr_ : colourSgr_)[cell.attribute];
    attribute_ = cell.attribute;
  }
  if (glyphs_ == GlyphSet::kUtf8) {
    out += pc::GlyphUtf8(cell.character);
  } else {
    out += pc::GlyphAscii(cell.character);
  }
  // Past the last column the terminal waits to wrap; where it then stands is not certain.
  if (++column_ > terminal_.columns) row_ = column_ = 0;
}

}  // namespace host
