#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace txw {

// The one-answer notice: a window like ButtonDialog's, with the same sixteen arguments and the
// same corrections carried back, that stays until the user acknowledges it; it returns nothing.
//
// With mouse nonzero it shows one push button, "Exit", at the columns left + 2 to left + 11 on
// the rows bottom - 3 to bottom - 1, and is acknowledged by a left click on it (after its press
// animation), a right click anywhere, or Esc, Enter or "E" in either case; other keys are
// ignored. Without a mouse it shows the hint " Hit any key " centred on row bottom - 1 (when
// right - left >= 13) and any key acknowledges it, extended keys included. SharedState.ButtonSet
// plays no part. The window stays; with mouse nonzero the mouse pointer stays shown.
void KeyNotice(int16_t left, int16_t top, int16_t right, int16_t bottom,
               std::vector<std::string>& lines, int16_t count, int16_t justify, int16_t& fore,
               int16_t& back, int16_t& frame, int16_t& shadow, int16_t& effect, std::string& title,
               int16_t mouse, int16_t btnStyle, int16_t btnLook);

}  // namespace txw
