#pragma once

#include <cstdint>

namespace txw {

// What display adapter is fitted, from the toolkit's adapter code: colour -1 for a colour
// display and 0 for a monochrome one, memory the video memory in KB, and mode the best screen
// mode the adapter offers (see CurrentScreenMode); mode is left as it was for an unknown kind.
// A colour VGA with 256 KB gives -1, 13 and 256.
void GetDisplayInfo(int16_t& colour, int16_t& mode, int16_t& memory);

// The same from an adapter code given: the kind in the low byte, the memory in units of 16 KB
// in bits 0 to 6 of the high byte and bit 7 set for a monochrome display.
void ReadAdapterCode(uint16_t code, int16_t& colour, int16_t& mode, int16_t& memory);

// The screen-mode number of the current BIOS video mode, by the library's table: 0 for the
// text modes 0 to 3 and 7, 13 for mode 19, and so on; mode 66 counts as 11, and mode 12 and
// every mode past 19 give -1.
int16_t CurrentScreenMode();

}  // namespace txw
