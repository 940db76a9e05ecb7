#pragma once

#include <cstdint>
#include <string_view>

#include "../video/video.h"
#include "text_cursor.h"

namespace pc {

// The text console: current colours, the cursor, and writing at the cursor into video memory.
// Every byte written is a glyph of code page 437; none is a control code.
class Console {
 public:
  explicit Console(Video& video) : video_(video) {}

  // Foreground 0 to 31 (16 to 31 blink) and background 0 to 7; other bits are ignored.
  void SetColours(int fore, int back);
  int Fore() const { return fore_; }
  int Back() const { return back_; }
  // The attribute byte of the current colours.
  uint8_t Attribute() const;

  // Moves the cursor; a row or column off the screen is clamped to it.
  void Locate(int row, int column);
  void SetCursorVisible(bool visible) { cursor_.visible = visible; }
  void SetCursorShape(CursorShape shape) { cursor_.shape = shape; }
  const TextCursor& Cursor() const { return cursor_; }

  // Fills the screen with blanks in the current colours and homes the cursor.
  void Clear();
  // Writes at the cursor in the current colours; the cursor follows the text. A text that passes
  // the last column goes on at the start of the next row; nothing is written past the last row.
  void Write(std::string_view text);

 private:
  Video& video_;
  int fore_ = 7;
  int back_ = 0;
  TextCursor cursor_;
};

}  // namespace pc
