/*
 * Gathers one round of dialog input, from the keyboard alone or from mouse and keyboard. With a
 * mouse a pass returns without waiting, so the caller has to loop.
 */
#include "lib/txwinlib/dialog_input.h"

#include "lib/text/text_case.h"
#include "lib/txwinlib/mouse_layer.h"
#include "platform/services/keyboard.h"
#include "platform/toolkit/pointer_ops.h"

namespace txw {

namespace {
constexpr int16_t kLeft = 0, kRight = 1;
}

std::string ReadKeyUpper() {
  const auto key = svc::ReadKey();
  return key ? UpperCase(pc::KeyText(*key)) : std::string();
}

std::string WaitKeyUpper() {
  return UpperCase(pc::KeyText(svc::WaitKey()));
}

// Reading a button's press count also resets it, so the results are ignored.
void DiscardPresses() {
  int16_t presses = 0, x = 0, y = 0;
  MousePressInfo(kLeft, presses, x, y);
  MousePressInfo(kRight, presses, x, y);
}

DialogInput PollDialogInput(int16_t mouse) {
  DialogInput input;
  if (mouse == 0) {
    input.key = WaitKeyUpper();
    return input;
  }
  tk::PointerShow();
  int16_t x = 0, y = 0;
  // Both reads share x and y; the left one must come last, as its position is used below.
  MousePressInfo(kRight, input.rightPresses, x, y);
  MousePressInfo(kLeft, input.leftPresses, x, y);
  input.column = PixelToCell(x);
  input.row = PixelToCell(y);
  // After a press a waiting key stays unread for a later pass.
  if (input.leftPresses == 0 && input.rightPresses == 0) input.key = ReadKeyUpper();
  return input;
}

}  // namespace txw
