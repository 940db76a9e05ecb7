/*
 * Runs a single input field on its own until an exit key or a right click ends it. The text is
 * edited in a LineField and handed back on every way out, so even Esc returns the edits, cut to
 * maxLength.
 */
#include "lib/txwinlib/line_input.h"

#include "lib/txwinlib/field_drawing.h"
#include "platform/services/console.h"
#include "platform/services/key.h"
#include "platform/toolkit/pointer_ops.h"

namespace txw {

int16_t LineInput(int16_t row, int16_t column, int16_t width, std::string& text, int16_t maxLength,
                  int16_t fore, int16_t back, int16_t password, int16_t mouse) {
  const FieldPlace place{row, column, width, maxLength, fore, back, password};
  LineField field = StartField(text, width, maxLength);
  if (mouse != 0) tk::PointerHide();
  DrawField(field, place);
  DiscardPresses();

  // Zero can stand for "still editing" because no exit key has that code.
  int16_t exitKey = 0;
  while (exitKey == 0) {
    const DialogInput input = PollInput(mouse, kDialogPoll);
    // Tested first, so that a key in the same input is not applied to the field.
    if (input.rightPresses > 0) {
      exitKey = svc::keys::kEsc.Code();
    } else if (TakeFieldInput(field, place, input) == FieldChange::kLeave) {
      exitKey = input.keyCode;
    }
  }

  if (password == kFieldPlain) {
    DrawField(field, place);
    svc::Console().SetCursorShape(pc::CursorShape::kUnderline);
  } else {
    BlankField(place);
  }
  svc::Console().SetCursorVisible(false);
  // The caller's text takes the field's buffer; the one it gave is wiped with the field.
  text.swap(field.text);
  WipeText(field.text);
  return exitKey;
}

}  // namespace txw
