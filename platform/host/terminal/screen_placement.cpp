/*
 * Centres the screen on the terminal and maps terminal cells back to it.
 */
#include "platform/host/terminal/screen_placement.h"

#include <algorithm>

namespace host {

ScreenPlacement ScreenPlacement::For(TerminalSize terminal, int screenRows, int screenColumns) {
  ScreenPlacement placement;
  placement.rows = std::clamp(terminal.rows, 0, screenRows);
  placement.columns = std::clamp(terminal.columns, 0, screenColumns);
  // A 30-row terminal and a 25-row screen give top 2, so terminal row 3 is screen row 1.
  placement.top = (terminal.rows - placement.rows) / 2;
  placement.left = (terminal.columns - placement.columns) / 2;
  return placement;
}

int ScreenPlacement::ScreenRow(int terminalRow) const {
  // The max keeps the clamp's bounds in order when no row shows.
  return std::clamp(terminalRow - top, 1, std::max(rows, 1)) + firstRow;
}

int ScreenPlacement::ScreenColumn(int terminalColumn) const {
  return std::clamp(terminalColumn - left, 1, std::max(columns, 1)) + firstColumn;
}

}  // namespace host
