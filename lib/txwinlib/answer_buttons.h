#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace txw {

// The library's own addition: the pair of answer buttons of the boxes that move a focus onto
// them (InputBox, CheckList, RadioList). Two push buttons of 10 columns by 3 rows, one column
// apart, labelled "OK" and "Cancel", or "Exit" and "Return" when SharedState.ButtonSet is
// nonzero. The first answers 1, the second 0.
struct AnswerButton {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string_view label;

  bool Holds(int row, int column) const {
    return column >= x1 && column <= x2 && row >= y1 && row <= y2;
  }
};
using AnswerButtons = std::array<AnswerButton, 2>;

// What has the focus in a box with answer buttons, in the order Tab goes round: the box's own
// content (a field, a list), then the first and the second button.
enum BoxFocus { kOnContent, kOnFirst, kOnSecond };

// The focus after a key code: Tab to the next, Shift-Tab to the one before (round the three);
// Left and Right from one button to the other; any other key, or Left and Right on the content,
// keep it.
BoxFocus NextBoxFocus(BoxFocus focus, int16_t keyCode);

// NextBoxFocus for a box whose second button may be left out: without it, Tab from the first
// button goes to the content, Shift-Tab from the content to the first, and Left and Right keep it.
BoxFocus NextBoxFocus(BoxFocus focus, int16_t keyCode, bool secondShown);

// Draws the first button, and the second when secondShown, as DrawAnswerButtons does.
void DrawShownAnswerButtons(const AnswerButtons& buttons, bool secondShown, int focused,
                            int16_t fore, int16_t back, int16_t btnStyle, int16_t btnLook);

// The index of the button that has the focus, 0 or 1; -1 for the content.
int FocusedButton(BoxFocus focus);

// The pair on rows top to top + 2, the first from column left, the second from left + 11.
AnswerButtons MakeAnswerButtons(int16_t left, int16_t top);

// A label with a blank either side, so that the reverse colours of the focus read as a bar.
std::string PaddedLabel(std::string_view label);

// Draws both buttons raised, each label padded and placed as DrawButton places it; the one
// whose index (0 or 1) is `focused` has its label in reverse colours (back on fore), any other
// value of `focused` leaves both in fore on back.
void DrawAnswerButtons(const AnswerButtons& buttons, int focused, int16_t fore, int16_t back,
                       int16_t btnStyle, int16_t btnLook);

// Draws one of them raised, its label padded, in reverse colours (back on fore) when focused.
void DrawAnswerButton(const AnswerButton& button, bool focused, int16_t fore, int16_t back,
                      int16_t btnStyle, int16_t btnLook);

// The index of the first of the `shown` buttons (1 or 2) whose label begins with the letter or
// digit of keyCode, in either case; none for any other key.
std::optional<int> ButtonOfLetter(const AnswerButtons& buttons, int shown, int16_t keyCode);

// PressButton on one of them with its padded label, the text cursor hidden first.
void PressAnswerButton(const AnswerButton& button, int16_t fore, int16_t back, int16_t btnStyle,
                       int16_t btnLook);

}  // namespace txw
