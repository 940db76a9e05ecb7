/*
 * Shows a list for reading only and scrolls it until Esc or the right button ends it. Each pass
 * polls the input once, gathers the moves in a ListPass and hands the outcome to EndListPass, with
 * `thumb` and the view carried from pass to pass.
 */
#include "lib/txwinlib/view_list.h"

#include "lib/txwinlib/dialog_input.h"
#include "lib/txwinlib/list_view.h"
#include "lib/txwinlib/list_window.h"
#include "lib/txwinlib/mouse_layer.h"

namespace txw {

namespace {

constexpr int16_t kRightButton = 1;

}  // namespace

void ViewList(const ListTexts& lines, int16_t n, int16_t width, int16_t top, int16_t bottom,
              int16_t left, int16_t& fore, int16_t& back, int16_t& frame, int16_t& effect,
              int16_t& shadow, std::string& title, int16_t mouse) {
  const ListWindow window = OpenListWindow(lines, top, bottom, left, width, width, fore, back,
                                           frame, shadow, effect, title, mouse);
  const int16_t h = window.Rows();
  ListView view = TopOfList(h);
  int16_t thumb = 1;
  DiscardPresses();

  bool leave = false;
  while (!leave) {
    const ListInput input = PollListInput(mouse);
    ListPass pass{.view = view};

    if (input.leftDown != 0 && window.scrollBar) {
      const auto move = MoveOfBarHit(HitScrollBar(window.Bar(), thumb, input.row, input.column));
      // A key in the same pass starts from the view this leaves, so both moves take effect.
      if (move) pass.Apply(ViewListMove(pass.view, *move, n, h));
    }
    if (input.rightDown != 0) {
      int16_t presses = 0, x = 0, y = 0;
      MousePressInfo(kRightButton, presses, x, y);
      // The loop ends after this pass, so a key that came with the click is still handled and
      // EndListPass still runs.
      leave = true;
    }
    switch (TakeListKey(input.key, pass, ViewListMove, n, h)) {
      case ListKeyOutcome::kEnter:
        // There is nothing to choose here, so Enter pages down.
        pass.Apply(ViewListMove(pass.view, ListMove::kPageDown, n, h));
        break;
      case ListKeyOutcome::kEsc:
        leave = true;
        break;
      case ListKeyOutcome::kTaken:
        break;
    }

    view = pass.view;
    // The number of possible top lines: 50 lines in 10 rows give 41.
    EndListPass(window, lines, pass, static_cast<int16_t>(n - h + 1), view.first, thumb, fore, back,
                mouse);
  }
}

}  // namespace txw
