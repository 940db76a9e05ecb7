#include "lib/txwinlib/view_list.h"

#include "lib/txwinlib/dialog_input.h"
#include "lib/txwinlib/error_beep.h"
#include "lib/txwinlib/list_view.h"
#include "lib/txwinlib/list_window.h"
#include "lib/txwinlib/mouse_layer.h"
#include "lib/txwinlib/thumb_row.h"
#include "platform/services/console.h"
#include "platform/services/key.h"

namespace txw {

namespace {

constexpr int16_t kRightButton = 1;

}  // namespace

void ViewList(const std::vector<std::string>& lines, int16_t n, int16_t width, int16_t top,
              int16_t bottom, int16_t left, int16_t& fore, int16_t& back, int16_t& frame,
              int16_t& effect, int16_t& shadow, std::string& title, int16_t mouse) {
  const ListWindow window = OpenListWindow(lines, top, bottom, left, width, width, fore, back,
                                           frame, shadow, effect, title, mouse);
  const int16_t h = window.Rows();
  ListView view = TopOfList(h);
  int16_t thumb = 1;
  DiscardPresses();

  bool leave = false;
  while (!leave) {
    if (mouse != 0) MouseShow();
    const ListInput input = PollListInput(mouse);
    bool changed = false;
    const auto apply = [&](ListStep step) {
      view = step.view;
      changed = changed || step.changed;
    };

    if (input.leftDown != 0 && window.scrollBar) {
      const auto move = MoveOfBarHit(HitScrollBar(window.Bar(), thumb, input.row, input.column));
      if (move) apply(ViewListMove(view, *move, n, h));
    }
    if (input.rightDown != 0) {
      int16_t presses = 0, x = 0, y = 0;
      MousePressInfo(kRightButton, presses, x, y);
      leave = true;
    }
    if (const auto move = ListMoveOfKey(input.key)) {
      apply(ViewListMove(view, *move, n, h));
    } else if (input.key == svc::keys::kEnter.Text()) {
      apply(ViewListMove(view, ListMove::kPageDown, n, h));
    } else if (input.key == svc::keys::kEsc.Text()) {
      leave = true;
    } else if (!input.key.empty()) {
      ErrorBeep();
    }

    svc::Console().SetColours(fore, back);
    if (changed && window.scrollBar) {
      if (mouse != 0) MouseHide();
      thumb = ThumbRow(static_cast<int16_t>(n - h + 1), window.Bar().TrackLen(), view.first);
      MoveThumb(window.Bar(), thumb, fore, back);
    }
    if (changed) {
      if (mouse != 0) MouseHide();
      WriteListRows(window, lines, view, fore, back);
    }
  }
}

}  // namespace txw
