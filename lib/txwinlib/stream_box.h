#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace txw {

// The library's own addition: the rows of a window that show the last lines of a stream (a
// program's output, a growing file) as they arrive, the newest at the bottom. The caller
// opens the window (InfoBox, with the message lines above these rows) and draws the rows
// again after each line.

// `shown` after `line` arrives: its tabs expanded to the next multiple of eight columns, its
// carriage returns and other control characters (below 32) dropped, cut to `width` columns
// and appended; the oldest rows are dropped while there are more than `rows` (at least 1).
void AppendStreamLine(std::vector<std::string>& shown, std::string_view line, int16_t rows,
                      int16_t width);

// Writes shown[0] onward on rows `top` onward from column `left` in fore on back, each padded
// with blanks to `width` columns so that nothing of an earlier row stays behind.
void DrawStreamRows(const std::vector<std::string>& shown, int16_t top, int16_t left, int16_t width,
                    int16_t fore, int16_t back);

}  // namespace txw
