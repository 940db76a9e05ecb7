#pragma once

#include <cstdint>
#include <string_view>

namespace tk {

// Shows a modal error box of 8 rows by 50 columns at columns 15 to 64, its top on `row`
// (moved up so that the box and its shadow fit on the screen): a double frame labelled
// "Error", the message's first 40 characters from column 20 on its third row and an "Okay"
// button on its sixth row, at columns 37 to 42. colour 0 takes yellow on red, or black on
// light grey on a monochrome display; any other value is the box's attribute. The box beeps
// once and empties the keyboard buffer, then waits for Enter, Esc or, when mouse is nonzero,
// a left click on "Okay" (with the pointer shown; it waits for the release too); other keys
// are read and ignored. The screen beneath is then given back and the pointer left as it was.
// When no window can be opened the box only beeps.
void ErrorBox(int16_t row, std::string_view message, int16_t colour, int16_t mouse);

}  // namespace tk
