#pragma once

#include <cstdint>
#include <string_view>

namespace txw {

// Stores the characters of the text straight into consecutive cells of the text screen's video
// memory from (row, column) on (B000h on a monochrome adapter, else B800h), each with the
// attribute back * 16 + fore, where a fore of 16 or more gives up its 16 for the blink bit 128:
// fore 20 on back 1 is 148. Nothing is clipped (a text past column 80 goes on in the next
// row), the cursor does not move and the console colours stay.
void PokeText(std::string_view text, int16_t row, int16_t column, int16_t fore, int16_t back);

}  // namespace txw
