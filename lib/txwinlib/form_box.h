#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "answer_button_row.h"

namespace txw {

// The library's own addition: a modal box of several labelled line fields, each at its own
// place, with the answer buttons (answer_buttons.h) below them.

// One field of a form, at screen rows and columns.
struct FormItem {
  std::string label;  // written at (labelRow, labelColumn) in the window's colours
  int16_t labelRow = 1, labelColumn = 1;
  std::string text;  // the first text; what the field holds when the box returns
  int16_t fieldRow = 1, fieldColumn = 1, fieldWidth = 1;
  int16_t maxLength = 1;  // may be more than fieldWidth: the field scrolls sideways
  int16_t password = 0;   // kFieldPlain, kFieldStars or kFieldHidden (line_field.h)
  bool readOnly = false;  // shown in the window's colours; the focus passes it by
};

// The focus of a form with n fields: 0 to n - 1 a field, n the first button, n + 1 the second.
// After a key code: Tab goes to the next place and Shift-Tab to the one before, round all of
// them, passing read-only fields by; on a field Down and Up do as Tab and Shift-Tab; on a
// button Left and Right go to the other button. Other keys keep the focus.
int16_t NextFormFocus(int16_t focus, int16_t keyCode, const std::vector<FormItem>& items);

// A window like ButtonDialog's, from (left, top) to (right, bottom), shows the message
// lines[0] to lines[count - 1] placed as `justify` says, every item's label and field (the
// editable ones in reverse colours), and the answer buttons at ButtonDialog's places, rows
// bottom - 3 to bottom - 1. The focus starts on the first editable field (on the first button
// when there is none) and moves as NextFormFocus says. A field with the focus is edited as
// LineInput's; Enter in a field answers OK, on a button presses it (so does Space); Esc
// answers Cancel anywhere. With mouse nonzero a left click on an editable field gives it the
// focus and puts its cursor there, a click on a button presses it and a right click answers
// Cancel; presses made before the call count for nothing, and the box returns once no button
// is held.
//
// Returns 1 for OK and 0 for Cancel; exitKey is the key code that answered (13, 32, 27) or 0
// for the mouse. Each item's text is what its field holds then, whichever the answer. The
// cells of the password fields are blanked and the routine's own copies of their texts
// overwritten before it returns. fore, back, frame, shadow, effect and title go to PopWindow
// and carry back its corrections. No geometry is checked: the caller places the labels and
// fields inside the box above the buttons (right >= left + 23), each maxLength at least 1.
int16_t FormBox(int16_t left, int16_t top, int16_t right, int16_t bottom,
                std::vector<std::string>& lines, int16_t count, int16_t justify, int16_t& fore,
                int16_t& back, int16_t& frame, int16_t& shadow, int16_t& effect, std::string& title,
                std::vector<FormItem>& items, int16_t mouse, int16_t btnStyle, int16_t btnLook,
                int16_t& exitKey);

// The library's own addition: FormBox with a row of up to four buttons, as scripts' forms offer
// OK, Extra, Cancel and Help: labels[0] to labels[m - 1] (1 <= m <= 4, each at most 8
// characters) from column left + 2, 11 columns apart, on rows bottom - 3 to bottom - 1. The
// focus goes round the fields and the m buttons as NextFormFocus says, Left and Right round the
// buttons; Enter in a field answers button `fieldEnter` (0 when it names none, as a script's
// default button is taken there); Enter and Space press the button that has the
// focus; a click presses a button; Esc and a right click answer `cancel` (kNoButton when no
// button stands for them). Returns the index of the button answered, or `cancel`; `current` is
// the index of the field that had the focus last (0 when none had it), so that a caller can
// tell which field a Help button was asked about. The rest is FormBox's; the caller picks a box
// with right >= left + 11m + 1.
int16_t FormRowBox(int16_t left, int16_t top, int16_t right, int16_t bottom,
                   std::vector<std::string>& lines, int16_t count, int16_t justify, int16_t& fore,
                   int16_t& back, int16_t& frame, int16_t& shadow, int16_t& effect,
                   std::string& title, std::vector<FormItem>& items, int16_t mouse,
                   int16_t btnStyle, int16_t btnLook, const std::vector<std::string>& labels,
                   int16_t fieldEnter, int16_t cancel, int16_t& current, int16_t& exitKey);

}  // namespace txw
