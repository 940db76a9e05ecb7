#include "bench/support/frame_bound.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/terminal_model.h"

namespace bench {

namespace {

constexpr int kRows = 25;
constexpr int kColumns = 80;

using Cell = txwtest::TerminalModel::Cell;

bool Blank(const Cell& cell) {
  return cell.glyph == " ";
}

// What the cell shows: a blank only its look.
std::string Shows(const Cell& cell) {
  return Blank(cell) ? "blank " + cell.style.BlankLook() : cell.glyph + ' ' + cell.sgr;
}

using Style = txwtest::TerminalModel::Style;

// The parts of an SGR that a style sets: its colours and each flag on.
std::vector<std::string> Parts(const Style& style) {
  std::vector<std::string> parts;
  if (!style.foreground.empty()) parts.push_back(style.foreground);
  if (!style.background.empty()) parts.push_back(style.background);
  if (style.bold) parts.push_back("1");
  if (style.conceal) parts.push_back("8");
  if (style.reverse) parts.push_back("7");
  if (style.underline) parts.push_back("4");
  if (style.blink) parts.push_back("5");
  return parts;
}

// The fewest bytes of an SGR that takes a terminal from one style to another: the parts that
// differ, or a reset and all the parts where one must be turned off.
std::size_t ChangeBytes(const Style& from, const Style& to) {
  const std::vector<std::string> was = Parts(from), next = Parts(to);
  std::size_t changed = 0, count = 0;
  bool off = false;
  for (const std::string& part : next) {
    if (std::ranges::find(was, part) == was.end()) {
      changed += part.size();
      ++count;
    }
  }
  // A colour set to another colour replaces it; a flag or colour gone needs a reset.
  const auto kind = [](const std::string& part) {
    return part.size() > 1 ? part.substr(0, 1) : part;
  };
  for (const std::string& part : was) {
    if (std::ranges::find(next, part) != next.end()) continue;
    const bool replaced = std::ranges::any_of(next, [&](const std::string& p) {
      return p.size() > 1 && part.size() > 1 && kind(p) == kind(part);
    });
    if (!replaced) off = true;
  }
  if (off) {
    std::size_t all = 1;  // "0"
    for (const std::string& part : next) all += 1 + part.size();
    return 3 + all;
  }
  return count == 0 ? 0 : 3 + changed + count - 1;
}

// The bytes of the mode sequences (CSI ? ... h or l) in the text.
std::size_t ModeBytes(std::string_view text) {
  std::size_t bytes = 0;
  for (std::size_t at = text.find("\x1b[?"); at != std::string_view::npos;
       at = text.find("\x1b[?", at + 1)) {
    std::size_t end = at + 3;
    while (end < text.size() && (text[end] < 0x40 || text[end] > 0x7e)) ++end;
    if (end < text.size() && (text[end] == 'h' || text[end] == 'l')) bytes += end + 1 - at;
  }
  return bytes;
}

}  // namespace

std::size_t FrameFloor(std::string_view before, std::string_view frame) {
  txwtest::TerminalModel shown(kRows, kColumns);
  shown.Apply(before);
  txwtest::TerminalModel next = shown;
  next.Apply(frame);
  std::size_t bytes = ModeBytes(frame);
  // The styles the changed cells are drawn in, by what they show.
  std::map<std::string, Style> looks;
  // On a terminal whose contents are not known, a clear shows the blanks of one look at best:
  // the commonest.
  std::string cleared;
  if (before.empty()) {
    std::map<std::string, int> blanks;
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        if (Blank(next.At(row, column))) ++blanks[Shows(next.At(row, column))];
      }
    }
    if (!blanks.empty()) {
      cleared = std::ranges::max_element(blanks, {}, [](const auto& b) { return b.second; })->first;
    }
    bytes += 4;
  }
  const auto changed = [&](int row, int column) {
    const std::string now = Shows(next.At(row, column));
    return before.empty() ? now != cleared : now != Shows(shown.At(row, column));
  };
  // The changed cells' segments of each row, as first and last column.
  struct Segment {
    int row, first, last;
  };
  std::vector<Segment> segments;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns;) {
      if (!changed(row, column)) {
        ++column;
        continue;
      }
      if (segments.empty() || segments.back().row != row || segments.back().last != column - 1) {
        segments.push_back({row, column, column});
      }
      const Cell& cell = next.At(row, column);
      int count = 1;
      while (column + count <= kColumns && changed(row, column + count) &&
             Shows(next.At(row, column + count)) == Shows(cell)) {
        ++count;
      }
      segments.back().last = column + count - 1;
      const std::size_t glyph = Blank(cell) ? 1 : cell.glyph.size();
      const std::size_t written = glyph * static_cast<std::size_t>(count);
      bytes += Blank(cell) ? std::min<std::size_t>(written, 3)
                           : std::min<std::size_t>(written, glyph + 3);
      Style style = cell.style;
      if (Blank(cell) && !style.reverse && !style.underline) style = {{}, style.background};
      looks.emplace(Blank(cell) ? Shows(cell) : cell.sgr, style);
      column += count;
    }
  }
  // Each look but one is set from another: at least the shortest change from any of them.
  std::size_t colouring = 0, dearest = 0;
  for (const auto& [name, style] : looks) {
    std::size_t cheapest = std::string::npos;
    for (const auto& [other, from] : looks) {
      if (other != name) cheapest = std::min(cheapest, ChangeBytes(from, style));
    }
    if (cheapest == std::string::npos) cheapest = 0;
    colouring += cheapest;
    dearest = std::max(dearest, cheapest);
  }
  bytes += colouring - dearest;
  // Each segment but one is reached from the end of another: in one byte only by a line feed
  // to the cell below the cursor, a carriage return to the first column or a backspace to the
  // cell before it, and in two at least otherwise.
  std::size_t moves = 0, fewest = 2;
  for (const Segment& to : segments) {
    std::size_t move = 2;
    for (const Segment& from : segments) {
      if (&from == &to) continue;
      const int row = from.row, column = from.last + 1;
      if ((to.row == row + 1 && to.first == column) || (to.row == row && to.first == 1) ||
          (to.row == row && to.first == column - 1)) {
        move = 1;
      }
    }
    moves += move;
    fewest = std::min(fewest, move);
  }
  if (!segments.empty()) bytes += moves - fewest;
  return bytes;
}

}  // namespace bench
