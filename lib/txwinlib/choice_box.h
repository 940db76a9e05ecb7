#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace txw {

// The library's own addition: a modal box with one or two answers whose labels the caller
// gives and between which the keys move a focus, as shell scripts' yes/no and message boxes
// have them. A window like ButtonDialog's, from (left, top) to (right, bottom), shows the
// message lines[0] to lines[count - 1] placed as `justify` says and push buttons of 10 columns
// at ButtonDialog's places, rows bottom - 3 to bottom - 1: firstLabel from column left + 2 and,
// unless secondLabel is empty, secondLabel from left + 13. A label takes at most 8 characters.
//
// The button `focus` (0 the first, 1 the second) has the focus at the start and shows its label
// in reverse colours. Tab, Shift-Tab, Left and Right move the focus to the other button; Enter
// and Space answer the button that has it; the first letter of a label, in either case, answers
// that button (the first where both begin alike); Esc answers the second (the first when there
// is one button only). With mouse nonzero a click on a button presses it (with its press
// animation) and a right click anywhere answers as Esc does; presses made before the call count
// for nothing. Other keys are ignored.
//
// Returns 1 for the first button and 0 for the second; exitKey is the key code that answered
// (13 Enter, 32 Space, 27 Esc, a letter's code) or 0 for the mouse. fore, back, frame, shadow,
// effect and title go to PopWindow and carry back its corrections. The window stays on the
// screen; with mouse nonzero the routine returns once no button is held. No geometry is
// checked: the caller picks a box that holds the lines above row bottom - 3 and the buttons
// (right >= left + 23 for two).
int16_t ChoiceBox(int16_t left, int16_t top, int16_t right, int16_t bottom,
                  std::vector<std::string>& lines, int16_t count, int16_t justify, int16_t& fore,
                  int16_t& back, int16_t& frame, int16_t& shadow, int16_t& effect,
                  std::string& title, const std::string& firstLabel, const std::string& secondLabel,
                  int16_t focus, int16_t mouse, int16_t btnStyle, int16_t btnLook,
                  int16_t& exitKey);

// The library's own addition: ChoiceBox with a row of up to four buttons, as scripts' boxes
// offer OK, Extra, Cancel and Help. The buttons are labelled labels[0] to labels[n - 1]
// (1 <= n <= 4, each label at most 8 characters) from column left + 2, 11 columns apart, on
// rows bottom - 3 to bottom - 1; button `focus` (0 to n - 1) has the focus at the start.
//
// The keys and the mouse are ChoiceBox's: Tab and Right move the focus to the next button,
// Shift-Tab and Left to the one before, round the row; Enter and Space answer the button that
// has it; the first letter of a label answers that button (the first of those that begin
// alike); a click presses a button; Esc and a right click answer button `cancel`.
//
// Returns the index of the button answered, 0 to n - 1; exitKey, the corrections PopWindow
// carries back and what stays on the screen are ChoiceBox's. No geometry is checked: the caller
// picks a box that holds the lines above row bottom - 3 and the buttons (right >= left + 11n + 1).
int16_t ButtonRowBox(int16_t left, int16_t top, int16_t right, int16_t bottom,
                     std::vector<std::string>& lines, int16_t count, int16_t justify, int16_t& fore,
                     int16_t& back, int16_t& frame, int16_t& shadow, int16_t& effect,
                     std::string& title, const std::vector<std::string>& labels, int16_t focus,
                     int16_t cancel, int16_t mouse, int16_t btnStyle, int16_t btnLook,
                     int16_t& exitKey);

}  // namespace txw
