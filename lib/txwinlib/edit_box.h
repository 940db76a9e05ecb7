#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace txw {

// The library's own addition: a modal box for editing a text of several lines. A window drawn
// by PopWindow from (left, top) to (right, bottom) holds the text area on rows top + 1 to
// bottom - 5 and columns left + 2 to right - 2, in reverse colours (back on fore), and a row of
// answer buttons labelled labels[0] to labels[n - 1] (1 <= n <= 4, AnswerButtonRow) centred on
// rows bottom - 3 to bottom - 1.
//
// The area starts with `lines` (one empty line for none), the cursor on the first character,
// and has the focus; its keys are AreaKey's (text_area.h): Enter splits a line, Ctrl-V types
// the next key as it is (a tab). Tab and Shift-Tab move the focus round the area and the
// buttons, Left and Right between the buttons; Enter and Space answer the button that has the
// focus; Esc answers button `cancel`. With mouse nonzero a scroll bar stands over the right
// frame beside the area (when it has two rows or more), its thumb following the cursor's line:
// a click on its arrows moves the cursor a line, on its track a page. A left click in the area
// gives it the focus and puts the cursor there, a click on a button presses it, and a right
// click answers button `cancel`; presses made before the call count for nothing.
//
// Returns the index of the button answered, 0 to n - 1; exitKey is the key code that answered
// (13 Enter, 32 Space, 27 Esc) or 0 for the mouse. `lines` holds the text then, whichever the
// answer. fore, back, frame, shadow, effect and title go to PopWindow and carry back its
// corrections. No geometry is checked: the caller picks a box of at least 7 rows that holds the
// buttons (right >= left + 11n + 1).
int16_t EditBox(int16_t left, int16_t top, int16_t right, int16_t bottom,
                std::vector<std::string>& lines, int16_t& fore, int16_t& back, int16_t& frame,
                int16_t& shadow, int16_t& effect, std::string& title,
                const std::vector<std::string>& labels, int16_t cancel, int16_t mouse,
                int16_t btnStyle, int16_t btnLook, int16_t& exitKey);

}  // namespace txw
