/*
 * Handles a pair of answer buttons: moving the focus, building the two rectangles with their
 * labels, drawing them and animating a press. MakeAnswerButtons gives the pair, NextBoxFocus turns
 * key codes into a new BoxFocus, and FocusedButton turns that into the index the drawing functions
 * take. DrawAnswerButton and PressAnswerButton both use PaddedLabel, so a label has the same width
 * at rest and pressed.
 */
#include "lib/txwinlib/answer_buttons.h"

#include <cctype>

#include "lib/txwinlib/push_button.h"
#include "lib/txwinlib/shared_state.h"
#include "lib/txwinlib/write_hidden.h"
#include "platform/services/console.h"
#include "platform/services/key.h"

namespace txw {

namespace {
constexpr int16_t kWidth = 10, kHeight = 3, kGap = 1;
}

BoxFocus NextBoxFocus(BoxFocus focus, int16_t keyCode) {
  switch (keyCode) {
    case svc::keys::kTab.Code():
      return static_cast<BoxFocus>((focus + 1) % 3);
    case svc::keys::kShiftTab.Code():
      return static_cast<BoxFocus>((focus + 2) % 3);
    case svc::keys::kLeft.Code():
    case svc::keys::kRight.Code():
      if (focus == kOnFirst) return kOnSecond;
      if (focus == kOnSecond) return kOnFirst;
      return focus;
    default:
      return focus;
  }
}

BoxFocus NextBoxFocus(BoxFocus focus, int16_t keyCode, bool secondShown) {
  const BoxFocus next = NextBoxFocus(focus, keyCode);
  if (secondShown || next != kOnSecond) return next;
  // Reached only when the plain round would end on the absent second button. Tab came from the
  // first and passes on to the content; Shift-Tab from the content, and Left or Right from the
  // first, end on the first.
  return keyCode == svc::keys::kTab.Code() ? kOnContent : kOnFirst;
}

int FocusedButton(BoxFocus focus) {
  return static_cast<int>(focus) - 1;
}

AnswerButtons MakeAnswerButtons(int16_t left, int16_t top) {
  // The labels chosen here are string literals, so the views in the returned buttons stay valid
  // for the whole run.
  const bool exitLabels = SharedState.ButtonSet != 0;
  const auto bottom = static_cast<int16_t>(top + kHeight - 1);
  const auto second = static_cast<int16_t>(left + kWidth + kGap);
  return {AnswerButton{left, top, static_cast<int16_t>(left + kWidth - 1), bottom,
                       exitLabels ? "Exit" : "OK"},
          AnswerButton{second, top, static_cast<int16_t>(second + kWidth - 1), bottom,
                       exitLabels ? "Return" : "Cancel"}};
}

std::string PaddedLabel(std::string_view label) {
  std::string padded(1, ' ');
  padded.append(label).push_back(' ');
  return padded;
}

void DrawAnswerButton(const AnswerButton& b, bool focused, int16_t fore, int16_t back,
                      int16_t btnStyle, int16_t btnLook) {
  ButtonFrame(btnStyle, b.x1, b.y1, b.x2, b.y2, fore, back, btnLook);
  const std::string label = PaddedLabel(b.label);
  // In reverse, fore becomes the background and the remainder brings it down to 0 to 7: fore 15 on
  // back 1 draws the label in 1 on 7.
  svc::Console().SetColours(focused ? back : fore, focused ? fore % 8 : back);
  // The padding counts towards the centring: "OK" with its blanks is 4 long, so with x1 = 3 and x2
  // = 12 it starts at 3 + (9 - 4) / 2 + 1 = 6 and leaves three cells free on either side.
  WriteHidden(b.y1 + 1, b.x1 + ((b.x2 - b.x1) - static_cast<int>(label.size())) / 2 + 1, label);
}

void DrawAnswerButtons(const AnswerButtons& buttons, int focused, int16_t fore, int16_t back,
                       int16_t btnStyle, int16_t btnLook) {
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    DrawAnswerButton(buttons[i], focused == static_cast<int>(i), fore, back, btnStyle, btnLook);
  }
}

void DrawShownAnswerButtons(const AnswerButtons& buttons, bool secondShown, int focused,
                            int16_t fore, int16_t back, int16_t btnStyle, int16_t btnLook) {
  DrawAnswerButton(buttons[0], focused == 0, fore, back, btnStyle, btnLook);
  if (secondShown) DrawAnswerButton(buttons[1], focused == 1, fore, back, btnStyle, btnLook);
}

std::optional<int> ButtonOfLetter(const AnswerButtons& buttons, int shown, int16_t keyCode) {
  // The range test comes first because std::isalnum is defined only for unsigned char values and
  // EOF.
  if (keyCode <= 0 || keyCode > 127 || !std::isalnum(keyCode)) return std::nullopt;
  for (int i = 0; i < shown && i < static_cast<int>(buttons.size()); ++i) {
    const std::string_view label = buttons[static_cast<std::size_t>(i)].label;
    if (!label.empty() &&
        std::toupper(static_cast<unsigned char>(label[0])) == std::toupper(keyCode)) {
      return i;
    }
  }
  return std::nullopt;
}

void PressAnswerButton(const AnswerButton& b, int16_t fore, int16_t back, int16_t btnStyle,
                       int16_t btnLook) {
  svc::Console().SetCursorVisible(false);
  PressButton(btnStyle, b.x1, b.y1, b.x2, b.y2, fore, back, PaddedLabel(b.label), btnLook);
}

}  // namespace txw
