#include "platform/host/terminal/frame_renderer.h"

#include <algorithm>

#include "platform/video/code_page_437.h"

namespace host {

namespace {

constexpr std::string_view kBeginUpdate = "\x1b[?2026h";
constexpr std::string_view kEndUpdate = "\x1b[?2026l";
constexpr std::string_view kResetAndClear = "\x1b[0m\x1b[2J";
constexpr std::string_view kClear = "\x1b[2J";
constexpr std::string_view kEraseLine = "\x1b[K";
constexpr std::string_view kShowCursor = "\x1b[?25h";
constexpr std::string_view kHideCursor = "\x1b[?25l";

// The text-mode mouse cursor keeps the character and inverts both colours, keeping the
// intensity and blink bits.
constexpr uint8_t kMouseCursorMask = 0x77;

// Bytes of a cursor move, about, when weighing an erase against writing the cells.
constexpr int kMoveBytes = 8;

}  // namespace

FrameRenderer::FrameRenderer(GlyphSet glyphs, ColourDepth colours, TerminalSize terminal)
    : glyphs_(glyphs), colours_(colours), terminal_(terminal) {
  for (int c = 0; c < 256; ++c) {
    const auto character = static_cast<uint8_t>(c);
    blank_[character] = glyphs == GlyphSet::kUtf8 ? pc::GlyphUtf8(character) == " "
                                                  : pc::GlyphAscii(character) == ' ';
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
  depth_ = monochrome ? ColourDepth::kMonochrome : colours_;
  TakeScreen(view);

  std::string out;
  bool drawAll = false;
  if (redrawAll_) drawAll = !Clear(out);
  // An erase to the end of the line reaches the terminal's right edge: only where the screen
  // does too.
  const bool erasableTails = placement.left + placement.columns == terminal_.columns;
  const auto columns = static_cast<std::size_t>(placement.columns);
  for (int r = 0; r < placement.rows; ++r) {
    const std::size_t rowStart = static_cast<std::size_t>(r) * columns;
    const std::size_t tail = erasableTails ? BlankTail(rowStart) : columns;
    for (std::size_t c = 0; c < columns; ++c) {
      const Cell cell = next_[rowStart + c];
      Cell& shown = shown_[rowStart + c];
      if (!drawAll && Alike(shown, cell)) continue;
      MoveTo(out, placement.top + r + 1, placement.left + static_cast<int>(c) + 1);
      if (c >= tail && !drawAll && ErasingPays(rowStart, c)) {
        // The rest of the row is blank in one look: erase it in that look.
        if (BlankLook(static_cast<uint8_t>(std::max(attribute_, 0)), depth_) !=
                BlankLook(cell.attribute, depth_) ||
            attribute_ < 0) {
          SetAttribute(out, cell.attribute);
        }
        out += kEraseLine;
        std::copy(next_.begin() + static_cast<std::ptrdiff_t>(rowStart + c),
                  next_.begin() + static_cast<std::ptrdiff_t>(rowStart + columns),
                  shown_.begin() + static_cast<std::ptrdiff_t>(rowStart + c));
        break;
      }
      shown = cell;
      Draw(out, cell);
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

void FrameRenderer::TakeScreen(const pc::ScreenView& view) {
  const ScreenPlacement& p = placement_;
  next_.assign(static_cast<std::size_t>(p.rows * p.columns), Cell{});
  for (int r = 0; r < p.rows; ++r) {
    for (int c = 0; c < p.columns; ++c) {
      const int row = p.firstRow + r, column = p.firstColumn + c;
      const std::size_t at = static_cast<std::size_t>(row * view.columns + column) * 2;
      Cell cell;
      if (at + 1 < view.cells.size()) cell = {view.cells[at], view.cells[at + 1]};
      if (view.mouse.visible && view.mouse.row == row + 1 && view.mouse.column == column + 1) {
        cell.attribute ^= kMouseCursorMask;
      }
      next_[static_cast<std::size_t>(r * p.columns + c)] = cell;
    }
  }
}

bool FrameRenderer::Clear(std::string& out) {
  row_ = column_ = 0;
  const ScreenPlacement& p = placement_;
  const bool coversTerminal =
      p.top == 0 && p.left == 0 && p.rows == terminal_.rows && p.columns == terminal_.columns;
  if (!coversTerminal) {
    // The margin keeps the terminal's own colours; the screen is drawn whole over them.
    out += kResetAndClear;
    attribute_ = -1;
    shown_.assign(next_.size(), Cell{});
    return false;
  }
  // Clear in the look that most blank cells have, so that they need not be drawn. Erasing
  // shows only a background; on a monochrome screen only the plain dark look is erased.
  std::array<int, 256> blanks{};
  std::array<int, 256> firstAttribute{};
  firstAttribute.fill(-1);
  for (const Cell& cell : next_) {
    if (!blank_[cell.character]) continue;
    const int look = BlankLook(cell.attribute, depth_);
    if (depth_ == ColourDepth::kMonochrome && look != 0) continue;
    ++blanks[static_cast<std::size_t>(look)];
    if (firstAttribute[static_cast<std::size_t>(look)] < 0) {
      firstAttribute[static_cast<std::size_t>(look)] = cell.attribute & 0x7F;
    }
  }
  const auto most = static_cast<std::size_t>(std::ranges::max_element(blanks) - blanks.begin());
  const auto clearAttribute =
      static_cast<uint8_t>(firstAttribute[most] >= 0 ? firstAttribute[most] : 0x07);
  attribute_ = -1;
  SetAttribute(out, clearAttribute);
  out += kClear;
  shown_.assign(next_.size(), Cell{' ', clearAttribute});
  return true;
}

std::size_t FrameRenderer::BlankTail(std::size_t rowStart) const {
  const auto columns = static_cast<std::size_t>(placement_.columns);
  const Cell last = next_[rowStart + columns - 1];
  if (!blank_[last.character]) return columns;
  const int look = BlankLook(last.attribute, depth_);
  if (depth_ == ColourDepth::kMonochrome && look != 0) return columns;
  std::size_t tail = columns - 1;
  while (tail > 0) {
    const Cell cell = next_[rowStart + tail - 1];
    if (!blank_[cell.character] || BlankLook(cell.attribute, depth_) != look) break;
    --tail;
  }
  return tail;
}

bool FrameRenderer::ErasingPays(std::size_t rowStart, std::size_t from) const {
  const auto columns = static_cast<std::size_t>(placement_.columns);
  int writing = 0;
  bool inRun = false;
  for (std::size_t c = from; c < columns; ++c) {
    const bool changed = !Alike(shown_[rowStart + c], next_[rowStart + c]);
    if (changed) writing += inRun ? 1 : (c == from ? 1 : 1 + kMoveBytes);
    inRun = changed;
  }
  return static_cast<int>(kEraseLine.size()) < writing;
}

bool FrameRenderer::Alike(Cell shown, Cell cell) const {
  if (shown == cell) return true;
  return blank_[shown.character] && blank_[cell.character] &&
         BlankLook(shown.attribute, depth_) == BlankLook(cell.attribute, depth_);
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

void FrameRenderer::SetAttribute(std::string& out, uint8_t attribute) {
  out += AttributeChangeSgr(attribute_, attribute, depth_);
  attribute_ = attribute;
}

void FrameRenderer::Draw(std::string& out, Cell cell) {
  // A blank shows only its look: any attribute of that look draws it.
  const bool blankAlike =
      blank_[cell.character] && attribute_ >= 0 &&
      BlankLook(static_cast<uint8_t>(attribute_), depth_) == BlankLook(cell.attribute, depth_);
  if (cell.attribute != attribute_ && !blankAlike) {
    if (blank_[cell.character] && attribute_ >= 0 && depth_ != ColourDepth::kMonochrome) {
      // Only the background shows: change that alone.
      SetAttribute(out, static_cast<uint8_t>((attribute_ & 0x8F) | (cell.attribute & 0x70)));
    } else {
      SetAttribute(out, cell.attribute);
    }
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
