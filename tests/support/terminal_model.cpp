/*
 * Replays terminal output on a grid of cells and counts what it does not expect as faults. Apply
 * cuts the bytes into escape sequences, control bytes and glyphs, and hands them to Sequence,
 * Control and Write, which share the cursor, the current style and the fault count. The cursor is
 * not clamped to the grid, so the code that writes or erases at it checks the bounds first.
 */
#include "tests/support/terminal_model.h"

#include <algorithm>
#include <charconv>

namespace txwtest {

namespace {

// The numbers of an SGR parameter list; an empty list or item counts as 0.
std::vector<int> Numbers(std::string_view parameters) {
  // The result holds at least one number, so callers may read the first without a check: "" gives
  // 0, and "1;" gives 1 and 0.
  std::vector<int> numbers;
  std::size_t from = 0;
  for (;;) {
    const std::size_t end = parameters.find(';', from);
    const std::string_view item = parameters.substr(from, end - from);
    int value = 0;
    // A failed parse, of no digits or of a number too large for int, leaves value at 0.
    std::from_chars(item.data(), item.data() + item.size(), value);
    numbers.push_back(value);
    if (end == std::string_view::npos) return numbers;
    from = end + 1;
  }
}

}  // namespace

// Bold with foreground 31 gives "\x1b[0;1;31m"; the leading 0 makes the result independent of the
// style before it.
std::string TerminalModel::Style::Sgr() const {
  std::string sgr = "\x1b[0";
  if (bold) sgr += ";1";
  if (!foreground.empty()) sgr += ';' + foreground;
  if (!background.empty()) sgr += ';' + background;
  if (conceal) sgr += ";8";
  if (reverse) sgr += ";7";
  if (underline) sgr += ";4";
  if (blink) sgr += ";5";
  return sgr + 'm';
}

std::string TerminalModel::Style::BlankLook() const {
  // Reverse fills the cell with the foreground, so the background drops out: foreground 31 on
  // background 44 looks like "44", or "reverse 31" when reversed. Blink and conceal do not count.
  std::string look = reverse ? "reverse " + foreground + (bold ? " bold" : "") : background;
  if (underline) look += " underline " + foreground + (bold ? " bold" : "");
  return look;
}

TerminalModel::Style TerminalModel::StyleOf(std::string_view sgr) {
  Style style;
  // The shortest match, "\x1b[m", has empty parameters and so is a reset. Text of another form
  // gives the default style.
  if (sgr.size() >= 3 && sgr.substr(0, 2) == "\x1b[" && sgr.back() == 'm') {
    ApplySgr(sgr.substr(2, sgr.size() - 3), style);
  }
  return style;
}

bool TerminalModel::ApplySgr(std::string_view parameters, Style& style) {
  // Parameters take effect from left to right, and an unknown one stops the loop but keeps those
  // before it: "1;99" sets bold, then returns false.
  const std::vector<int> numbers = Numbers(parameters);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const int n = numbers[i];
    if (n == 0) {
      style = Style{};
    } else if (n == 1) {
      style.bold = true;
    } else if (n == 4) {
      style.underline = true;
    } else if (n == 5) {
      style.blink = true;
    } else if (n == 7) {
      style.reverse = true;
    } else if (n == 8) {
      style.conceal = true;
    } else if ((n >= 30 && n <= 37) || (n >= 90 && n <= 97)) {
      style.foreground = std::to_string(n);
    } else if (n >= 40 && n <= 47) {
      style.background = std::to_string(n);
    } else if ((n == 38 || n == 48) && i + 2 < numbers.size() && numbers[i + 1] == 5 &&
               numbers[i + 2] >= 0 && numbers[i + 2] <= 255) {
      (n == 38 ? style.foreground : style.background) =
          std::to_string(n) + ";5;" + std::to_string(numbers[i + 2]);
      // Skips the two numbers used here; the loop's own step passes the 38 or 48. For
      // "38;5;196;1", i goes from 0 to 2, then to 3, the bold.
      i += 2;
    } else if ((n == 38 || n == 48) && i + 4 < numbers.size() && numbers[i + 1] == 2) {
      std::string colour = std::to_string(n) + ";2";
      for (std::size_t k = i + 2; k <= i + 4; ++k) colour += ';' + std::to_string(numbers[k]);
      (n == 38 ? style.foreground : style.background) = colour;
      i += 4;
    } else {
      return false;
    }
  }
  return true;
}

TerminalModel::TerminalModel(int rows, int columns)
    : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows * columns)) {}

const TerminalModel::Cell& TerminalModel::At(int row, int column) const {
  return cells_.at(static_cast<std::size_t>((row - 1) * columns_ + (column - 1)));
}

// Both columns are 1-based and included. The cells are indexed unchecked, so callers must pass a
// range on the grid.
void TerminalModel::Erase(int row, int fromColumn, int toColumn) {
  Style erased;
  erased.background = style_.background;
  for (int c = fromColumn; c <= toColumn; ++c) {
    cells_[static_cast<std::size_t>((row - 1) * columns_ + (c - 1))] =
        Cell{" ", erased, erased.Sgr()};
  }
}

// A sequence or glyph must be whole within one call, since no partial bytes are kept for the next.
void TerminalModel::Apply(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte == 0x1b) {
      // Taken out before the call, so that any sequence, a repeat included, ends the glyph's claim
      // to be repeated.
      const std::string glyph = std::move(lastGlyph_);
      lastGlyph_.clear();
      i += Sequence(bytes.substr(i), glyph);
      continue;
    }
    lastGlyph_.clear();
    if (byte < 0x20 || byte == 0x7f) {
      Control(byte);
      ++i;
      continue;
    }
    // The lead byte alone gives the length: 0xE2 starts a glyph of three bytes.
    std::size_t length = 1;
    if (byte >= 0xF0) {
      length = 4;
    } else if (byte >= 0xE0) {
      length = 3;
    } else if (byte >= 0xC0) {
      length = 2;
    }
    Write(std::string(bytes.substr(i, length)));
    lastGlyph_ = bytes.substr(i, length);
    i += length;
  }
}

void TerminalModel::Write(const std::string& glyph) {
  if (row_ < 1 || row_ > rows_ || column_ < 1 || column_ > columns_) {
    ++faults_;
  } else {
    cells_[static_cast<std::size_t>((row_ - 1) * columns_ + (column_ - 1))] =
        Cell{glyph, style_, style_.Sgr()};
  }
  // Each glyph counts as one column, even one that faults. After the last column of 10 the cursor
  // stands at 11, the pending wrap, and only a further write faults.
  ++column_;
  ++glyphsWritten_;
}

void TerminalModel::Control(unsigned char byte) {
  if (byte == '\r') {
    column_ = 1;
  } else if (byte == '\n') {
    // A line feed scrolls on the last row; one pending a wrap goes on from the last column on
    // some terminals and from past it on others.
    if (row_ >= rows_ || column_ > columns_) ++faults_;
    ++row_;
  } else if (byte == '\b') {
    if (column_ <= 1 || column_ > columns_) ++faults_;
    --column_;
  } else {
    ++faults_;
  }
}

bool TerminalModel::Move(int row, int column) {
  // Terminals stop a move at an edge; from a pending wrap, where a move starts varies.
  const bool inside = row >= 1 && row <= rows_ && column >= 1 && column <= columns_ &&
                      column_ >= 1 && column_ <= columns_;
  // The cursor goes there even when that is off the grid, so the start column has to be tested
  // before this.
  row_ = row;
  column_ = column;
  return inside;
}

std::size_t TerminalModel::Sequence(std::string_view bytes, const std::string& lastGlyph) {
  if (bytes.size() < 3 || bytes[1] != '[') {
    ++faults_;
    // Skips only the escape byte; what follows is read as ordinary input.
    return 1;
  }
  std::size_t end = 2;
  while (end < bytes.size() && !(bytes[end] >= 0x40 && bytes[end] <= 0x7e)) ++end;
  if (end == bytes.size()) {
    ++faults_;
    return bytes.size();
  }
  const std::string_view parameters = bytes.substr(2, end - 2);
  const char final = bytes[end];
  const std::size_t length = end + 1;
  if (final == 'm') {
    if (!ApplySgr(parameters, style_)) ++faults_;
  } else if (final == 'H') {
    const std::vector<int> numbers = Numbers(parameters);
    // A missing or zero number means 1, so "\x1b[5H" goes to row 5, column 1. A position off the
    // grid faults only when something is then done there.
    row_ = numbers[0] > 0 ? numbers[0] : 1;
    column_ = numbers.size() > 1 && numbers[1] > 0 ? numbers[1] : 1;
  } else if (final == 'A' || final == 'B' || final == 'C' || final == 'D' || final == 'G') {
    const int n = std::max(Numbers(parameters)[0], 1);
    bool inside = false;
    if (final == 'A') inside = Move(row_ - n, column_);
    if (final == 'B') inside = Move(row_ + n, column_);
    if (final == 'C') inside = Move(row_, column_ + n);
    if (final == 'D') inside = Move(row_, column_ - n);
    if (final == 'G') {
      inside = n <= columns_;  // to a column of the row, from wherever the cursor is
      column_ = n;
    }
    if (!inside) ++faults_;
  } else if (final == 'J' && parameters == "2") {
    for (int r = 1; r <= rows_; ++r) Erase(r, 1, columns_);
    ++clears_;
  } else if (final == 'K' && (parameters.empty() || parameters == "0")) {
    if (row_ >= 1 && row_ <= rows_ && column_ >= 1 && column_ <= columns_) {
      Erase(row_, column_, columns_);
    } else {
      ++faults_;
    }
  } else if (final == 'b') {
    // REP: only right after a glyph, whose repeats must stay on the row.
    const int n = std::max(Numbers(parameters)[0], 1);
    // column_ + n - 1 is the last column the repeat fills. From column 8 of 10, three repeats end
    // at 10 and fit; from 9 they would end at 11, so nothing is written.
    if (lastGlyph.empty() || column_ < 1 || column_ + n - 1 > columns_) {
      ++faults_;
    } else {
      for (int k = 0; k < n; ++k) Write(lastGlyph);
    }
  } else if (final == 'X') {
    // ECH: from the cursor, which stays, up to the right edge.
    const int n = std::max(Numbers(parameters)[0], 1);
    if (row_ >= 1 && row_ <= rows_ && column_ >= 1 && column_ <= columns_) {
      Erase(row_, column_, std::min(column_ + n - 1, columns_));
    } else {
      ++faults_;
    }
  } else if ((final == 'h' || final == 'l') && parameters == "?25") {
    cursorVisible_ = final == 'h';
  } else if ((final == 'h' || final == 'l') && parameters == "?2026") {
    synchronized_ = final == 'h';
  } else {
    ++faults_;
  }
  // The full length is returned after a fault too, so an unknown sequence does not spill onto the
  // screen as text.
  return length;
}

}  // namespace txwtest
