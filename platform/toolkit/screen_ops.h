#pragma once

#include <cstdint>
#include <string_view>

namespace tk {

// ((back AND 15) * 16) OR ((fore AND 16) * 8) OR fore, low 8 bits: 120 for (8, 7).
int16_t MakeAttr(int16_t fore, int16_t back);

// Stores the text and the attribute straight into video memory from the cell (row, column)
// on, running on into the next rows; the cursor and the console colours are left alone. A
// starting cell off the screen is clamped to it, and nothing is stored past the last cell.
void WriteAt(int16_t row, int16_t column, std::string_view text, int16_t attr);

}  // namespace tk
