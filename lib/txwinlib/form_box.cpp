/*
 * Runs a modal form of line fields and answer buttons. One number holds the focus, first the
 * fields and then the buttons, and NextFormPlace and Round work out where a key takes it.
 * FormRowBox draws everything once, then loops: each pass reads input, turns it into an answer or
 * a next focus, and redraws only what that changes. Its places and fields run parallel to the
 * items, whose texts change only after the loop. FormBox is the same box with two fixed labels and
 * its answer turned into 1 or 0.
 */
#include "lib/txwinlib/form_box.h"

#include <algorithm>
#include <optional>

#include "lib/txwinlib/answer_button_row.h"
#include "lib/txwinlib/field_drawing.h"
#include "lib/txwinlib/line_field.h"
#include "lib/txwinlib/list_window.h"
#include "lib/txwinlib/message_window.h"
#include "lib/txwinlib/write_hidden.h"
#include "platform/services/console.h"
#include "platform/services/key.h"
#include "platform/toolkit/pointer_ops.h"

namespace txw {

namespace {

// Places from n on are buttons and always count as open to the focus, which is what lets Round end
// when every field is read-only.
bool Editable(const std::vector<FormItem>& items, int place) {
  const int n = static_cast<int>(items.size());
  return place >= n || !items[static_cast<std::size_t>(place)].readOnly;
}

// The next place round the form of `buttons` buttons in `step` (+1 or -1), passing read-only
// fields by.
int16_t Round(int16_t focus, int step, const std::vector<FormItem>& items, int buttons) {
  const int places = static_cast<int>(items.size()) + buttons;
  int place = focus;
  do {
    // Adding places keeps the sum from going negative: with 2 fields and 2 buttons, a step of -1
    // from 0 gives (0 - 1 + 4) % 4 = 3, the last button.
    place = (place + step + places) % places;
  } while (!Editable(items, place));
  return static_cast<int16_t>(place);
}

std::size_t At(int16_t index) {
  return static_cast<std::size_t>(index);
}

// NextFormFocus for a form of `buttons` buttons, Left and Right going round them.
int16_t NextFormPlace(int16_t focus, int16_t keyCode, const std::vector<FormItem>& items,
                      int buttons) {
  const auto n = static_cast<int16_t>(items.size());
  const bool onField = focus < n;
  switch (keyCode) {
    case svc::keys::kTab.Code():
      return Round(focus, 1, items, buttons);
    case svc::keys::kShiftTab.Code():
      return Round(focus, -1, items, buttons);
    case svc::keys::kDown.Code():
      return onField ? Round(focus, 1, items, buttons) : focus;
    case svc::keys::kUp.Code():
      return onField ? Round(focus, -1, items, buttons) : focus;
    case svc::keys::kLeft.Code():
    case svc::keys::kRight.Code():
      if (onField) return focus;
      // NextRowFocus counts from the first button, so n is taken off and put back: with 3 fields,
      // place 4 goes in as button 1, and an answer of 0 becomes place 3.
      return static_cast<int16_t>(n + NextRowFocus(focus - n, keyCode, buttons, false));
    default:
      return focus;
  }
}

}  // namespace

int16_t NextFormFocus(int16_t focus, int16_t keyCode, const std::vector<FormItem>& items) {
  return NextFormPlace(focus, keyCode, items, 2);
}

int16_t FormBox(int16_t left, int16_t top, int16_t right, int16_t bottom,
                std::vector<std::string>& lines, int16_t count, int16_t justify, int16_t& fore,
                int16_t& back, int16_t& frame, int16_t& shadow, int16_t& effect, std::string& title,
                std::vector<FormItem>& items, int16_t mouse, int16_t btnStyle, int16_t btnLook,
                int16_t& exitKey) {
  const AnswerButtons pair = MakeAnswerButtons(0, 0);
  const std::vector<std::string> labels{std::string(pair[0].label), std::string(pair[1].label)};
  int16_t current = 0;
  const int16_t answer =
      FormRowBox(left, top, right, bottom, lines, count, justify, fore, back, frame, shadow, effect,
                 title, items, mouse, btnStyle, btnLook, labels, 0, 1, current, exitKey);
  // The row answers with a button index, 0 for the first label, while this function promises 1 for
  // OK. Button 1, Esc and a right click all arrive as 1 and become 0.
  return answer == 0 ? 1 : 0;
}

int16_t FormRowBox(int16_t left, int16_t top, int16_t right, int16_t bottom,
                   std::vector<std::string>& lines, int16_t count, int16_t justify, int16_t& fore,
                   int16_t& back, int16_t& frame, int16_t& shadow, int16_t& effect,
                   std::string& title, std::vector<FormItem>& items, int16_t mouse,
                   int16_t btnStyle, int16_t btnLook, const std::vector<std::string>& labels,
                   int16_t fieldEnter, int16_t cancel, int16_t& current, int16_t& exitKey) {
  if (mouse != 0) tk::PointerHide();
  OpenMessageWindow(left, top, right, bottom, lines, count, justify, fore, back, frame, shadow,
                    effect, title);
  const auto n = static_cast<int16_t>(items.size());
  std::vector<FieldPlace> places;
  std::vector<LineField> fields;
  for (const FormItem& item : items) {
    // Editable fields in reverse colours, so that their extent shows on the window.
    places.push_back(FieldPlace{item.fieldRow, item.fieldColumn, item.fieldWidth, item.maxLength,
                                item.readOnly ? fore : back,
                                item.readOnly ? back : static_cast<int16_t>(fore % 8),
                                item.password});
    // The field edits its own text; the item keeps its first text until the loop is over.
    fields.push_back(StartField(item.text, item.fieldWidth, item.maxLength));
    svc::Console().SetColours(fore, back);
    WriteHidden(item.labelRow, item.labelColumn, item.label);
  }
  // Each DrawField leaves the cursor visible in the field just drawn, so the cursor has to be
  // settled again below, once the first focus is known.
  for (int16_t i = 0; i < n; ++i) DrawField(fields[At(i)], places[At(i)]);
  const AnswerButtonRow buttons =
      MakeAnswerButtonRow(static_cast<int16_t>(left + 2), static_cast<int16_t>(bottom - 3), labels);
  // Round divides by the number of places and needs one that is not read-only, so at least one
  // button place is counted even for an empty row.
  const int shown = std::max(buttons.count, 1);
  // Negative while a field has the focus, and so the index of no button: with 3 fields, focus 1
  // gives -2.
  const auto buttonOf = [&](int16_t focus) { return focus - n; };

  // The first editable field, or the first button.
  int16_t focus = Round(static_cast<int16_t>(n + shown - 1), 1, items, shown);
  current = focus < n ? focus : 0;
  DrawAnswerButtonRow(buttons, buttonOf(focus), fore, back, btnStyle, btnLook);
  if (focus < n) {
    DrawField(fields[At(focus)], places[At(focus)]);
  } else {
    svc::Console().SetCursorVisible(false);
  }
  DiscardPresses();

  std::optional<int16_t> answer;
  exitKey = 0;
  while (!answer) {
    const DialogInput input = PollInput(mouse, kDialogPoll);
    int16_t next = focus;
    bool fieldMoved = false;
    // One pass acts on one kind of input: a right press goes before a left one, and either goes
    // before a key.
    if (input.rightPresses > 0) {
      answer = cancel;
    } else if (input.leftPresses > 0) {
      if (const std::optional<int> hit = buttons.At(input.row, input.column)) {
        PressAnswerButton(buttons.buttons[At(static_cast<int16_t>(*hit))], fore, back, btnStyle,
                          btnLook);
        answer = static_cast<int16_t>(*hit);
      }
      // Skipped when a button was hit. A press on a read-only field, or on no field at all, leaves
      // the focus where it is.
      for (int16_t i = 0; i < n && !answer; ++i) {
        if (items[At(i)].readOnly || !places[At(i)].Holds(input.row, input.column)) continue;
        next = i;
        // FieldClick changes the field but draws nothing. The flag has the field drawn below even
        // when it already had the focus.
        fieldMoved =
            FieldClick(fields[At(i)], static_cast<int16_t>(input.column - places[At(i)].column),
                       items[At(i)].password) != FieldChange::kNone;
      }
    } else if (input.keyCode == svc::keys::kEsc.Code()) {
      answer = cancel;
      exitKey = input.keyCode;
    } else if (focus < n) {
      // The field takes the key first and redraws itself; only a key it hands back as kLeave can
      // answer the box or move the focus.
      if (TakeFieldInput(fields[At(focus)], places[At(focus)], input) == FieldChange::kLeave) {
        if (input.keyCode == svc::keys::kEnter.Code()) {
          // A fieldEnter outside the row falls back to button 0: with 3 buttons, both -1 and 3
          // give 0.
          answer = static_cast<int16_t>(fieldEnter >= 0 && fieldEnter < shown ? fieldEnter : 0);
          exitKey = input.keyCode;
        }
        next = NextFormPlace(focus, input.keyCode, items, shown);
      }
    } else if (input.keyCode == svc::keys::kEnter.Code() ||
               input.keyCode == svc::keys::kSpace.Code()) {
      answer = static_cast<int16_t>(focus - n);
      exitKey = input.keyCode;
    } else {
      next = NextFormPlace(focus, input.keyCode, items, shown);
    }
    // An answer ends the loop before the focus is updated, so a click on a button leaves `current`
    // at the field last used.
    if (answer) break;
    // Not touched while a button has the focus, so it still names the last field when a button
    // answers.
    if (next < n) current = next;
    // The row changes its look only when the focus enters it, leaves it or moves within it; a move
    // from field to field skips the redraw.
    if ((next >= n) != (focus >= n) || (next >= n && next != focus))
      DrawAnswerButtonRow(buttons, buttonOf(next), fore, back, btnStyle, btnLook);
    // Comes after the button row because DrawField must have the last word on the cursor's place
    // and shape. An edit under an unchanged focus was already drawn by TakeFieldInput.
    if (next < n && (next != focus || fieldMoved)) DrawField(fields[At(next)], places[At(next)]);
    if (next >= n) svc::Console().SetCursorVisible(false);
    focus = next;
  }

  // Runs for every answer, cancel included, so the items always receive the edited texts.
  for (int16_t i = 0; i < n; ++i) {
    if (items[At(i)].password != kFieldPlain) BlankField(places[At(i)]);
    // The item takes the field's buffer; the item's first text is wiped with the routine's.
    items[At(i)].text.swap(fields[At(i)].text);
    WipeText(fields[At(i)].text);
  }
  // A field left in overwrite mode would otherwise leave its block cursor to whatever runs next.
  svc::Console().SetCursorShape(pc::CursorShape::kUnderline);
  svc::Console().SetCursorVisible(false);
  // The release of a button that answered belongs to this box, not to what follows it.
  if (mouse != 0) WaitForButtonsUp();
  return *answer;
}

}  // namespace txw
