#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace txw {

// Values of `justify` that place the message lines of a dialog. Any other value writes them
// as they stand, like kJustifyAsIs.
inline constexpr int16_t kJustifyAsIs = 0;
// Each line padded on the left with blanks to right - left - 5 columns and cut to its last
// that many characters, written from column left + 3; the padded lines are stored back.
inline constexpr int16_t kJustifyRight = 1;
// Each line centred between left and right; a line longer than right - left is not shown.
inline constexpr int16_t kJustifyCentre = 2;

// Opens a dialog's window with PopWindow (a plain box, layout 0, on float copies of the
// coordinates, so that the box is not corrected for the caller), makes fore on back current
// and writes lines[0] to lines[count - 1] on rows top + 2 onward, from column left + 3 unless
// justify says otherwise, with the cursor hidden. fore, back, frame, shadow, effect and title
// go to PopWindow as they are and carry back what it corrects; lines carry back the padded
// lines of kJustifyRight. count must not exceed lines.size().
void OpenMessageWindow(int16_t left, int16_t top, int16_t right, int16_t bottom,
                       std::vector<std::string>& lines, int16_t count, int16_t justify,
                       int16_t& fore, int16_t& back, int16_t& frame, int16_t& shadow,
                       int16_t& effect, std::string& title);

}  // namespace txw
