/*
 * Draws a line field on the console and feeds it one pass of dialog input. TakeFieldInput lets the
 * field's own functions change the LineField, then calls DrawField, whose last steps put the
 * cursor back, since writing the cells hides it.
 */
#include "lib/txwinlib/field_drawing.h"

#include <string>

#include "lib/txwinlib/error_beep.h"
#include "lib/txwinlib/write_hidden.h"
#include "platform/services/console.h"

namespace txw {

void DrawField(const LineField& field, const FieldPlace& place) {
  pc::Console& console = svc::Console();
  console.SetColours(place.fore, place.back);
  WriteHidden(place.row, place.column, FieldCells(field, place.width, place.password));
  console.Locate(place.row, place.column + FieldCursorCell(field, place.password));
  console.SetCursorShape(field.insert ? pc::CursorShape::kUnderline : pc::CursorShape::kBlock);
  console.SetCursorVisible(true);
}

void BlankField(const FieldPlace& place) {
  pc::Console& console = svc::Console();
  console.SetColours(place.fore, place.back);
  WriteHidden(place.row, place.column, std::string(static_cast<std::size_t>(place.width), ' '));
  console.SetCursorShape(pc::CursorShape::kUnderline);
}

FieldChange TakeFieldInput(LineField& field, const FieldPlace& place, const DialogInput& input) {
  FieldChange change = FieldChange::kNone;
  // A left press outside the field is not used up here: a key from the same pass is still taken.
  // Inside, the column becomes a cell of the field, so column 12 in a field from column 10 is cell
  // 2.
  if (input.leftPresses > 0 && place.Holds(input.row, input.column)) {
    change = FieldClick(field, static_cast<int16_t>(input.column - place.column), place.password);
  } else if (!input.key.empty()) {
    change = FieldKey(field, input.keyCode, place.width, place.maxLength, place.password);
  }
  if (change == FieldChange::kRefused) ErrorBeep();
  if (change == FieldChange::kMoved || change == FieldChange::kEdited) DrawField(field, place);
  return change;
}

}  // namespace txw
