#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace txw {

// The library's own addition: a progress gauge, drawn and returned at once; nothing waits.
// The caller draws it again with a new percentage (GaugeBar redraws only the bar) or a new
// message (Gauge again, with effect 0 so that it does not open again).

// The bar of a gauge on `row` from column left to right: the first percent / 100 of its cells
// (rounded down) in hiFore on hiBack, the rest as light shade (176) in fore on back, and the
// percentage ("42%") centred over the whole bar. A percent below 0 counts as 0 and above 100 as
// 100. Nothing is drawn when right < left.
void GaugeBar(int16_t row, int16_t left, int16_t right, int16_t percent, int16_t fore, int16_t back,
              int16_t hiFore, int16_t hiBack);

// The library's own addition: a bar on `row` from column left to right whose first `filled`
// cells (clamped to the bar) are in hiFore on hiBack and the rest light shade (176) in fore on
// back, with `label` centred over the whole bar. Nothing is drawn when right < left.
void LabelledBar(int16_t row, int16_t left, int16_t right, int16_t filled, std::string_view label,
                 int16_t fore, int16_t back, int16_t hiFore, int16_t hiBack);

// A gauge window like ButtonDialog's, from (left, top) to (right, bottom): the message
// lines[0] to lines[count - 1] placed as `justify` says, and the bar on row bottom - 2 from
// column left + 3 to right - 3. fore, back, frame, shadow, effect and title go to PopWindow
// and carry back its corrections. The cursor is left hidden. No geometry is checked: the
// caller picks a box that holds the lines above row bottom - 2.
void Gauge(int16_t left, int16_t top, int16_t right, int16_t bottom,
           std::vector<std::string>& lines, int16_t count, int16_t justify, int16_t& fore,
           int16_t& back, int16_t& frame, int16_t& shadow, int16_t& effect, std::string& title,
           int16_t percent, int16_t hiFore, int16_t hiBack);

}  // namespace txw
