#pragma once

#include <cstdint>
#include <string>

namespace tk {

// Shows `text` on the bottom row of the screen and waits for a key. The row is cleared in
// yellow on magenta (5Eh), or black on white (70h) in monochrome mode 7; the text is written
// from column 2, cut to (columns - 15) characters, and a blinking "Press a key" from column
// (columns - 11). The cursor and the mouse pointer are hidden meanwhile. The bell sounds and
// the keyboard buffer is emptied before the wait; the row, the cursor and the pointer are then
// restored. Returns the key's character code, 0 for an extended key.
int16_t MessageLine(std::string& text);

}  // namespace tk
