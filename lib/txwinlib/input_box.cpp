/*
 * Runs a modal one-line input box with a row of buttons, in three layers: InputBox fetches the two
 * standard labels, LabelledInputBox reduces the chosen button to 1 or 0, and InputRowBox draws the
 * box and runs the loop. There a LineField holds the text, and `focus` says whether the field or a
 * button takes the keys. Each round polls one input, turns it into an answer or a new focus, and
 * redraws what that calls for. The edited text reaches the caller only at the end, by a swap.
 */
#include "lib/txwinlib/input_box.h"

#include <optional>

#include "lib/txwinlib/answer_button_row.h"
#include "lib/txwinlib/field_drawing.h"
#include "lib/txwinlib/message_window.h"
#include "platform/services/console.h"
#include "platform/services/key.h"
#include "platform/toolkit/pointer_ops.h"

namespace txw {

namespace {

constexpr std::size_t kMostLabel = 8;
// The focus on the field rather than a button.
constexpr int kOnField = -1;

}  // namespace

int16_t InputBox(int16_t left, int16_t top, int16_t right, int16_t bottom,
                 std::vector<std::string>& lines, int16_t count, int16_t justify, int16_t& fore,
                 int16_t& back, int16_t& frame, int16_t& shadow, int16_t& effect,
                 std::string& title, std::string& text, int16_t maxLength, int16_t password,
                 int16_t mouse, int16_t btnStyle, int16_t btnLook, int16_t& exitKey) {
  const AnswerButtons labels = MakeAnswerButtons(0, 0);
  return LabelledInputBox(left, top, right, bottom, lines, count, justify, fore, back, frame,
                          shadow, effect, title, text, maxLength, password, mouse, btnStyle,
                          btnLook, std::string(labels[0].label), std::string(labels[1].label),
                          exitKey);
}

int16_t LabelledInputBox(int16_t left, int16_t top, int16_t right, int16_t bottom,
                         std::vector<std::string>& lines, int16_t count, int16_t justify,
                         int16_t& fore, int16_t& back, int16_t& frame, int16_t& shadow,
                         int16_t& effect, std::string& title, std::string& text, int16_t maxLength,
                         int16_t password, int16_t mouse, int16_t btnStyle, int16_t btnLook,
                         const std::string& okLabel, const std::string& cancelLabel,
                         int16_t& exitKey) {
  std::vector<std::string> labels{okLabel};
  if (!cancelLabel.substr(0, kMostLabel).empty()) labels.push_back(cancelLabel);
  // Index 1 exists only when a second label was added; without it, Esc and a right click have no
  // button to name.
  const int16_t cancel = labels.size() == 2 ? 1 : kNoButton;
  const int16_t answer = InputRowBox(left, top, right, bottom, lines, count, justify, fore, back,
                                     frame, shadow, effect, title, text, maxLength, password, mouse,
                                     btnStyle, btnLook, labels, 0, cancel, exitKey);
  // Button 0 alone counts as OK, so index 1 and kNoButton both come out as 0.
  return answer == 0 ? 1 : 0;
}

int16_t InputRowBox(int16_t left, int16_t top, int16_t right, int16_t bottom,
                    std::vector<std::string>& lines, int16_t count, int16_t justify, int16_t& fore,
                    int16_t& back, int16_t& frame, int16_t& shadow, int16_t& effect,
                    std::string& title, std::string& text, int16_t maxLength, int16_t password,
                    int16_t mouse, int16_t btnStyle, int16_t btnLook,
                    const std::vector<std::string>& labels, int16_t fieldEnter, int16_t cancel,
                    int16_t& exitKey) {
  if (mouse != 0) tk::PointerHide();
  // Has to come before `place` and the first draw, because it can correct fore and back, and the
  // field and buttons take their colours from the corrected values.
  OpenMessageWindow(left, top, right, bottom, lines, count, justify, fore, back, frame, shadow,
                    effect, title);
  // The field in reverse colours, so that its extent shows on the window.
  const FieldPlace place{static_cast<int16_t>(bottom - 5),
                         static_cast<int16_t>(left + 3),
                         static_cast<int16_t>(right - left - 5),
                         maxLength,
                         back,
                         static_cast<int16_t>(fore % 8),
                         password};
  const AnswerButtonRow row =
      MakeAnswerButtonRow(static_cast<int16_t>(left + 2), static_cast<int16_t>(bottom - 3), labels);
  const auto draw = [&](int focus) {
    DrawAnswerButtonRow(row, focus, fore, back, btnStyle, btnLook);
  };

  // Takes the width from `place`, so that scrolling agrees with the cells drawn: left 10 and right
  // 50 give columns 13 to 47, which is 35 cells.
  LineField field = StartField(text, place.width, maxLength);
  int focus = kOnField;
  draw(focus);
  DrawField(field, place);
  DiscardPresses();

  // Optional rather than a reserved number, since `cancel` may itself be kNoButton and must still
  // end the loop.
  std::optional<int16_t> answer;
  exitKey = 0;
  while (!answer) {
    const DialogInput input = PollInput(mouse, kDialogPoll);
    int next = focus;
    bool fieldMoved = false;
    // A right press is taken before a left one, and either before a key that came in the same
    // input.
    if (input.rightPresses > 0) {
      answer = cancel;
    } else if (input.leftPresses > 0) {
      if (const std::optional<int> hit = row.At(input.row, input.column)) {
        PressAnswerButton(row.buttons[static_cast<std::size_t>(*hit)], fore, back, btnStyle,
                          btnLook);
        answer = static_cast<int16_t>(*hit);
      }
      if (place.Holds(input.row, input.column)) {
        next = kOnField;
        // The offset counts from the field's first cell: column 16 in a field that starts at
        // column 13 gives 3. When the field already has the focus `next` stays the same, so
        // fieldMoved is what asks for the redraw below.
        fieldMoved = FieldClick(field, static_cast<int16_t>(input.column - place.column),
                                password) != FieldChange::kNone;
      }
    } else if (input.keyCode == svc::keys::kEsc.Code()) {
      // Tested ahead of the focus, so that Esc cancels from a button as well as from the field.
      answer = cancel;
      exitKey = svc::keys::kEsc.Code();
    } else if (focus == kOnField) {
      if (TakeFieldInput(field, place, input) == FieldChange::kLeave) {
        if (input.keyCode == svc::keys::kEnter.Code()) {
          // With two buttons a fieldEnter of 1 stays 1, while 2 or -1 falls back to button 0.
          answer = fieldEnter >= 0 && fieldEnter < row.count ? fieldEnter : 0;
          exitKey = svc::keys::kEnter.Code();
        }
        next = NextRowFocus(focus, input.keyCode, row.count, true);
      }
    } else if (input.keyCode == svc::keys::kEnter.Code() ||
               input.keyCode == svc::keys::kSpace.Code()) {
      // The field's own case is handled above, so focus is a button index here and not kOnField.
      answer = static_cast<int16_t>(focus);
      exitKey = input.keyCode;
    } else {
      next = NextRowFocus(focus, input.keyCode, row.count, true);
    }
    if (answer) break;
    if (next != focus) draw(next);
    if (next == kOnField && (next != focus || fieldMoved)) DrawField(field, place);
    if (next != kOnField) svc::Console().SetCursorVisible(false);
    focus = next;
  }

  if (password != kFieldPlain) BlankField(place);
  svc::Console().SetCursorShape(pc::CursorShape::kUnderline);
  svc::Console().SetCursorVisible(false);
  // The caller receives the edited buffer, and field.text the one the caller passed in, which is
  // overwritten next.
  text.swap(field.text);
  WipeText(field.text);
  return *answer;
}

}  // namespace txw
