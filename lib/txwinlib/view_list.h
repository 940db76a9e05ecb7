#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "list_texts.h"

namespace txw {

// Shows lines 1 to n (lines[0] to lines[n - 1] of a list of texts) in a window showing rows top to
// bottom (h = bottom - top + 1 rows, n >= h) from column left, each line cut or padded to `width`
// once the view has moved. Keys: Up and Down one line, PgUp and PgDn (and Enter) a page
// overlapping the last by one line, Home, End; none wraps. Esc closes; any other key beeps.
// With mouse nonzero a scroll bar stands over the right frame (when h >= 2), its thumb
// following the top line: the arrows and the track scroll, once per look at the held button,
// and the right button closes.
//
// fore, back, frame, shadow, effect and title go to PopWindow and carry back what it
// corrects. The window stays on the screen.
void ViewList(const ListTexts& lines, int16_t n, int16_t width, int16_t top, int16_t bottom,
              int16_t left, int16_t& fore, int16_t& back, int16_t& frame, int16_t& effect,
              int16_t& shadow, std::string& title, int16_t mouse);

}  // namespace txw
