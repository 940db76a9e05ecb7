#pragma once

#include <cstdint>

namespace txw {

// Byte `index` (1 to 16) of the BIOS inter-application communication area, 0 to 255; -1 for
// an index outside 1 to 16.
int16_t CommAreaByte(int16_t index);

// Stores the low 8 bits of byteValue as byte `index` (1 to 16) of the area; an index outside
// 1 to 16 is ignored.
void SetCommAreaByte(int16_t index, int16_t byteValue);

}  // namespace txw
