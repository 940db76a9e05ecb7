/*
 * Shows a message window and returns without waiting for input, leaving the window on the screen
 * and the cursor hidden; the window's corrections reach the caller through the reference
 * parameters.
 */
#include "lib/txwinlib/info_box.h"

#include "lib/txwinlib/message_window.h"
#include "platform/services/console.h"

namespace txw {

void InfoBox(int16_t left, int16_t top, int16_t right, int16_t bottom,
             std::vector<std::string>& lines, int16_t count, int16_t justify, int16_t& fore,
             int16_t& back, int16_t& frame, int16_t& shadow, int16_t& effect, std::string& title) {
  OpenMessageWindow(left, top, right, bottom, lines, count, justify, fore, back, frame, shadow,
                    effect, title);
  svc::Console().SetCursorVisible(false);
}

}  // namespace txw
