#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lib/txwinlib/button_dialog.h"
#include "lib/txwinlib/key_notice.h"

namespace txwtest {

// The sixteen arguments of the message dialogs as a caller's own variables: by default a box
// from column 10, row 5 to column 40, row 14, so that with a mouse the buttons lie on rows 11
// to 13 at columns 12 to 21 and 23 to 32.
struct DialogArgs {
  int16_t left = 10, top = 5, right = 40, bottom = 14;
  std::vector<std::string> lines{"Delete the file?"};
  int16_t count = 1, justify = 0;
  int16_t fore = 0, back = 7, frame = 0, shadow = -1, effect = 0;
  std::string title;
  int16_t mouse = 1, btnStyle = 0, btnLook = 0;
};

// The dialogs called with every argument from a, which takes back what they correct.
inline int16_t AskButtonDialog(DialogArgs& a) {
  return txw::ButtonDialog(a.left, a.top, a.right, a.bottom, a.lines, a.count, a.justify, a.fore,
                           a.back, a.frame, a.shadow, a.effect, a.title, a.mouse, a.btnStyle,
                           a.btnLook);
}
inline void ShowKeyNotice(DialogArgs& a) {
  txw::KeyNotice(a.left, a.top, a.right, a.bottom, a.lines, a.count, a.justify, a.fore, a.back,
                 a.frame, a.shadow, a.effect, a.title, a.mouse, a.btnStyle, a.btnLook);
}

}  // namespace txwtest
