#include "lib/txwinlib/input_box.h"

#include <optional>

#include "lib/txwinlib/answer_buttons.h"
#include "lib/txwinlib/field_drawing.h"
#include "lib/txwinlib/message_window.h"
#include "platform/services/console.h"
#include "platform/services/key.h"
#include "platform/toolkit/pointer_ops.h"

namespace txw {

namespace {

using Focus = BoxFocus;

constexpr std::size_t kMostLabel = 8;

// The answer of a button: the first is OK.
int16_t AnswerOf(Focus button) {
  return button == kOnFirst ? 1 : 0;
}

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
  AnswerButtons buttons =
      MakeAnswerButtons(static_cast<int16_t>(left + 2), static_cast<int16_t>(bottom - 3));
  const std::string first = okLabel.substr(0, kMostLabel),
                    second = cancelLabel.substr(0, kMostLabel);
  buttons[0].label = first;
  buttons[1].label = second;
  const bool both = !second.empty();
  const auto nextFocus = [both](Focus focus, int16_t keyCode) {
    return NextBoxFocus(focus, keyCode, both);
  };
  const auto draw = [&](Focus focus) {
    DrawShownAnswerButtons(buttons, both, FocusedButton(focus), fore, back, btnStyle, btnLook);
  };

  LineField field = StartField(text, place.width, maxLength);
  Focus focus = kOnContent;
  draw(focus);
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
        if (f == kOnSecond && !both) continue;
        const AnswerButton& b = buttons[static_cast<std::size_t>(FocusedButton(f))];
        if (!b.Holds(input.row, input.column)) continue;
        PressAnswerButton(b, fore, back, btnStyle, btnLook);
        answer = AnswerOf(f);
      }
      if (place.Holds(input.row, input.column)) {
        next = kOnContent;
        fieldMoved = FieldClick(field, static_cast<int16_t>(input.column - place.column),
                                password) != FieldChange::kNone;
      }
    } else if (input.keyCode == svc::keys::kEsc.Code()) {
      answer = 0;
      exitKey = svc::keys::kEsc.Code();
    } else if (focus == kOnContent) {
      if (TakeFieldInput(field, place, input) == FieldChange::kLeave) {
        if (input.keyCode == svc::keys::kEnter.Code()) {
          answer = 1;
          exitKey = svc::keys::kEnter.Code();
        }
        next = nextFocus(focus, input.keyCode);
      }
    } else if (input.keyCode == svc::keys::kEnter.Code() ||
               input.keyCode == svc::keys::kSpace.Code()) {
      answer = AnswerOf(focus);
      exitKey = input.keyCode;
    } else {
      next = nextFocus(focus, input.keyCode);
    }
    if (answer) break;
    if (next != focus) draw(next);
    if (next == kOnContent && (next != focus || fieldMoved)) DrawField(field, place);
    if (next != kOnContent) svc::Console().SetCursorVisible(false);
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
