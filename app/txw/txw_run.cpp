/*
 * Carries out parsed options as one dialog call and turns the answer into an exit status. The
 * driver is asked first, since the default box depends on the mouse decision. A notice ends with 0
 * whatever happens in it; only yesno looks at an answer.
 */
#include "app/txw/txw_run.h"

#include "app/txw/default_box.h"
#include "lib/txwinlib/button_dialog.h"
#include "lib/txwinlib/key_notice.h"
#include "lib/txwinlib/mouse_layer.h"
#include "lib/txwinlib/shared_state.h"

namespace txwcmd {

int RunTxw(const TxwOptions& options) {
  // The reset runs even when the options already settle the mouse; its result counts only when
  // they leave it unset.
  const bool driver = txw::MouseReset() != 0;
  const bool mouse = options.mouse.value_or(driver);
  const Box box = options.box.value_or(DefaultBox(options, mouse));

  std::vector<std::string> lines = options.lines;
  const auto count = static_cast<int16_t>(lines.size());
  int16_t fore = options.fore, back = options.back, frame = options.frame;
  int16_t shadow = options.shadow, effect = options.effect;
  std::string title = options.title;
  const int16_t useMouse = mouse ? 1 : 0;

  if (options.dialog == Dialog::kNotice) {
    txw::KeyNotice(box.left, box.top, box.right, box.bottom, lines, count, options.justify, fore,
                   back, frame, shadow, effect, title, useMouse, options.buttonStyle,
                   options.buttonLook);
    return 0;
  }
  // Set in both cases, so that no earlier value of this shared state reaches ButtonDialog.
  txw::SharedState.ButtonSet = options.exitLabels ? 1 : 0;
  const int16_t answer = txw::ButtonDialog(
      box.left, box.top, box.right, box.bottom, lines, count, options.justify, fore, back, frame,
      shadow, effect, title, useMouse, options.buttonStyle, options.buttonLook);
  return answer == 1 ? 0 : 1;
}

}  // namespace txwcmd
