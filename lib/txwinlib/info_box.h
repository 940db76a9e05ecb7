#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace txw {

// The library's own addition: a message in a window, drawn and returned at once; the caller
// decides how long it stays and what replaces it. A window like ButtonDialog's, from
// (left, top) to (right, bottom), with the message lines[0] to lines[count - 1] placed as
// `justify` says and no answers. fore, back, frame, shadow, effect and title go to PopWindow
// and carry back its corrections; lines carry back the padded lines of right-aligned
// placement. The cursor is left hidden.
void InfoBox(int16_t left, int16_t top, int16_t right, int16_t bottom,
             std::vector<std::string>& lines, int16_t count, int16_t justify, int16_t& fore,
             int16_t& back, int16_t& frame, int16_t& shadow, int16_t& effect, std::string& title);

}  // namespace txw
