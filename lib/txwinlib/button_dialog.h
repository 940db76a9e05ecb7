#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace txw {

// The modal two-choice message box. Opens a window from (left, top) to (right, bottom) with
// the message lines[0] to lines[count - 1] (line 1 of the message is element 0) placed as
// `justify` says (see message_window.h), then waits for the answer and returns 1 for the first
// ("OK", or "Exit" when SharedState.ButtonSet is nonzero) and 0 for the second ("Cancel" or
// "Return").
//
// With mouse nonzero the answers are two push buttons on the rows bottom - 3 to bottom - 1, at
// the columns left + 2 to left + 11 and left + 13 to left + 22, whatever the window's width; a
// left click on one runs its press animation and answers, a right click anywhere answers 0 and
// wins over a left click taken in at the same time. Without a mouse a keyboard hint is shown
// instead: on row bottom - 1 when right - left >= 26, on two rows when it is >= 14, else none.
// Either way Enter, "O" and "E" answer 1 and Esc, "C" and "R" answer 0, in either case; other
// keys are ignored. Presses made before the call count for nothing.
//
// fore, back, frame, shadow, effect and title go to PopWindow and carry back its corrections
// (fore outside 0-31 becomes 7, a title is flanked by its tees or emptied), which the dialog
// then draws with; lines carry back the padded lines of right-aligned placement. The window
// stays on the screen, and with mouse nonzero the mouse pointer stays shown. btnStyle and
// btnLook are those of DrawButton. No geometry is checked: the caller picks a box that holds
// the lines and, with a mouse, the buttons (right >= left + 23).
int16_t ButtonDialog(int16_t left, int16_t top, int16_t right, int16_t bottom,
                     std::vector<std::string>& lines, int16_t count, int16_t justify, int16_t& fore,
                     int16_t& back, int16_t& frame, int16_t& shadow, int16_t& effect,
                     std::string& title, int16_t mouse, int16_t btnStyle, int16_t btnLook);

}  // namespace txw
