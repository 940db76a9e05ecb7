/*
 * Gathers keys and mouse presses for routines that wait on the user. PollInput makes one pass:
 * without a mouse it blocks until a key comes, with one it looks at both devices and returns even
 * when nothing happened, so its callers loop.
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

void DiscardPresses() {
  int16_t presses = 0, x = 0, y = 0;
  // Asking for the presses also clears them, so the values read are simply dropped.
  MousePressInfo(kLeft, presses, x, y);
  MousePressInfo(kRight, presses, x, y);
}

int16_t CellOfPixel(int16_t pixels, InputPoll::Cells cells) {
  if (cells == InputPoll::Cells::kRounded) return PixelToCell(pixels);
  // Pixels 0 to 7 give cell 1, 8 to 15 give cell 2.
  return static_cast<int16_t>(pixels / 8 + 1);
}

namespace {

void TakeKey(const pc::KeyStroke& stroke, DialogInput& input) {
  // For a typed "a" key is "A" while keyCode stays 97.
  input.key = UpperCase(pc::KeyText(stroke));
  input.keyCode = pc::KeyCode(stroke);
}

}  // namespace

DialogInput PollInput(int16_t mouse, const InputPoll& rules) {
  DialogInput input;
  if (mouse == 0) {
    TakeKey(svc::WaitKey(), input);
    return input;
  }
  if (rules.cursor == InputPoll::Cursor::kToolkitPointer) {
    tk::PointerShow();
  } else {
    MouseShow();
  }
  int16_t x = 0, y = 0;
  // The right button's position is dropped; x, y and the cell belong to the left button and mean
  // something only when leftPresses is above 0.
  MousePressInfo(kRight, input.rightPresses, x, y);
  MousePressInfo(kLeft, input.leftPresses, input.x, input.y);
  input.column = CellOfPixel(input.x, rules.cells);
  input.row = CellOfPixel(input.y, rules.cells);
  const bool pressed = rules.keyRead == InputPoll::KeyRead::kWithoutPresses
                           ? input.leftPresses > 0 || input.rightPresses > 0
                           : input.leftPresses > 0;
  if (!pressed) {
    if (const auto stroke = svc::ReadKey()) TakeKey(*stroke, input);
  }
  return input;
}

}  // namespace txw
