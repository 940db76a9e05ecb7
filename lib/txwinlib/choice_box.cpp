#include "lib/txwinlib/choice_box.h"

#include <optional>

#include "lib/txwinlib/answer_buttons.h"
#include "lib/txwinlib/dialog_input.h"
#include "lib/txwinlib/list_window.h"
#include "lib/txwinlib/message_window.h"
#include "platform/services/console.h"
#include "platform/services/key.h"
#include "platform/toolkit/pointer_ops.h"

namespace txw {

namespace {

constexpr std::size_t kMostLabel = 8;

void DrawButtons(const AnswerButtons& buttons, int shown, int focused, int16_t fore, int16_t back,
                 int16_t btnStyle, int16_t btnLook) {
  for (int i = 0; i < shown; ++i) {
    DrawAnswerButton(buttons[static_cast<std::size_t>(i)], focused == i, fore, back, btnStyle,
                     btnLook);
  }
}

}  // namespace

int16_t ChoiceBox(int16_t left, int16_t top, int16_t right, int16_t bottom,
                  std::vector<std::string>& lines, int16_t count, int16_t justify, int16_t& fore,
                  int16_t& back, int16_t& frame, int16_t& shadow, int16_t& effect,
                  std::string& title, const std::string& firstLabel, const std::string& secondLabel,
                  int16_t focus, int16_t mouse, int16_t btnStyle, int16_t btnLook,
                  int16_t& exitKey) {
  if (mouse != 0) tk::PointerHide();
  OpenMessageWindow(left, top, right, bottom, lines, count, justify, fore, back, frame, shadow,
                    effect, title);
  const std::string first = firstLabel.substr(0, kMostLabel);
  const std::string second = secondLabel.substr(0, kMostLabel);
  AnswerButtons buttons =
      MakeAnswerButtons(static_cast<int16_t>(left + 2), static_cast<int16_t>(bottom - 3));
  buttons[0].label = first;
  buttons[1].label = second;
  const int shown = second.empty() ? 1 : 2;
  const int escAnswer = shown - 1;
  int focused = focus == 1 && shown == 2 ? 1 : 0;
  DrawButtons(buttons, shown, focused, fore, back, btnStyle, btnLook);
  svc::Console().SetCursorVisible(false);
  DiscardPresses();

  std::optional<int> answered;
  exitKey = 0;
  while (!answered) {
    const DialogInput input = PollInput(mouse, kDialogPoll);
    if (input.rightPresses > 0) {
      answered = escAnswer;
    } else if (input.leftPresses > 0) {
      for (int i = 0; i < shown; ++i) {
        const AnswerButton& b = buttons[static_cast<std::size_t>(i)];
        if (!b.Holds(input.row, input.column)) continue;
        PressAnswerButton(b, fore, back, btnStyle, btnLook);
        answered = i;
      }
    } else if (input.keyCode == svc::keys::kEsc.Code()) {
      answered = escAnswer;
      exitKey = input.keyCode;
    } else if (input.keyCode == svc::keys::kEnter.Code() ||
               input.keyCode == svc::keys::kSpace.Code()) {
      answered = focused;
      exitKey = input.keyCode;
    } else if (const std::optional<int> letter = ButtonOfLetter(buttons, shown, input.keyCode)) {
      answered = *letter;
      exitKey = input.keyCode;
    } else if (shown == 2 && NextBoxFocus(kOnFirst, input.keyCode) != kOnFirst) {
      focused = 1 - focused;
      DrawButtons(buttons, shown, focused, fore, back, btnStyle, btnLook);
    }
  }
  // The next box must not take the release of the button that answered this one.
  if (mouse != 0) WaitForButtonsUp();
  return *answered == 0 ? 1 : 0;
}

}  // namespace txw
