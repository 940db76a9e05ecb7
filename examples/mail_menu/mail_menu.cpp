#include "mail_menu.h"

#include <cstdint>
#include <string>
#include <vector>

#include "lib/txwinlib/button_dialog.h"
#include "lib/txwinlib/key_notice.h"
#include "lib/txwinlib/mouse_layer.h"
#include "lib/txwinlib/pop_window.h"

namespace mail {

namespace {

void Backdrop() {
  float top = 1, left = 1, bottom = 25, right = 80;
  int16_t fore = 15, back = 1, layout = 0, frame = 1, shadow = -1, effect = 0;
  std::string title = "Mail Centre";
  txw::PopWindow(top, left, bottom, right, fore, back, layout, frame, shadow, effect, title);
}

}  // namespace

int RunMailMenu() {
  const int16_t mouse = txw::MouseReset() != 0 ? 1 : 0;
  Backdrop();

  std::vector<std::string> question{"You have 2 new messages in \\MAILIN.", "Read them now?"};
  int16_t fore = 0, back = 7, frame = 8, shadow = 16, effect = 0;
  std::string title = "New mail";
  const int16_t answer = txw::ButtonDialog(19, 8, 61, 17, question, 2, 2, fore, back, frame, shadow,
                                           effect, title, mouse, 0, 0);
  if (answer != 1) return 1;

  std::vector<std::string> messages{"1  Sysop     Welcome to the board",
                                    "2  Net Mail  Echo areas linked"};
  title = "Messages";
  txw::KeyNotice(15, 7, 65, 16, messages, 2, 0, fore, back, frame, shadow, effect, title, mouse, 0,
                 0);
  return 0;
}

}  // namespace mail
