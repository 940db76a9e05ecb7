#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace txw {

// The library's own addition: a pick list whose entries carry marks, answered with push
// buttons. The entries items[0] to items[n - 1] (entries 1 to n, n >= h) show on rows top to
// bottom (h rows) from column left, each row a blank, the mark column ("[√]" or "[ ]"), a
// blank, the entry cut or padded to `width`, and a blank; the right frame is column
// left + width + 6. Below the list, after one blank row, stand the push buttons "OK" and
// "Cancel" ("Exit" and "Return" when SharedState.ButtonSet is nonzero) on rows bottom + 2 to
// bottom + 4, the pair centred; the window's box is top - 1, left - 1, bottom + 5 and the frame
// column. A width of at least 15 keeps the buttons inside the frame.
//
// marks[i] nonzero marks entry i + 1 at the start. The list has the focus first, its current
// entry under a bar in hiFore on hiBack; Tab and Shift-Tab move the focus round the list and the
// two buttons, Left and Right between the buttons; the button with the focus shows its label in
// reverse colours. In the list, Up, Down, PgUp, PgDn, Home and End move as in PickList, a letter
// or digit jumps to the next entry that starts with it as PickList's search does (the key in
// upper case), Space turns the current
// entry's mark over, and Enter answers OK; on a button, Enter or Space answers it; Esc answers
// Cancel anywhere; other keys beep. With mouse nonzero a scroll bar stands over the list's right
// frame (when h >= 2) and repeats while an arrow or the track is held; a click on an entry makes
// it current and turns its mark over, a click on a button presses it, a right click answers
// Cancel; presses made before the call count for nothing.
//
// Returns 1 for OK and 0 for Cancel. On OK, marks holds n values, -1 for each marked entry and 0
// for the others; on Cancel it is left as it was. exitKey is the key code that answered (13
// Enter, 32 Space, 27 Esc) or 0 for the mouse. fore, back, frame, shadow, effect and title go to
// PopWindow and carry back its corrections. The window stays on the screen; before returning
// the routine waits until no button is held and shows the mouse cursor.
int16_t CheckList(const std::vector<std::string>& items, int16_t n, std::vector<int16_t>& marks,
                  int16_t top, int16_t bottom, int16_t left, int16_t width, int16_t& fore,
                  int16_t& back, int16_t hiFore, int16_t hiBack, int16_t& frame, int16_t& effect,
                  int16_t& shadow, std::string& title, int16_t mouse, int16_t btnStyle,
                  int16_t btnLook, int16_t& exitKey);

// The library's own addition: CheckList with one mark at most, shown "(•)" and "( )". `chosen`
// is the marked entry at the start (1 to n; any other value marks none); Space or a click on an
// entry moves the mark there. On OK, chosen becomes the marked entry, 0 when none is; on Cancel
// it is left as it was.
int16_t RadioList(const std::vector<std::string>& items, int16_t n, int16_t& chosen, int16_t top,
                  int16_t bottom, int16_t left, int16_t width, int16_t& fore, int16_t& back,
                  int16_t hiFore, int16_t hiBack, int16_t& frame, int16_t& effect, int16_t& shadow,
                  std::string& title, int16_t mouse, int16_t btnStyle, int16_t btnLook,
                  int16_t& exitKey);

}  // namespace txw
