#pragma once

namespace pc {

// Where the text cursor is and whether it shows. Rows and columns are 1-based.
struct TextCursor {
  int row = 1;
  int column = 1;
  bool visible = true;
};

}  // namespace pc
