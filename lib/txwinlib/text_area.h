#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace txw {

// The library's own addition: the editing rules of a text of several lines, without a
// machine. EditBox carries them out on the screen.

// A tab shows as blanks up to the next multiple of kTabStop cells.
inline constexpr int kTabStop = 8;

// A text being edited and where its cursor and view stand. Positions are 0-based: `line` is
// an index into `lines`, `column` a character of that line from 0 to its length (after the
// last character); `top` is the first line in view and `left` the first cell, counted with
// tabs expanded.
struct TextArea {
  std::vector<std::string> lines{std::string()};  // code page 437; never empty
  int line = 0, column = 0;
  int top = 0, left = 0;
  bool insert = true;        // Ins toggles it; false overwrites the character at the cursor
  bool literalNext = false;  // Ctrl-V was pressed: the next key is typed as it is
};

// The area at the start: the lines given (one empty line for none), the cursor and the view
// at the start of the first line, insert mode.
TextArea StartArea(std::vector<std::string> lines);

// What a key or a click did to an area.
enum class AreaChange {
  kNone,     // nothing changed
  kMoved,    // the cursor, the view or the mode changed
  kEdited,   // the text changed
  kRefused,  // Backspace at the text's start, Del at its end: worth a beep
  kLeave,    // Tab, Shift-Tab or Esc: the key is the caller's
};

// One key, by its key code (the character, or minus the scan code of an extended key), on an
// area of `width` cells by `height` rows:
// - a character 32 to 255 (but 127) is inserted at the cursor, or in overwrite mode replaces
//   the one there; after Ctrl-V (22) any character 1 to 255 is typed so, a tab among them;
// - Enter splits the line at the cursor and puts the cursor at the start of the new line;
// - Backspace deletes the character before the cursor and at a line's start joins the line
//   to the one above; Del deletes the one at the cursor and at a line's end joins the next;
// - Left and Right move one character, across line ends; Up and Down one line, onto the
//   character on the cursor's cell (its end when the line is shorter); PgUp and PgDn height - 1
//   lines; Home and End to the line's ends; Ctrl-Home and Ctrl-End to the text's;
// - Ins switches between insert and overwrite.
// Afterwards the view is scrolled as little as keeps the cursor's cell in view.
AreaChange AreaKey(TextArea& area, int16_t key, int16_t width, int16_t height);

// A click on the view's row `row` and cell `cell` (0, 0 = its top-left): the cursor goes to
// that line (the last one when the row is past it) onto the character on that cell, or after
// the line's end when the cell is past it.
AreaChange AreaClick(TextArea& area, int row, int cell);

// The cell on which character `index` of `line` starts, tabs expanded (the cell after the
// line for its length).
int CellOf(std::string_view line, int index);

// The `width` cells of the view's row `row` (0 = the top one): the line's characters from
// cell `left`, tabs as blanks, padded with blanks; all blanks past the last line.
std::string AreaRow(const TextArea& area, int row, int width);

// The cursor's row and cell in the view (0-based).
int AreaCursorRow(const TextArea& area);
int AreaCursorCell(const TextArea& area);

}  // namespace txw
