/*
 * Shows a message window and blocks until the user acknowledges it. `mouse` selects both the look
 * and the way out: a button with a short list of accepted keys, or a hint line that any key
 * dismisses.
 */
#include "lib/txwinlib/key_notice.h"

#include "lib/txwinlib/dialog_input.h"
#include "lib/txwinlib/message_window.h"
#include "lib/txwinlib/push_button.h"
#include "lib/txwinlib/text_centring.h"
#include "platform/services/key.h"
#include "platform/toolkit/pointer_ops.h"

namespace txw {

namespace {
constexpr char kLabel[] = "Exit";
}

void KeyNotice(int16_t left, int16_t top, int16_t right, int16_t bottom,
               std::vector<std::string>& lines, int16_t count, int16_t justify, int16_t& fore,
               int16_t& back, int16_t& frame, int16_t& shadow, int16_t& effect, std::string& title,
               int16_t mouse, int16_t btnStyle, int16_t btnLook) {
  if (mouse != 0) tk::PointerHide();
  OpenMessageWindow(left, top, right, bottom, lines, count, justify, fore, back, frame, shadow,
                    effect, title);

  // These corners serve the drawing, the press animation and the hit test alike, so they must stay
  // shared. Left 10 and bottom 20 give columns 12 to 21 on rows 17 to 19, edges included.
  const auto x1 = static_cast<int16_t>(left + 2), x2 = static_cast<int16_t>(left + 11);
  const auto y1 = static_cast<int16_t>(bottom - 3), y2 = static_cast<int16_t>(bottom - 1);
  if (mouse != 0) {
    DrawButton(btnStyle, x1, y1, x2, y2, fore, back, kLabel, btnLook);
  } else {
    CenterBetween(" Hit any key ", y2, left, right);
  }

  // Keeps a click made before the window was up from dismissing it unread.
  DiscardPresses();
  for (;;) {
    const DialogInput input = PollInput(mouse, kDialogPoll);
    if (input.leftPresses > 0 && input.column >= x1 && input.column <= x2 && input.row >= y1 &&
        input.row <= y2) {
      PressButton(btnStyle, x1, y1, x2, y2, fore, back, kLabel, btnLook);
      return;
    }
    if (input.rightPresses > 0) return;
    if (mouse == 0) return;  // the wait ended with a key, whichever it was
    if (input.key == svc::keys::kEsc.Text() || input.key == svc::keys::kEnter.Text() ||
        input.key == "E")
      return;
  }
}

}  // namespace txw
