#pragma once

namespace pc {

// How the text cursor is drawn: the PC's usual underline, or a block filling the cell (an
// editor's overwrite mode).
enum class CursorShape { kUnderline, kBlock };

// Where the text cursor is, whether it shows and its shape. Rows and columns are 1-based.
struct TextCursor {
  int row = 1;
  int column = 1;
  bool visible = true;
  CursorShape shape = CursorShape::kUnderline;
};

}  // namespace pc
