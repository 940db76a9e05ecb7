#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "list_texts.h"

namespace txw {

// The library's own addition: ChoiceBox for a message longer than its window, which the keys
// and the mouse scroll instead of cutting it. The window from (left, top) to (right, bottom),
// its buttons on rows bottom - 3 to bottom - 1, their labels, the focus, Tab, Shift-Tab, Left,
// Right, Enter, Space, Esc, the labels' letters, a click on a button, a right click and what
// the routine returns are ChoiceBox's.
//
// The message, lines 1 to n, shows on the h rows top + 2 to bottom - 5 from column left + 3,
// each line cut or padded to right - left - 5 columns; rows below a message shorter than h stay
// blank. It scrolls as ViewList's lines do: Up and Down one line, PgUp and PgDn a page that
// overlaps the last by one line, Home and End; none wraps. With mouse nonzero and h >= 2 a
// scroll bar stands over the right frame on those rows, its thumb following the top line: the
// arrows and the track scroll, once per look while the left button is held on them. With one
// button, Left and Right move the lines sideways a column at a time, as far as the longest of
// the lines shown reaches, so that lines wider than the box can be read; with two they move the
// focus. Other keys are ignored. The caller picks a box of at least 8 rows (h >= 1) and columns for
// the buttons.
int16_t ScrollChoiceBox(const ListTexts& lines, int16_t n, int16_t left, int16_t top, int16_t right,
                        int16_t bottom, int16_t& fore, int16_t& back, int16_t& frame,
                        int16_t& shadow, int16_t& effect, std::string& title,
                        const std::string& firstLabel, const std::string& secondLabel,
                        int16_t focus, int16_t mouse, int16_t btnStyle, int16_t btnLook,
                        int16_t& exitKey);

// The library's own addition: ScrollChoiceBox with a row of up to four buttons, as scripts'
// long messages offer OK, Extra, Cancel and Help: labels[0] to labels[m - 1] (1 <= m <= 4, each
// at most 8 characters) from column left + 2, 11 columns apart, button `focus` with the focus at
// the start. The keys and the mouse are ButtonRowBox's (choice_box.h), Esc and a right click
// answering button `cancel`; the message scrolls as ScrollChoiceBox's, sideways with Left and
// Right only when there is one button. Returns the index of the button answered.
int16_t ScrollRowBox(const ListTexts& lines, int16_t n, int16_t left, int16_t top, int16_t right,
                     int16_t bottom, int16_t& fore, int16_t& back, int16_t& frame, int16_t& shadow,
                     int16_t& effect, std::string& title, const std::vector<std::string>& labels,
                     int16_t focus, int16_t cancel, int16_t mouse, int16_t btnStyle,
                     int16_t btnLook, int16_t& exitKey);

}  // namespace txw
