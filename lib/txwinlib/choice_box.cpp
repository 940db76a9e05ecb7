/*
 * Shows a modal message box with a row of answer buttons: window and row are drawn once, then a
 * loop polls keys and mouse until one of them settles the answer. The two-button form only builds
 * the labels and converts the row's button index into its own 1 or 0. Keys, focus and drawing are
 * handled in the row form, so a change there reaches both.
 */
#include "lib/txwinlib/choice_box.h"

#include <algorithm>
#include <optional>

#include "lib/txwinlib/answer_button_row.h"
#include "lib/txwinlib/dialog_input.h"
#include "lib/txwinlib/list_window.h"
#include "lib/txwinlib/message_window.h"
#include "platform/services/console.h"
#include "platform/services/key.h"
#include "platform/toolkit/pointer_ops.h"

namespace txw {

int16_t ChoiceBox(int16_t left, int16_t top, int16_t right, int16_t bottom,
                  std::vector<std::string>& lines, int16_t count, int16_t justify, int16_t& fore,
                  int16_t& back, int16_t& frame, int16_t& shadow, int16_t& effect,
                  std::string& title, const std::string& firstLabel, const std::string& secondLabel,
                  int16_t focus, int16_t mouse, int16_t btnStyle, int16_t btnLook,
                  int16_t& exitKey) {
  std::vector<std::string> labels{firstLabel};
  if (!secondLabel.empty()) labels.push_back(secondLabel);
  // Index of the last button, 1 with two labels and 0 with one, so Esc and a starting focus of 1
  // both fall on a button that exists.
  const auto last = static_cast<int16_t>(labels.size() - 1);
  const int16_t answer = ButtonRowBox(left, top, right, bottom, lines, count, justify, fore, back,
                                      frame, shadow, effect, title, labels, focus == 1 ? last : 0,
                                      last, mouse, btnStyle, btnLook, exitKey);
  // Index 0, the first button, becomes 1 and index 1 becomes 0. With a single button Esc returns 1
  // too, and only exitKey tells it from Enter.
  return answer == 0 ? 1 : 0;
}

int16_t ButtonRowBox(int16_t left, int16_t top, int16_t right, int16_t bottom,
                     std::vector<std::string>& lines, int16_t count, int16_t justify, int16_t& fore,
                     int16_t& back, int16_t& frame, int16_t& shadow, int16_t& effect,
                     std::string& title, const std::vector<std::string>& labels, int16_t focus,
                     int16_t cancel, int16_t mouse, int16_t btnStyle, int16_t btnLook,
                     int16_t& exitKey) {
  // The pointer stays hidden while the box is drawn; the first PollInput shows it again.
  if (mouse != 0) tk::PointerHide();
  OpenMessageWindow(left, top, right, bottom, lines, count, justify, fore, back, frame, shadow,
                    effect, title);
  const AnswerButtonRow row =
      MakeAnswerButtonRow(static_cast<int16_t>(left + 2), static_cast<int16_t>(bottom - 3), labels);
  // At least 1, so the upper bounds below cannot fall under 0, which std::clamp does not allow.
  // With two buttons a cancel of 7 becomes 1.
  const int shown = std::max(row.count, 1);
  const int escAnswer = std::clamp<int>(cancel, 0, shown - 1);
  int focused = std::clamp<int>(focus, 0, shown - 1);
  DrawAnswerButtonRow(row, focused, fore, back, btnStyle, btnLook);
  svc::Console().SetCursorVisible(false);
  DiscardPresses();

  std::optional<int> answered;
  exitKey = 0;
  while (!answered) {
    const DialogInput input = PollInput(mouse, kDialogPoll);
    if (input.rightPresses > 0) {
      answered = escAnswer;
    } else if (input.leftPresses > 0) {
      // A click beside the buttons changes nothing and the loop goes on; after a hit exitKey is
      // still 0, which stands for the mouse.
      if (const std::optional<int> hit = row.At(input.row, input.column)) {
        PressAnswerButton(row.buttons[static_cast<std::size_t>(*hit)], fore, back, btnStyle,
                          btnLook);
        answered = *hit;
      }
    } else if (input.keyCode == svc::keys::kEsc.Code()) {
      answered = escAnswer;
      exitKey = input.keyCode;
    } else if (input.keyCode == svc::keys::kEnter.Code() ||
               input.keyCode == svc::keys::kSpace.Code()) {
      answered = focused;
      exitKey = input.keyCode;
    } else if (const std::optional<int> letter = row.OfLetter(input.keyCode)) {
      answered = *letter;
      exitKey = input.keyCode;
    } else if (const int next = NextRowFocus(focused, input.keyCode, row.count, false);
               next != focused) {
      focused = next;
      DrawAnswerButtonRow(row, focused, fore, back, btnStyle, btnLook);
    }
  }
  // The next box must not take the release of the button that answered this one.
  if (mouse != 0) WaitForButtonsUp();
  return static_cast<int16_t>(*answered);
}

}  // namespace txw
