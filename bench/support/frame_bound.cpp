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

// The flags of a style that are on, as their SGR parameters.
std::vector<std::string> Flags(const Style& style) {
  std::vector<std::string> flags;
  if (style.bold) flags.push_back("1");
  if (style.conceal) flags.push_back("8");
  if (style.reverse) flags.push_back("7");
  if (style.underline) flags.push_back("4");
  if (style.blink) flags.push_back("5");
  return flags;
}

// The fewest bytes of an SGR that takes a terminal from one style to another: the colours and
// flags that differ, or a reset and all of the style where a colour or flag must go.
std::size_t ChangeBytes(const Style& from, const Style& to) {
  std::vector<std::string> parts;
  bool reset = false;
  for (const auto& [was, next] :
       {std::pair{from.foreground, to.foreground}, std::pair{from.background, to.background}}) {
    if (next == was) continue;
    if (next.empty()) reset = true;
    parts.push_back(next);
  }
  const std::vector<std::string> wasOn = Flags(from), nextOn = Flags(to);
  for (const std::string& flag : nextOn) {
    if (std::ranges::find(wasOn, flag) == wasOn.end()) parts.push_back(flag);
  }
  for (const std::string& flag : wasOn) {
    if (std::ranges::find(nextOn, flag) == nextOn.end()) reset = true;
  }
  if (reset) {
    parts = Flags(to);
    if (!to.foreground.empty()) parts.push_back(to.foreground);
    if (!to.background.empty()) parts.push_back(to.background);
    parts.push_back("0");
  }
  if (parts.empty()) return 0;
  std::size_t bytes = 3 + parts.size() - 1;  // CSI, m and the separators
  for (const std::string& part : parts) bytes += part.size();
  return bytes;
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

// A cell of the terminal, 1-based; row 0 where the cursor's place is not known.
struct Place {
  int row, column;
};

constexpr std::size_t kUnreachable = 1 << 20;

std::size_t Digits(int n) {
  std::size_t digits = 1;
  for (; n >= 10; n /= 10) ++digits;
  return digits;
}

// A sequence with one count, left out where it is 1.
std::size_t Counted(int n) {
  return 3 + (n > 1 ? Digits(n) : 0);
}

// The fewest bytes of a way along a row between two columns: a count right or left, to the
// column, backspaces, a carriage return, or writing the cells between again (a byte each).
std::size_t AlongFloor(int from, int to) {
  if (from == to) return 0;
  std::size_t bytes = Counted(to);
  if (to > from) return std::min({bytes, Counted(to - from), std::size_t(to - from)});
  bytes = std::min({bytes, Counted(from - to), std::size_t(from - to)});
  return std::min(bytes, 1 + std::size_t(to - 1));
}

// The fewest bytes of a way from one cell to another: addressed, or down (line feeds or a
// count) or up, then along. From past the right edge (a wrap pending) or an unknown place,
// addressed only.
std::size_t MoveFloor(Place from, Place to) {
  const std::size_t absolute =
      3 + (to.row > 1 ? Digits(to.row) : 0) + (to.column > 1 ? 1 + Digits(to.column) : 0);
  if (from.row == 0 || from.column > kColumns) return absolute;
  if (from.row == to.row && from.column == to.column) return 0;
  const int down = to.row - from.row;
  const std::size_t vertical = down > 0   ? std::min(std::size_t(down), Counted(down))
                               : down < 0 ? Counted(-down)
                                          : 0;
  return std::min(absolute, vertical + AlongFloor(from.column, to.column));
}

// The least total cost of giving each row its own column (the Hungarian method; there are at
// least as many columns as rows).
std::size_t CheapestAssignment(const std::vector<std::vector<std::size_t>>& cost) {
  const std::size_t rows = cost.size();
  if (rows == 0) return 0;
  const std::size_t columns = cost[0].size();
  constexpr long long kInfinite = 1LL << 60;
  std::vector<long long> u(rows + 1), v(columns + 1);
  std::vector<std::size_t> owner(columns + 1), way(columns + 1);
  for (std::size_t row = 1; row <= rows; ++row) {
    owner[0] = row;
    std::size_t column = 0;
    std::vector<long long> least(columns + 1, kInfinite);
    std::vector<bool> used(columns + 1, false);
    do {
      used[column] = true;
      const std::size_t r = owner[column];
      long long delta = kInfinite;
      std::size_t next = 0;
      for (std::size_t c = 1; c <= columns; ++c) {
        if (used[c]) continue;
        const long long reduced = static_cast<long long>(cost[r - 1][c - 1]) - u[r] - v[c];
        if (reduced < least[c]) {
          least[c] = reduced;
          way[c] = column;
        }
        if (least[c] < delta) {
          delta = least[c];
          next = c;
        }
      }
      for (std::size_t c = 0; c <= columns; ++c) {
        if (used[c]) {
          u[owner[c]] += delta;
          v[c] -= delta;
        } else {
          least[c] -= delta;
        }
      }
      column = next;
    } while (owner[column] != 0);
    do {
      const std::size_t previous = way[column];
      owner[column] = owner[previous];
      column = previous;
    } while (column != 0);
  }
  std::size_t total = 0;
  for (std::size_t c = 1; c <= columns; ++c) {
    if (owner[c] != 0) total += cost[owner[c] - 1][c - 1];
  }
  return total;
}

// The floor under the cells' part of a frame from `shown` to `next`, the cursor starting at
// `start`; with `clear`, after a clear, which shows the blanks of one look at best: the
// commonest.
std::size_t CellsFloor(const txwtest::TerminalModel& shown, const txwtest::TerminalModel& next,
                       bool clear, Place start) {
  std::size_t bytes = 0;
  // The styles the changed cells are drawn in, by what they show.
  std::map<std::string, Style> looks;
  std::string cleared;
  if (clear) {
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
    return clear ? now != cleared : now != Shows(shown.At(row, column));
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
  // Blanks need no colours of their own where a glyph's style shows them alike.
  std::erase_if(looks, [&](const auto& look) {
    return look.first.starts_with("blank ") && std::ranges::any_of(looks, [&](const auto& other) {
             return !other.first.starts_with("blank ") &&
                    "blank " + other.second.BlankLook() == look.first;
           });
  });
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
  // Each segment is reached from where the cursor starts or from the end of another segment,
  // each of them the way to one segment at most: the cheapest such assignment.
  std::vector<Place> ends;
  for (const Segment& segment : segments) ends.push_back({segment.row, segment.last + 1});
  ends.push_back(start);
  std::vector<std::vector<std::size_t>> cost(segments.size(),
                                             std::vector<std::size_t>(ends.size()));
  for (std::size_t to = 0; to < segments.size(); ++to) {
    for (std::size_t from = 0; from < ends.size(); ++from) {
      cost[to][from] =
          from == to ? kUnreachable : MoveFloor(ends[from], {segments[to].row, segments[to].first});
    }
  }
  bytes += CheapestAssignment(cost);
  return bytes;
}

}  // namespace

std::size_t FrameFloor(std::string_view before, std::string_view frame) {
  txwtest::TerminalModel shown(kRows, kColumns);
  shown.Apply(before);
  txwtest::TerminalModel next = shown;
  next.Apply(frame);
  // On a terminal whose contents are not known, a clear first; otherwise the cheaper of a
  // clear or not.
  if (before.empty()) return ModeBytes(frame) + CellsFloor(shown, next, true, {0, 0});
  const Place cursor{shown.cursorRow(), shown.cursorColumn()};
  return ModeBytes(frame) +
         std::min(CellsFloor(shown, next, false, cursor), CellsFloor(shown, next, true, cursor));
}

}  // namespace bench
