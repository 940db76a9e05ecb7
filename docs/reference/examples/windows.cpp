// Short examples of the windows and dialogs, shown on their routines' pages in the reference.
#include <cstdint>
#include <string>
#include <vector>

#include <txw/lib/txwinlib/blank_screen.h>
#include <txw/lib/txwinlib/button_dialog.h>
#include <txw/lib/txwinlib/key_notice.h>
#include <txw/lib/txwinlib/pop_window.h>
#include <txw/lib/ui/windows.h>

namespace examples {

void PopWindowExample() {
  // [PopWindow]
  float top = 5, left = 10, bottom = 15, right = 70;
  int16_t fore = 0, back = 7, layout = 0, frame = 8, shadow = 16, effect = 1;
  std::string title = "Nodes";
  txw::PopWindow(top, left, bottom, right, fore, back, layout, frame, shadow, effect, title);
  // title now holds the text as drawn, between the frame's title characters.
  // [PopWindow]
}

void UiPopWindowExample() {
  // [ui::PopWindow]
  const auto drawn = txw::ui::PopWindow({.top = 5,
                                         .left = 10,
                                         .bottom = 15,
                                         .right = 70,
                                         .shadow = 16,
                                         .effect = 1,
                                         .title = "Nodes"});
  // drawn.title is the title as drawn; drawn.top to drawn.right the box on the screen.
  // [ui::PopWindow]
  static_cast<void>(drawn);
}

bool ButtonDialogExample() {
  // [ButtonDialog]
  std::vector<std::string> lines{"Delete REPORT.TXT?", "It cannot be undone."};
  int16_t fore = 0, back = 7, frame = 8, shadow = 16, effect = 0;
  std::string title = "Delete";
  const int16_t answer = txw::ButtonDialog(20, 8, 60, 17, lines, 2, 2, fore, back, frame, shadow,
                                           effect, title, 1, 0, 0);
  return answer == 1;  // OK; 0 for Cancel or Esc
  // [ButtonDialog]
}

bool UiButtonDialogExample() {
  // [ui::ButtonDialog]
  const auto answer = txw::ui::ButtonDialog(
      {.lines = {"Delete REPORT.TXT?", "It cannot be undone."}, .justify = 2, .title = "Delete"});
  return answer.first;  // OK; false for Cancel or Esc
  // [ui::ButtonDialog]
}

void KeyNoticeExample() {
  // [KeyNotice]
  std::vector<std::string> lines{"The mail has been sorted."};
  int16_t fore = 0, back = 7, frame = 8, shadow = -1, effect = 0;
  std::string title = "Done";
  txw::KeyNotice(20, 8, 60, 14, lines, 1, 2, fore, back, frame, shadow, effect, title, 0, 0,
                 0);  // without the mouse: " Hit any key "
  // [KeyNotice]
}

void UiKeyNoticeExample() {
  // [ui::KeyNotice]
  txw::ui::KeyNotice({.bottom = 14, .lines = {"The mail has been sorted."}, .title = "Done"});
  // [ui::KeyNotice]
}

std::string BlankScreenExample() {
  // [BlankScreen]
  const std::string key = txw::BlankScreen(5000, 1);  // the notice moves every 5 seconds
  return key;  // the key that ended it, empty for a mouse button
  // [BlankScreen]
}

std::string UiBlankScreenExample() {
  // [ui::BlankScreen]
  return txw::ui::BlankScreen({.interval = 2000, .mouse = false});
  // [ui::BlankScreen]
}

}  // namespace examples
