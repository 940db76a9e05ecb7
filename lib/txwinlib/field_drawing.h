#pragma once

#include <cstdint>

#include "dialog_input.h"
#include "line_field.h"

namespace txw {

// The library's own addition: a line field on the screen, the part that LineInput and InputBox
// share.

// Where a line field stands on the screen and how it takes and shows its text.
struct FieldPlace {
  int16_t row = 1, column = 1, width = 1;
  int16_t maxLength = 1;
  int16_t fore = 0, back = 7;
  int16_t password = kFieldPlain;

  bool Holds(int16_t atRow, int16_t atColumn) const {
    return atRow == row && atColumn >= column && atColumn < column + width;
  }
};

// Writes the field's cells in its colours and puts the visible cursor on its cell, an
// underline in insert mode and a block in overwrite mode.
void DrawField(const LineField& field, const FieldPlace& place);

// Blanks the field's cells in its colours and hides the cursor, underlined again.
void BlankField(const FieldPlace& place);

// Takes one pass's input into the field: a left click on it moves the cursor there, a key goes
// to FieldKey. A refused key sounds the error beep; the field is drawn again when it changed.
// Returns what happened (kNone when there was neither).
FieldChange TakeFieldInput(LineField& field, const FieldPlace& place, const DialogInput& input);

}  // namespace txw
