#pragma once

namespace host {

// The size of a terminal in character cells.
struct TerminalSize {
  int rows = 25;
  int columns = 80;
  friend bool operator==(const TerminalSize&, const TerminalSize&) = default;
};

// Where the emulated screen sits on the terminal: centred on a larger terminal; on a smaller
// one, the part from firstRow and firstColumn on shows (the rest is clipped).
struct ScreenPlacement {
  int top = 0;          // terminal rows above the screen's first row that shows
  int left = 0;         // terminal columns left of the screen's first column that shows
  int rows = 0;         // screen rows that show
  int columns = 0;      // screen columns that show
  int firstRow = 0;     // screen rows above the ones that show
  int firstColumn = 0;  // screen columns left of the ones that show

  static ScreenPlacement For(TerminalSize terminal, int screenRows, int screenColumns);

  // The screen cell (row, column, 1-based) under a terminal cell (1-based); a terminal cell
  // outside the screen gives the nearest screen cell.
  int ScreenRow(int terminalRow) const;
  int ScreenColumn(int terminalColumn) const;

  friend bool operator==(const ScreenPlacement&, const ScreenPlacement&) = default;
};

}  // namespace host
