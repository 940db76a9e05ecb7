#pragma once

#include <cstdint>
#include <string>

namespace tk {

// The display adapter: the kind in the low byte (1 MDA, 2 CGA, 3 to 5 the Hercules family,
// 6 EGA, 7 PGA, 8 VGA, 9 MCGA); in the high byte the video memory in units of 16 KB (bits 0 to
// 6) and bit 7 set for a monochrome display. The emulated PC has a colour VGA with 256 KB
// (1008h), or a monochrome display adapter, whose 4 KB make no whole unit (8001h).
int16_t DetectAdapter();

// The current BIOS video mode; a Hercules adapter in graphics mode would report 8.
int16_t VideoMode();

// The current video mode, the number of text columns and the active display page.
void VideoState(int16_t& mode, int16_t& columns, int16_t& page);

// Stores the text in video memory from cell (row - 1) * columns + column - 1 of the page on,
// each character with attr, without clipping (offsets wrap within the video segment) and
// without moving the cursor. A monochrome adapter has one page, so page is ignored there. The
// emulated display shows no snow, so a slow write (fast = 0) waits for no retrace.
void WritePage(const std::string& text, int16_t row, int16_t column, int16_t attr, int16_t page,
               int16_t fast);

}  // namespace tk
