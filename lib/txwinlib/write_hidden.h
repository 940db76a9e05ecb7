#pragma once

#include <string_view>

namespace txw {

// Positions the cursor at (row, column) with it hidden and writes the text there in the
// current colours; the cursor stays after the text.
void WriteHidden(int row, int column, std::string_view text);

}  // namespace txw
