#include "platform/host/terminal/frame_renderer.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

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
// Steady underline and steady block cursors (DECSCUSR).
constexpr std::string_view kUnderlineCursor = "\x1b[4 q";
constexpr std::string_view kBlockCursor = "\x1b[2 q";

// The text-mode mouse cursor keeps the character and inverts both colours, keeping the
// intensity and blink bits.
constexpr uint8_t kMouseCursorMask = 0x77;

// Bytes of a cursor move, about, when weighing an erase against writing the cells.
constexpr int kMoveBytes = 8;

// The most pieces of a frame that are put in the order nearest first: the order takes a time
// that grows with their square.
constexpr std::size_t kNearestPieces = 32;

// Bytes of a move and a colour change before a piece, and to place and show the text cursor,
// about: to make room for a frame at once.
constexpr std::size_t kPieceBytes = 16;
constexpr std::size_t kCursorBytes = 24;

// A frame up to this size reaches the terminal in one read (the kernel passes a write to a
// terminal on in pieces of 2048 bytes, and terminals read 4096 or more at a time), so it cannot
// show half drawn; a larger one is framed by the synchronized-update markers.
constexpr std::size_t kOneReadFrame = 1024;

// The digits of a number.
std::size_t Digits(int n) {
  std::size_t digits = 1;
  for (; n >= 10; n /= 10) ++digits;
  return digits;
}

// The bytes of a sequence with one number, which is left out where it is the default 1.
std::size_t CountedBytes(int n) {
  return 3 + (n > 1 ? Digits(n) : 0);
}

void AddCounted(std::string& out, int n, char final) {
  out += "\x1b[";
  if (n > 1) out += std::to_string(n);
  out += final;
}

std::string Framed(std::string frame) {
  if (frame.size() <= kOneReadFrame) return frame;
  return std::string(kBeginUpdate) + frame + std::string(kEndUpdate);
}

}  // namespace

FrameRenderer::FrameRenderer(GlyphSet glyphs, ColourDepth colours, TerminalSize terminal,
                             TerminalSequences sequences)
    : glyphs_(glyphs), colours_(colours), sequences_(sequences), terminal_(terminal) {
  for (int c = 0; c < 256; ++c) {
    const auto character = static_cast<uint8_t>(c);
    std::string_view glyph = pc::GlyphUtf8(character);
    char ascii = 0;
    if (const char line = LineOf(character)) {
      ascii = line;
    } else if (glyphs == GlyphSet::kAscii) {
      ascii = pc::GlyphAscii(character);
    }
    if (ascii != 0) glyph = std::string_view(&ascii, 1);
    std::copy(glyph.begin(), glyph.end(), glyph_[character].begin());
    glyphBytes_[character] = static_cast<uint8_t>(glyph.size());
    blank_[character] = glyph == " ";
  }
}

void FrameRenderer::Resize(TerminalSize terminal) {
  terminal_ = terminal;
  redrawAll_ = true;
}

std::string FrameRenderer::Below() const {
  // Onto the screen's last row, then a line feed: the terminal scrolls when that row is its last.
  return "\x1b[0m\x1b[" + std::to_string(placement_.top + placement_.rows) + ";1H\r\n";
}

void FrameRenderer::Invalidate() {
  redrawAll_ = true;
  shown_.cursorVisible = false;
  shown_.cursorShape = pc::CursorShape::kUnderline;  // giving the terminal back reset it
}

std::string FrameRenderer::Render(const pc::ScreenView& view) {
  // The terminal shows this screen already.
  if (!redrawAll_ && last_.Same(view)) return "";
  last_.Keep(view);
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
  if (const ColourDepth depth = monochrome ? ColourDepth::kMonochrome : colours_;
      depth != depth_ || !looksKnown_) {
    depth_ = depth;
    for (std::size_t a = 0; a < looks_.size(); ++a) {
      looks_[a] = static_cast<uint8_t>(BlankLook(static_cast<uint8_t>(a), depth));
    }
    looksKnown_ = true;
  }
  TakeScreen(view);

  Shown start = shown_;
  if (redrawAll_) {
    // Where the cursor is and which colours are set may have changed with the terminal.
    start.row = start.column = 0;
    start.attribute = -1;
  }
  // The changes alone, or a clear and what it does not show; each in the order of the screen
  // and nearest first: the shortest goes.
  std::optional<Draft> best;
  for (const bool clear : {false, true}) {
    if (clear ? !redrawAll_ && !CoversTerminal() : redrawAll_) continue;
    Look look{};
    if (clear) {
      look = ClearLook();
      if (best && best->bytes.size() <= RedrawFloor(look)) continue;
    }
    Draft cleared{{}, start};
    const bool drawAll = clear && !Clear(cleared, look);
    const std::vector<Piece> pieces = Pieces(cleared.shown, drawAll);
    // Room for the frame at once: its glyphs, and about a move and a colour change a piece.
    std::size_t room = cleared.bytes.size() + kCursorBytes;
    for (const Piece& piece : pieces)
      room += (piece.end - piece.begin) * kLongestGlyph + kPieceBytes;
    for (const Order order : {Order::kScreen, Order::kNearest}) {
      if (order == Order::kNearest && (pieces.size() <= 1 || pieces.size() > kNearestPieces)) {
        continue;
      }
      Draft draft = cleared;
      draft.bytes.reserve(room);
      DrawPieces(draft, view, pieces, order);
      if (!best || draft.bytes.size() < best->bytes.size()) best = std::move(draft);
    }
  }
  shown_ = std::move(best->shown);
  redrawAll_ = false;
  return Framed(std::move(best->bytes));
}

bool FrameRenderer::LastScreen::Same(const pc::ScreenView& view) const {
  const auto sameCursor = [](const pc::TextCursor& a, const pc::TextCursor& b) {
    return a.visible == b.visible &&
           (!a.visible || (a.row == b.row && a.column == b.column && a.shape == b.shape));
  };
  const auto sameMouse = [](const pc::MouseCursor& a, const pc::MouseCursor& b) {
    return a.visible == b.visible && (!a.visible || (a.row == b.row && a.column == b.column));
  };
  return view.rows == rows && view.columns == columns && view.monochrome == monochrome &&
         sameCursor(view.cursor, cursor) && sameMouse(view.mouse, mouse) &&
         std::equal(view.cells.begin(), view.cells.end(), cells.begin(), cells.end());
}

void FrameRenderer::LastScreen::Keep(const pc::ScreenView& view) {
  cells.assign(view.cells.begin(), view.cells.end());
  rows = view.rows;
  columns = view.columns;
  monochrome = view.monochrome;
  cursor = view.cursor;
  mouse = view.mouse;
}

bool FrameRenderer::CoversTerminal() const {
  const ScreenPlacement& p = placement_;
  return p.top == 0 && p.left == 0 && p.rows == terminal_.rows && p.columns == terminal_.columns;
}

std::vector<FrameRenderer::Piece> FrameRenderer::Pieces(const Shown& shown, bool drawAll) const {
  const ScreenPlacement& placement = placement_;
  // An erase to the end of the line reaches the terminal's right edge: only where the screen
  // does too.
  const bool erasableTails = placement.left + placement.columns == terminal_.columns;
  const auto columns = static_cast<std::size_t>(placement.columns);
  std::vector<Piece> pieces;
  for (int r = 0; r < placement.rows; ++r) {
    const std::size_t rowStart = static_cast<std::size_t>(r) * columns;
    if (!drawAll && std::equal(next_.begin() + static_cast<std::ptrdiff_t>(rowStart),
                               next_.begin() + static_cast<std::ptrdiff_t>(rowStart + columns),
                               shown.cells.begin() + static_cast<std::ptrdiff_t>(rowStart))) {
      continue;
    }
    // Where the row's blank tail starts, worked out at its first change.
    std::optional<std::size_t> tail;
    if (!erasableTails || drawAll) tail = columns;
    bool inPiece = false;
    for (std::size_t c = 0; c < columns; ++c) {
      const Cell cell = next_[rowStart + c];
      if (!drawAll && Alike(shown.cells[rowStart + c], cell)) {
        inPiece = false;
        continue;
      }
      if (!tail) tail = BlankTail(rowStart);
      if (c >= *tail && ErasingPays(shown, rowStart, c)) {
        // The rest of the row is blank in one look: erase it in that look.
        pieces.push_back({r, c, columns, true, cell.attribute, true});
        break;
      }
      const bool blank = blank_[cell.character];
      Piece* piece = inPiece ? &pieces.back() : nullptr;
      // A piece keeps to one attribute; its blanks may have any of that look, and until it
      // holds a glyph, any blank or glyph of that look may join it.
      const bool fits =
          piece && (blank || piece->blank ? LookOf(piece->attribute) == LookOf(cell.attribute)
                                          : piece->attribute == cell.attribute);
      if (fits) {
        piece->end = c + 1;
        if (!blank && piece->blank) {
          piece->attribute = cell.attribute;
          piece->blank = false;
        }
      } else {
        pieces.push_back({r, c, c + 1, false, cell.attribute, blank});
      }
      inPiece = true;
    }
  }
  return pieces;
}

void FrameRenderer::DrawPieces(Draft& draft, const pc::ScreenView& view, std::vector<Piece> pieces,
                               Order order) const {
  const ScreenPlacement& placement = placement_;
  if (order == Order::kNearest) {
    // Each piece after the one that costs the fewest bytes to go to and set the colours for,
    // the earlier on the screen of two that cost the same.
    while (!pieces.empty()) {
      std::size_t nearest = 0, fewest = std::string::npos;
      std::array<int, 256> colouring;  // the bytes that set each attribute; -1: not known yet
      colouring.fill(-1);
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        const int to = piece.blank ? ForBlank(draft.shown, piece.attribute) : piece.attribute;
        std::size_t bytes = 0;
        if (to >= 0) {
          int& sgr = colouring[static_cast<std::size_t>(to)];
          if (sgr < 0) {
            sgr = static_cast<int>(
                AttributeChangeSgr(draft.shown.attribute, static_cast<uint8_t>(to), depth_).size());
          }
          bytes = static_cast<std::size_t>(sgr);
        }
        if (bytes >= fewest) continue;
        bytes += RouteTo(draft.shown, placement.top + piece.row + 1,
                         placement.left + static_cast<int>(piece.begin) + 1)
                     .bytes;
        if (bytes < fewest) {
          nearest = i;
          fewest = bytes;
          if (fewest == 0) break;  // right here, in its colours
        }
      }
      const Piece piece = pieces[nearest];
      pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(nearest));
      DrawPiece(draft, piece);
    }
  } else {
    for (const Piece& piece : pieces) DrawPiece(draft, piece);
  }

  const int cursorRow = view.cursor.row - placement.firstRow;
  const int cursorColumn = view.cursor.column - placement.firstColumn;
  const bool cursorOn = view.cursor.visible && cursorRow >= 1 && cursorRow <= placement.rows &&
                        cursorColumn >= 1 && cursorColumn <= placement.columns;
  if (cursorOn) {
    MoveTo(draft, placement.top + cursorRow, placement.left + cursorColumn);
    if (view.cursor.shape != draft.shown.cursorShape) {
      draft.bytes += view.cursor.shape == pc::CursorShape::kBlock ? kBlockCursor : kUnderlineCursor;
      draft.shown.cursorShape = view.cursor.shape;
    }
    if (!draft.shown.cursorVisible) draft.bytes += kShowCursor;
  } else if (draft.shown.cursorVisible) {
    draft.bytes += kHideCursor;
  }
  draft.shown.cursorVisible = cursorOn;
}

void FrameRenderer::DrawPiece(Draft& draft, const Piece& piece) const {
  const ScreenPlacement& placement = placement_;
  const std::size_t rowStart = static_cast<std::size_t>(piece.row * placement.columns);
  MoveTo(draft, placement.top + piece.row + 1, placement.left + static_cast<int>(piece.begin) + 1);
  if (piece.erase) {
    SetBlankLook(draft, piece.attribute);
    draft.bytes += kEraseLine;
    std::copy(next_.begin() + static_cast<std::ptrdiff_t>(rowStart + piece.begin),
              next_.begin() + static_cast<std::ptrdiff_t>(rowStart + piece.end),
              draft.shown.cells.begin() + static_cast<std::ptrdiff_t>(rowStart + piece.begin));
    return;
  }
  for (std::size_t c = piece.begin; c < piece.end;) {
    std::size_t count = 1;
    const Cell cell = next_[rowStart + c];
    while (c + count < piece.end && Alike(cell, next_[rowStart + c + count])) ++count;
    if (count == 1) {
      // A cell alone is written: neither a repeat nor an erase is shorter than its glyph.
      draft.shown.cells[rowStart + c] = cell;
      Draw(draft, cell);
    } else {
      DrawRun(draft, piece.row, c, count, c + count == piece.end);
    }
    c += count;
  }
}

void FrameRenderer::DrawRun(Draft& draft, int row, std::size_t column, std::size_t count,
                            bool last) const {
  const std::size_t rowStart = static_cast<std::size_t>(row * placement_.columns);
  const Cell cell = next_[rowStart + column];
  std::copy_n(next_.begin() + static_cast<std::ptrdiff_t>(rowStart + column), count,
              draft.shown.cells.begin() + static_cast<std::ptrdiff_t>(rowStart + column));
  const std::size_t written = count * glyphBytes_[cell.character];
  const auto more = static_cast<int>(count - 1);
  const std::size_t repeated = count > 1 && Repeatable(cell.character)
                                   ? glyphBytes_[cell.character] + CountedBytes(more)
                                   : std::string::npos;
  // Erasing shows only a background; on a monochrome screen only the plain look. The cursor
  // stays where the erase starts: where more cells follow the run on the piece, the erase
  // takes the way past it too; the piece's last run is erased only where an erase may be left
  // behind, and the next piece is reached from its start.
  const int terminalRow = placement_.top + row + 1;
  const int terminalColumn = placement_.left + static_cast<int>(column) + 1;
  std::size_t erased = std::string::npos;
  if (sequences_.eraseCharacters && blank_[cell.character] &&
      (!last || sequences_.eraseLeftBehind) &&
      (depth_ != ColourDepth::kMonochrome || LookOf(cell.attribute) == 0)) {
    erased = CountedBytes(static_cast<int>(count));
    if (!last) {
      erased += RouteTo(draft.shown, terminalRow, terminalColumn + static_cast<int>(count)).bytes;
    }
  }
  if (erased < written && erased < repeated) {
    SetBlankLook(draft, cell.attribute);
    AddCounted(draft.bytes, static_cast<int>(count), 'X');
    if (!last) MoveTo(draft, terminalRow, terminalColumn + static_cast<int>(count));
    return;
  }
  if (repeated < written) {
    Draw(draft, cell);
    AddCounted(draft.bytes, more, 'b');
    draft.shown.column += more;
    if (draft.shown.column > terminal_.columns) draft.shown.row = draft.shown.column = 0;
    return;
  }
  for (std::size_t c = column; c < column + count; ++c) Draw(draft, next_[rowStart + c]);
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
  if (shown_.cursorVisible) out += kHideCursor;
  shown_.cursorVisible = false;
  redrawAll_ = false;  // the screen is drawn in full when it fits again
  shown_.row = shown_.column = 0;
  shown_.attribute = -1;
  return Framed(std::move(out));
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

bool FrameRenderer::Clear(Draft& draft, Look look) const {
  if (!CoversTerminal()) {
    // The margin keeps the terminal's own colours; the screen is drawn whole over them.
    draft.bytes += kResetAndClear;
    draft.shown.attribute = -1;
    draft.shown.cells.assign(next_.size(), Cell{});
    return false;
  }
  SetBlankLook(draft, look.attribute);
  draft.bytes += kClear;
  draft.shown.cells.assign(next_.size(), Cell{' ', static_cast<uint8_t>(draft.shown.attribute)});
  return true;
}

FrameRenderer::Look FrameRenderer::ClearLook() const {
  // Clear in the look that most blank cells have, so that they need not be drawn. Erasing
  // shows only a background; on a monochrome screen only the plain dark look is erased.
  std::array<int, 256> blanks{};
  std::array<int, 256> firstAttribute{};
  firstAttribute.fill(-1);
  for (const Cell& cell : next_) {
    if (!blank_[cell.character]) continue;
    const int look = LookOf(cell.attribute);
    if (depth_ == ColourDepth::kMonochrome && look != 0) continue;
    ++blanks[static_cast<std::size_t>(look)];
    if (firstAttribute[static_cast<std::size_t>(look)] < 0) {
      firstAttribute[static_cast<std::size_t>(look)] = cell.attribute & 0x7F;
    }
  }
  const auto most = static_cast<std::size_t>(std::ranges::max_element(blanks) - blanks.begin());
  auto attribute = static_cast<uint8_t>(firstAttribute[most] >= 0 ? firstAttribute[most] : 0x07);
  if (const auto glyph = std::ranges::find_if(next_, [&](Cell c) { return !blank_[c.character]; });
      glyph != next_.end()) {
    // Blink stays off: turning it off again would take a reset.
    const auto withForeground =
        static_cast<uint8_t>((attribute & 0x70) | (glyph->attribute & 0x0F));
    if (LookOf(withForeground) == LookOf(attribute)) attribute = withForeground;
  }
  return {attribute, static_cast<std::size_t>(blanks[most])};
}

std::size_t FrameRenderer::RedrawFloor(Look look) const {
  const int cleared = LookOf(look.attribute);
  // A repeat or an erase takes three bytes at least.
  constexpr std::size_t kShortestSequence = 3;
  const auto columns = static_cast<std::size_t>(placement_.columns);
  std::size_t bytes = kClear.size();
  for (std::size_t rowStart = 0; rowStart < next_.size(); rowStart += columns) {
    for (std::size_t c = 0; c < columns;) {
      const Cell cell = next_[rowStart + c];
      std::size_t count = 1;
      while (c + count < columns && Alike(cell, next_[rowStart + c + count])) ++count;
      c += count;
      if (blank_[cell.character] && LookOf(cell.attribute) == cleared) continue;
      std::size_t run = count * glyphBytes_[cell.character];
      if (Repeatable(cell.character)) {
        run = std::min(run, glyphBytes_[cell.character] + kShortestSequence);
      }
      // Blanks may be erased: to the end of the row, or by count.
      if (blank_[cell.character]) run = std::min(run, kShortestSequence);
      bytes += run;
    }
  }
  return bytes;
}

std::size_t FrameRenderer::BlankTail(std::size_t rowStart) const {
  const auto columns = static_cast<std::size_t>(placement_.columns);
  const Cell last = next_[rowStart + columns - 1];
  if (!blank_[last.character]) return columns;
  const int look = LookOf(last.attribute);
  if (depth_ == ColourDepth::kMonochrome && look != 0) return columns;
  std::size_t tail = columns - 1;
  while (tail > 0) {
    const Cell cell = next_[rowStart + tail - 1];
    if (!blank_[cell.character] || LookOf(cell.attribute) != look) break;
    --tail;
  }
  return tail;
}

bool FrameRenderer::ErasingPays(const Shown& shown, std::size_t rowStart, std::size_t from) const {
  const auto columns = static_cast<std::size_t>(placement_.columns);
  int writing = 0;
  bool inRun = false;
  for (std::size_t c = from; c < columns; ++c) {
    const bool changed = !Alike(shown.cells[rowStart + c], next_[rowStart + c]);
    if (changed) writing += inRun ? 1 : (c == from ? 1 : 1 + kMoveBytes);
    inRun = changed;
  }
  return static_cast<int>(kEraseLine.size()) < writing;
}

FrameRenderer::Step FrameRenderer::Along(const Shown& shown, int row, int from, int to) const {
  if (from == to) return {Way::kStay, 0};
  const int steps = std::abs(to - from);
  Step best{Way::kColumn, CountedBytes(to)};
  const auto consider = [&](Way way, std::size_t bytes) {
    if (bytes < best.bytes) best = {way, bytes};
  };
  if (to > from) {
    consider(Way::kRight, CountedBytes(steps));
    consider(Way::kAgain, RewriteBytes(shown, row, from, to, best.bytes));
  } else {
    consider(Way::kLeft, CountedBytes(steps));
    consider(Way::kBackspaces, static_cast<std::size_t>(steps));
    if (to == 1) {
      consider(Way::kReturn, 1);
    } else if (const std::size_t again = RewriteBytes(shown, row, 1, to, best.bytes);
               again != std::string::npos) {
      consider(Way::kReturnAgain, 1 + again);
    }
  }
  return best;
}

std::size_t FrameRenderer::RewriteBytes(const Shown& shown, int row, int from, int to,
                                        std::size_t limit) const {
  const ScreenPlacement& p = placement_;
  const int r = row - p.top - 1;
  if (shown.attribute < 0 || r < 0 || r >= p.rows || from - p.left - 1 < 0 ||
      to - p.left - 1 > p.columns) {
    return std::string::npos;
  }
  const auto attribute = static_cast<uint8_t>(shown.attribute);
  std::size_t bytes = 0;
  for (int column = from; column < to; ++column) {
    const auto at = static_cast<std::size_t>(r * p.columns + column - p.left - 1);
    const Cell cell = next_[at];
    if (!Alike(shown.cells[at], cell)) return std::string::npos;
    if (blank_[cell.character]) {
      if (LookOf(attribute) != LookOf(cell.attribute)) {
        return std::string::npos;
      }
      ++bytes;
    } else {
      if (cell.attribute != attribute) return std::string::npos;
      bytes += glyphBytes_[cell.character];
    }
    if (bytes > limit) return std::string::npos;
  }
  return bytes;
}

void FrameRenderer::Rewrite(Draft& draft, int row, int from, int to) const {
  const ScreenPlacement& p = placement_;
  const int r = row - p.top - 1;
  for (int column = from; column < to; ++column) {
    const Cell cell = next_[static_cast<std::size_t>(r * p.columns + column - p.left - 1)];
    if (blank_[cell.character]) {
      draft.bytes += ' ';
    } else {
      AddGlyph(draft.bytes, cell.character);
    }
  }
}

FrameRenderer::Route FrameRenderer::RouteTo(const Shown& shown, int row, int column) const {
  if (row == shown.row && column == shown.column) return {false, 0, false, {Way::kStay, 0}, 0};
  const std::size_t absolute =
      3 + (row > 1 ? Digits(row) : 0) + (column > 1 ? 1 + Digits(column) : 0);
  if (shown.row > 0) {
    // From a known place: down by line feeds or CUD, up by CUU, then along the row.
    const int down = row - shown.row;
    const bool feeds = down > 0 && static_cast<std::size_t>(down) <= CountedBytes(down);
    const std::size_t vertical = feeds       ? static_cast<std::size_t>(down)
                                 : down != 0 ? CountedBytes(std::abs(down))
                                             : 0;
    const Step along = Along(shown, row, shown.column, column);
    if (vertical + along.bytes < absolute) {
      return {false, down, feeds, along, vertical + along.bytes};
    }
  }
  return {true, 0, false, {Way::kStay, 0}, absolute};
}

void FrameRenderer::MoveTo(Draft& draft, int row, int column) const {
  const Route route = RouteTo(draft.shown, row, column);
  std::string& out = draft.bytes;
  if (route.absolute) {
    out += "\x1b[";
    if (row > 1) out += std::to_string(row);
    if (column > 1) out += ';' + std::to_string(column);
    out += 'H';
  } else {
    if (route.feeds) {
      out.append(static_cast<std::size_t>(route.down), '\n');
    } else if (route.down != 0) {
      AddCounted(out, std::abs(route.down), route.down > 0 ? 'B' : 'A');
    }
    AddAlong(draft, row, column, route.along);
  }
  draft.shown.row = row;
  draft.shown.column = column;
}

void FrameRenderer::AddAlong(Draft& draft, int row, int to, Step step) const {
  const int from = draft.shown.column;
  std::string& out = draft.bytes;
  switch (step.way) {
    case Way::kStay:
      break;
    case Way::kColumn:
      AddCounted(out, to, 'G');
      break;
    case Way::kRight:
      AddCounted(out, to - from, 'C');
      break;
    case Way::kAgain:
      Rewrite(draft, row, from, to);
      break;
    case Way::kLeft:
      AddCounted(out, from - to, 'D');
      break;
    case Way::kBackspaces:
      out.append(static_cast<std::size_t>(from - to), '\b');
      break;
    case Way::kReturn:
      out += '\r';
      break;
    case Way::kReturnAgain:
      out += '\r';
      Rewrite(draft, row, 1, to);
      break;
  }
}

void FrameRenderer::SetAttribute(Draft& draft, uint8_t attribute) const {
  draft.bytes += AttributeChangeSgr(draft.shown.attribute, attribute, depth_);
  draft.shown.attribute = attribute;
}

int FrameRenderer::ForBlank(const Shown& shown, uint8_t attribute) const {
  const int current = shown.attribute;
  if (current < 0) return attribute;
  if (LookOf(static_cast<uint8_t>(current)) == LookOf(attribute)) return -1;
  if (depth_ == ColourDepth::kMonochrome) return attribute;
  // Only the background shows: change that alone.
  return (current & 0x8F) | (attribute & 0x70);
}

void FrameRenderer::SetBlankLook(Draft& draft, uint8_t attribute) const {
  const int to = ForBlank(draft.shown, attribute);
  if (to >= 0) SetAttribute(draft, static_cast<uint8_t>(to));
}

char FrameRenderer::LineOf(uint8_t character) const {
  return glyphs_ == GlyphSet::kUtf8AsciiLines ? pc::LineAscii(character) : 0;
}

void FrameRenderer::AddGlyph(std::string& out, uint8_t character) const {
  // Byte by byte: a glyph is one to three bytes, too few for a copy to pay.
  const std::array<char, kLongestGlyph>& glyph = glyph_[character];
  out += glyph[0];
  for (std::size_t i = 1; i < glyphBytes_[character]; ++i) out += glyph[i];
}

void FrameRenderer::Draw(Draft& draft, Cell cell) const {
  // A blank shows only its look: any attribute of that look draws it.
  if (blank_[cell.character]) {
    SetBlankLook(draft, cell.attribute);
  } else if (cell.attribute != draft.shown.attribute) {
    SetAttribute(draft, cell.attribute);
  }
  AddGlyph(draft.bytes, cell.character);
  // Past the last column the terminal waits to wrap; where it then stands is not certain.
  if (++draft.shown.column > terminal_.columns) draft.shown.row = draft.shown.column = 0;
}

}  // namespace host
