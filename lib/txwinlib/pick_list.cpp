/*
 * Shows a list in a window and lets the user pick an entry by key, search letter or mouse. The
 * three public functions form a chain: PickList fixes the start and the letter case, PickListFrom
 * measures the entries and turns the number into its text, and PickListEntry does the work. Its
 * loop collects each pass's input into a copy of the view, adopts the copy, and lets EndListPass
 * redraw before the highlight goes on top. The result is a 1-based entry number, or 0 when the
 * user leaves without choosing.
 */
#include "lib/txwinlib/pick_list.h"

#include "lib/txwinlib/dialog_input.h"
#include "lib/txwinlib/list_view.h"
#include "lib/txwinlib/list_window.h"
#include "lib/txwinlib/mouse_layer.h"
#include "lib/txwinlib/write_hidden.h"
#include "platform/services/console.h"

namespace txw {

namespace {

// Only upper-case letters and digits start a search; other keys, one-character ones included, go
// on to TakeListKey.
bool IsSearchKey(const std::string& key) {
  if (key.size() != 1) return false;
  const char c = key[0];
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

void DrawHighlight(const ListWindow& window, const ListTexts& items, const ListView& view,
                   int16_t hiFore, int16_t hiBack) {
  // The current entry must be among the rows shown: with top 5, first 11 and current 13 the row is
  // 7.
  const int row = window.top + view.current - view.first;
  svc::Console().SetColours(hiFore, hiBack);
  // The blanks cover the text's width and one column on each side, so the highlight is a full bar
  // however short the entry is.
  WriteHidden(row, window.left, std::string(static_cast<std::size_t>(window.width + 2), ' '));
  WriteHidden(row, window.left + 1, items(view.current));
}

}  // namespace

std::string PickList(const std::vector<std::string>& items, int16_t n, int16_t top, int16_t bottom,
                     int16_t left, int16_t width, int16_t& fore, int16_t& back, int16_t hiFore,
                     int16_t hiBack, int16_t& frame, int16_t& effect, int16_t& shadow,
                     std::string& title, int16_t mouse) {
  return PickListFrom(items, n, top, bottom, left, width, fore, back, hiFore, hiBack, frame, effect,
                      shadow, title, mouse, 1, LetterCase::kAsStored);
}

std::string PickListFrom(const std::vector<std::string>& items, int16_t n, int16_t top,
                         int16_t bottom, int16_t left, int16_t width, int16_t& fore, int16_t& back,
                         int16_t hiFore, int16_t hiBack, int16_t& frame, int16_t& effect,
                         int16_t& shadow, std::string& title, int16_t mouse, int16_t start,
                         LetterCase letterCase) {
  const int16_t chosen =
      PickListEntry(items, n, LongestEntry(items, n), top, bottom, left, width, fore, back, hiFore,
                    hiBack, frame, effect, shadow, title, mouse, start, letterCase);
  return ListEntry(items, chosen);
}

int16_t PickListEntry(const ListTexts& items, int16_t n, int16_t longest, int16_t top,
                      int16_t bottom, int16_t left, int16_t width, int16_t& fore, int16_t& back,
                      int16_t hiFore, int16_t hiBack, int16_t& frame, int16_t& effect,
                      int16_t& shadow, std::string& title, int16_t mouse, int16_t start,
                      LetterCase letterCase) {
  const ListWindow window = OpenListWindow(items, top, bottom, left, width, longest, fore, back,
                                           frame, shadow, effect, title, mouse);
  const int16_t h = window.Rows();
  ListView view = ViewAt(start, n, h);
  int16_t thumb = 1;
  // A list that starts further down shows its rows and its thumb there.
  if (view.current != 1) {
    EndListPass(window, items, ListPass{view, true}, n, view.current, thumb, fore, back, mouse);
  }
  DrawHighlight(window, items, view, hiFore, hiBack);
  // Presses made before the list was ready are dropped, so that they cannot choose an entry.
  DiscardPresses();

  int16_t chosen = 0;
  bool leave = false;
  ListInput input;
  while (!leave) {
    input = PollListInput(mouse);
    // The pass starts as a copy of the view, so the mouse and key branches below build on each
    // other's changes.
    ListPass pass{.view = view};

    if (input.leftDown != 0) {
      if (window.InList(input.row, input.column)) {
        // The clicked row is turned back into an entry number: with top 5 and first 11, row 7
        // gives 13. The number reaches chosen only after the loop, through view.current.
        pass.view.current = static_cast<int16_t>(view.first + input.row - top);
        pass.changed = true;
        leave = true;
      } else if (window.scrollBar) {
        // The hit is judged against the thumb's position from the earlier passes, and a hit that
        // stands for no move changes nothing.
        const auto move = MoveOfBarHit(HitScrollBar(window.Bar(), thumb, input.row, input.column));
        if (move) pass.Apply(PickListMove(pass.view, *move, n, h));
      }
    }
    if (input.rightDown != 0) {
      chosen = 0;
      leave = true;
    }
    if (IsSearchKey(input.key)) {
      pass.Apply(PickListSearch(pass.view, items, n, h, input.key[0], letterCase));
    } else {
      switch (TakeListKey(input.key, pass, PickListMove, n, h)) {
        case ListKeyOutcome::kEsc:
          chosen = 0;
          leave = true;
          break;
        case ListKeyOutcome::kEnter:
          // The entry is read from pass.view, not view, so a move made by the mouse in this same
          // pass counts.
          chosen = pass.view.current;
          leave = true;
          break;
        case ListKeyOutcome::kTaken:
          break;
      }
    }

    // The view must be adopted before the drawing, since both calls below take the current entry
    // from it.
    view = pass.view;
    // The highlight goes on after EndListPass reports a redraw; drawn earlier, it would be painted
    // over by the plain rows.
    if (EndListPass(window, items, pass, n, view.current, thumb, fore, back, mouse))
      DrawHighlight(window, items, view, hiFore, hiBack);
  }
  // A left click on an entry wins over a right button held in the same pass.
  if (input.leftDown != 0) chosen = view.current;
  // The loop acts on buttons that are down, so a button still held here could act again in
  // whatever the caller shows next.
  WaitForButtonsUp();
  MouseShow();
  return chosen;
}

}  // namespace txw
