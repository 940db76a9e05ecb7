#include "lib/txwinlib/input_box.h"

#include <array>
#include <optional>
#include <string_view>

#include "lib/txwinlib/field_drawing.h"
#include "lib/txwinlib/message_window.h"
#include "lib/txwinlib/push_button.h"
#include "lib/txwinlib/shared_state.h"
#include "lib/txwinlib/write_hidden.h"
#include "platform/services/console.h"
#include "platform/services/key.h"
#include "platform/toolkit/pointer_ops.h"

namespace txw {

namespace {

// Who has the focus, in the order Tab goes round.
enum Focus { kOnField, kOnFirst, kOnSecond };

struct Button {
  int16_t x1, y1, x2, y2;
  std::string_view label;

  bool Holds(int row, int column) const {
    return column >= x1 && column <= x2 && row >= y1 && row <= y2;
  }
};

// The answer of a button: the first is OK.
int16_t AnswerOf(Focus button) {
  return button == kOnFirst ? 1 : 0;
}

// A label with a blank either side, so that the reverse colours of the focus read as a bar.
std::string Padded(std::string_view label) {
  return " " + std::string(label) + " ";
}

// Draws both buttons, the one with the focus with its label in reverse colours, placed as
// DrawButton places a label.
void DrawButtons(const std::array<Button, 2>& buttons, Focus focus, int16_t fore, int16_t back,
                 int16_t btnStyle, int16_t btnLook) {
  for (int i = 0; i < 2; ++i) {
    const Button& b = buttons[static_cast<std::size_t>(i)];
    const bool focused = focus == (i == 0 ? kOnFirst : kOnSecond);
    ButtonFrame(btnStyle, b.x1, b.y1, b.x2, b.y2, fore, back, btnLook);
    const std::string label = Padded(b.label);
    svc::Console().SetColours(focused ? back : fore, focused ? fore % 8 : back);
    WriteHidden(b.y1 + 1, b.x1 + ((b.x2 - b.x1) - static_cast<int>(label.size())) / 2 + 1, label);
  }
}

Focus NextFocus(Focus focus, int16_t key) {
  switch (key) {
    case svc::keys::kTab.Code():
      return static_cast<Focus>((focus + 1) % 3);
    case svc::keys::kShiftTab.Code():
      return static_cast<Focus>((focus + 2) % 3);
    case svc::keys::kLeft.Code():
    case svc::keys::kRight.Code():
      if (focus == kOnFirst) return kOnSecond;
      if (focus == kOnSecond) return kOnFirst;
      return focus;
    default:
      return focus;
  }
}

}  // namespace

int16_t InputBox(int16_t left, int16_t top, int16_t right, int16_t bottom,
                 std::vector<std::string>& lines, int16_t count, int16_t justify, int16_t& fore,
                 int16_t& back, int16_t& frame, int16_t& shadow, int16_t& effect,
                 std::string& title, std::string& text, int16_t maxLength, int16_t password,
                 int16_t mouse, int16_t btnStyle, int16_t btnLook, int16_t& exitKey) {
  if (mouse != 0) tk::PointerHide();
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
  const bool exitLabels = SharedState.ButtonSet != 0;
  const auto y1 = static_cast<int16_t>(bottom - 3), y2 = static_cast<int16_t>(bottom - 1);
  const std::array<Button, 2> buttons{
      Button{static_cast<int16_t>(left + 2), y1, static_cast<int16_t>(left + 11), y2,
             exitLabels ? "Exit" : "OK"},
      Button{static_cast<int16_t>(left + 13), y1, static_cast<int16_t>(left + 22), y2,
             exitLabels ? "Return" : "Cancel"}};

  LineField field = StartField(text, place.width, maxLength);
  Focus focus = kOnField;
  DrawButtons(buttons, focus, fore, back, btnStyle, btnLook);
  DrawField(field, place);
  DiscardPresses();

  std::optional<int16_t> answer;
  exitKey = 0;
  while (!answer) {
    const DialogInput input = PollInput(mouse, kDialogPoll);
    Focus next = focus;
    bool fieldMoved = false;
    if (input.rightPresses > 0) {
      answer = 0;
    } else if (input.leftPresses > 0) {
      for (const Focus f : {kOnFirst, kOnSecond}) {
        const Button& b = buttons[f == kOnFirst ? 0 : 1];
        if (!b.Holds(input.row, input.column)) continue;
        svc::Console().SetCursorVisible(false);
        PressButton(btnStyle, b.x1, b.y1, b.x2, b.y2, fore, back, Padded(b.label), btnLook);
        answer = AnswerOf(f);
      }
      if (place.Holds(input.row, input.column)) {
        next = kOnField;
        fieldMoved = FieldClick(field, static_cast<int16_t>(input.column - place.column),
                                password) != FieldChange::kNone;
      }
    } else if (input.keyCode == svc::keys::kEsc.Code()) {
      answer = 0;
      exitKey = svc::keys::kEsc.Code();
    } else if (focus == kOnField) {
      if (TakeFieldInput(field, place, input) == FieldChange::kLeave) {
        if (input.keyCode == svc::keys::kEnter.Code()) {
          answer = 1;
          exitKey = svc::keys::kEnter.Code();
        }
        next = NextFocus(focus, input.keyCode);
      }
    } else if (input.keyCode == svc::keys::kEnter.Code() ||
               input.keyCode == svc::keys::kSpace.Code()) {
      answer = AnswerOf(focus);
      exitKey = input.keyCode;
    } else {
      next = NextFocus(focus, input.keyCode);
    }
    if (answer) break;
    if (next != focus) DrawButtons(buttons, next, fore, back, btnStyle, btnLook);
    if (next == kOnField && (next != focus || fieldMoved)) DrawField(field, place);
    if (next != kOnField) svc::Console().SetCursorVisible(false);
    focus = next;
  }

  if (password != kFieldPlain) BlankField(place);
  svc::Console().SetCursorShape(pc::CursorShape::kUnderline);
  svc::Console().SetCursorVisible(false);
  text.swap(field.text);
  WipeText(field.text);
  return *answer;
}

}  // namespace txw
