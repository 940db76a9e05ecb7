#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "answer_button_row.h"

namespace txw {

// The library's own addition: a modal box that asks for one line of text. A window like
// ButtonDialog's, from (left, top) to (right, bottom), shows the message lines[0] to
// lines[count - 1] placed as `justify` says, a line field on row bottom - 5 from column
// left + 3 to right - 3, and the push buttons "OK" and "Cancel" ("Exit" and "Return" when
// SharedState.ButtonSet is nonzero) at ButtonDialog's places, rows bottom - 3 to bottom - 1.
//
// The field starts with `text` and takes up to maxLength characters, edited as LineInput's;
// password is kFieldPlain, kFieldStars or kFieldHidden (line_field.h). The field has the focus
// first; Tab and Shift-Tab move it round the field and the two buttons, Left and Right between
// the buttons. Enter answers OK in the field and presses the button that has the focus (so does
// Space); Esc answers Cancel anywhere. The button with the focus shows its label in reverse
// colours. With mouse nonzero a left click on the field gives it the focus and puts its cursor
// there, a click on a button presses it (with its press animation), and a right click anywhere
// answers Cancel; presses made before the call count for nothing.
//
// Returns 1 for OK and 0 for Cancel; exitKey is the key code that answered (13 Enter, 32 Space,
// 27 Esc) or 0 for the mouse. `text` holds what is in the field then, whichever the answer. In
// the password modes the field's cells are blanked and the routine's own copies of the text
// overwritten before it returns. fore, back, frame, shadow, effect and title go to PopWindow
// and carry back its corrections; the field and the buttons are drawn in the corrected fore
// on back. No geometry is checked: the caller picks a box that holds the lines above row
// bottom - 5 and the buttons (right >= left + 23), and maxLength of at least 1.
int16_t InputBox(int16_t left, int16_t top, int16_t right, int16_t bottom,
                 std::vector<std::string>& lines, int16_t count, int16_t justify, int16_t& fore,
                 int16_t& back, int16_t& frame, int16_t& shadow, int16_t& effect,
                 std::string& title, std::string& text, int16_t maxLength, int16_t password,
                 int16_t mouse, int16_t btnStyle, int16_t btnLook, int16_t& exitKey);

// The library's own addition: InputBox with its buttons labelled okLabel and cancelLabel (at
// most 8 characters each) instead of SharedState's pair; an empty cancelLabel leaves the second
// button out, so that Tab and Shift-Tab go between the field and the first button, and Esc and
// a right click still answer 0.
int16_t LabelledInputBox(int16_t left, int16_t top, int16_t right, int16_t bottom,
                         std::vector<std::string>& lines, int16_t count, int16_t justify,
                         int16_t& fore, int16_t& back, int16_t& frame, int16_t& shadow,
                         int16_t& effect, std::string& title, std::string& text, int16_t maxLength,
                         int16_t password, int16_t mouse, int16_t btnStyle, int16_t btnLook,
                         const std::string& okLabel, const std::string& cancelLabel,
                         int16_t& exitKey);

// The library's own addition: InputBox with a row of up to four buttons, as scripts' input
// boxes offer OK, Extra, Cancel and Help: labels[0] to labels[n - 1] (1 <= n <= 4, each at most
// 8 characters) from column left + 2, 11 columns apart, on rows bottom - 3 to bottom - 1.
// Tab and Shift-Tab move the focus round the field and the buttons, Left and Right round the
// buttons; Enter in the field answers button `fieldEnter` (0 when it names none, as a script's
// default button is taken there); Enter and Space press the button that has the
// focus; a click presses a button; Esc and a right click answer `cancel` (kNoButton when no
// button stands for them). Returns the index of the button answered, or `cancel`; the field,
// `text`, exitKey and the rest are InputBox's. The caller picks a box with
// right >= left + 11n + 1.
int16_t InputRowBox(int16_t left, int16_t top, int16_t right, int16_t bottom,
                    std::vector<std::string>& lines, int16_t count, int16_t justify, int16_t& fore,
                    int16_t& back, int16_t& frame, int16_t& shadow, int16_t& effect,
                    std::string& title, std::string& text, int16_t maxLength, int16_t password,
                    int16_t mouse, int16_t btnStyle, int16_t btnLook,
                    const std::vector<std::string>& labels, int16_t fieldEnter, int16_t cancel,
                    int16_t& exitKey);

}  // namespace txw
