#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace txw {

// Writes the text on the row, centred between the columns left and right: from column
// left + (right - left - L) / 2 + 1 for a text of L characters, in the current colours, the
// cursor's visibility unchanged. A text longer than right - left is not written at all.
void CenterBetween(std::string_view text, int16_t row, int16_t left, int16_t right);

// The text in a field of exactly `width` characters: a shorter text placed from position
// (width - length) / 2 + 1 among blanks (an odd blank goes to the right), a longer one cut to
// its first `width` characters. A width below 1 gives the empty text.
std::string FitCentered(std::string_view text, int16_t width);

}  // namespace txw
