#pragma once

#include <cstdint>
#include <string>

#include "line_field.h"

namespace txw {

// The library's own addition: a one-line input field of `width` cells from (row, column), in
// fore on back, that takes up to maxLength characters (more than the field shows: it scrolls
// sideways). It starts with `text` (cut to maxLength) and the cursor after its end, in insert
// mode, shown by the underline cursor; overwrite mode shows a block. The keys are FieldKey's;
// a character that does not fit and Backspace at the start sound the error beep. With mouse
// nonzero a left click on the field puts the cursor there and a right click anywhere leaves
// the field as Esc does; other clicks are ignored. Presses made before the call count for
// nothing.
//
// Returns the key code that left the field (13 Enter, 27 Esc, 9 Tab, -15 Shift-Tab, -72 Up,
// -80 Down; 27 for the right click), with `text` holding what is in the field then, however it
// was left. password is kFieldPlain, kFieldStars or kFieldHidden. In the password modes no
// character typed reaches the screen, the routine's own copies are overwritten before it
// returns, and the field's cells are blanked on leaving; otherwise the field stays drawn. The
// cursor is left hidden, underlined. width and maxLength must be at least 1, and the field
// must lie on the screen.
int16_t LineInput(int16_t row, int16_t column, int16_t width, std::string& text, int16_t maxLength,
                  int16_t fore, int16_t back, int16_t password, int16_t mouse);

}  // namespace txw
