#pragma once

#include <cstdint>
#include <string>

namespace txw {

// Types the text out on the active display page from (row, column), character by character:
// each is written in firstAttr, shown, and after a pause rewritten in secondAttr. pause 0 waits
// nothing, n > 0 waits (n + 1) * 25 display retraces (about n + 1 ms). fast = 0 asks for writes
// during retraces, for displays that show snow; the emulated one shows none. Nothing is
// clipped: a text too long for the row runs on into the next.
void RevealText(const std::string& text, int16_t row, int16_t column, int16_t pause,
                int16_t firstAttr, int16_t secondAttr, int16_t fast);

}  // namespace txw
