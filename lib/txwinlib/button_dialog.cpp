/*
 * Shows a message window with two choices and loops until a mouse press or a key settles on 1 or
 * 0. OpenMessageWindow comes first, as it can correct the colours that the buttons are then drawn
 * in; the choices appear as push buttons with a mouse and as a key hint without. Each turn of the
 * loop takes one PollInput result through left presses, right presses and the key, a later one
 * overriding an earlier.
 */
#include "lib/txwinlib/button_dialog.h"

#include <optional>
#include <string_view>

#include "lib/txwinlib/dialog_input.h"
#include "lib/txwinlib/message_window.h"
#include "lib/txwinlib/push_button.h"
#include "lib/txwinlib/shared_state.h"
#include "lib/txwinlib/text_centring.h"
#include "platform/services/key.h"
#include "platform/toolkit/pointer_ops.h"

namespace txw {

namespace {

// A push button of the dialog: its columns and rows, and its label.
struct Button {
  int16_t x1, y1, x2, y2;
  std::string_view label;

  bool Holds(int row, int column) const {
    return column >= x1 && column <= x2 && row >= y1 && row <= y2;
  }
};

void ShowKeyHint(int16_t left, int16_t right, int16_t bottom) {
  const int width = right - left;
  // The limits are the lengths of the longest texts: 26 characters for the single line, 14 for the
  // Esc line of the two-row form.
  if (width >= 26) {
    CenterBetween(" Enter = OK, Esc = Cancel ", static_cast<int16_t>(bottom - 1), left, right);
  } else if (width >= 14) {
    CenterBetween(" Enter = OK ", static_cast<int16_t>(bottom - 2), left, right);
    CenterBetween(" Esc = CANCEL ", static_cast<int16_t>(bottom - 1), left, right);
  }
}

std::optional<int16_t> KeyAnswer(const std::string& key) {
  if (key == svc::keys::kEnter.Text() || key == "O" || key == "E") return 1;
  if (key == svc::keys::kEsc.Text() || key == "C" || key == "R") return 0;
  return std::nullopt;
}

}  // namespace

int16_t ButtonDialog(int16_t left, int16_t top, int16_t right, int16_t bottom,
                     std::vector<std::string>& lines, int16_t count, int16_t justify, int16_t& fore,
                     int16_t& back, int16_t& frame, int16_t& shadow, int16_t& effect,
                     std::string& title, int16_t mouse, int16_t btnStyle, int16_t btnLook) {
  if (mouse != 0) tk::PointerHide();
  OpenMessageWindow(left, top, right, bottom, lines, count, justify, fore, back, frame, shadow,
                    effect, title);

  const bool exitLabels = SharedState.ButtonSet != 0;
  // With left 10 and bottom 20 the buttons stand on rows 17 to 19, at columns 12 to 21 and 23 to
  // 32.
  const auto y1 = static_cast<int16_t>(bottom - 3), y2 = static_cast<int16_t>(bottom - 1);
  const Button first{static_cast<int16_t>(left + 2), y1, static_cast<int16_t>(left + 11), y2,
                     exitLabels ? "Exit" : "OK"};
  const Button second{static_cast<int16_t>(left + 13), y1, static_cast<int16_t>(left + 22), y2,
                      exitLabels ? "Return" : "Cancel"};
  if (mouse != 0) {
    for (const Button& b : {first, second})
      DrawButton(btnStyle, b.x1, b.y1, b.x2, b.y2, fore, back, b.label, btnLook);
  } else {
    ShowKeyHint(left, right, bottom);
  }

  // Done after the drawing, so that a click made while the window was going up does not answer it.
  DiscardPresses();
  std::optional<int16_t> answer;
  while (!answer) {
    const DialogInput input = PollInput(mouse, kDialogPoll);
    if (input.leftPresses > 0) {
      for (const Button* b : {&first, &second}) {
        if (!b->Holds(input.row, input.column)) continue;
        answer = b == &first ? 1 : 0;
        PressButton(btnStyle, b->x1, b->y1, b->x2, b->y2, fore, back, b->label, btnLook);
        break;
      }
    }
    if (input.rightPresses > 0) answer = 0;
    // Set last, so a key outranks both mouse buttons when they arrive in the same poll.
    if (const auto byKey = KeyAnswer(input.key)) answer = byKey;
  }
  return *answer;
}

}  // namespace txw
