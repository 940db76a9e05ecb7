#pragma once

#include <cstdint>
#include <vector>

namespace txw {

// Copies of a rectangle of the text screen, columns x1 to x2 and rows y1 to y2, kept as one
// 16-bit element per byte of video memory: character, then attribute, cell after cell, row
// after row, from element 0. segment is the video segment (B800h, or B000h in monochrome).
// Neither routine checks that the rectangle lies on the screen: offsets are taken within the
// segment as a DOS program would, so cells past column 80 are those at the start of the next
// row.

// The library's own addition: the segment of the text screen to hand to SaveBlock and
// RestoreBlock, B000h on a monochrome adapter (the BIOS's CRT port byte at 40h:63h is 180),
// else B800h; read afresh on every call.
uint16_t VideoSegment();

// The number of elements such a copy takes: (x2 - x1 + 1) * (y2 - y1 + 1) * 2.
int16_t BlockWords(int16_t x1, int16_t x2, int16_t y1, int16_t y2);

// Stores the rectangle's bytes into buffer from element 0; a buffer too small for them is
// first enlarged.
void SaveBlock(int16_t x1, int16_t x2, int16_t y1, int16_t y2, std::vector<int16_t>& buffer,
               uint16_t segment);

// Writes the low bytes of buffer's elements back in the same order; it stops early at the end
// of a buffer too small for the rectangle.
void RestoreBlock(int16_t x1, int16_t x2, int16_t y1, int16_t y2,
                  const std::vector<int16_t>& buffer, uint16_t segment);

}  // namespace txw
