#pragma once

#include <cstdint>

#include "../memory/memory.h"
#include "../video/video.h"

namespace svc {

// The video adapter of the installed machine: its mode and its text pages.
pc::Video& Video();

// A byte of memory as a program reads it; the BIOS tick count is brought up to the clock.
uint8_t Peek(uint16_t segment, uint16_t offset);
void Poke(uint16_t segment, uint16_t offset, uint8_t value);

// Emulated memory at a linear address, for structures handed to DOS (transfer areas, media ID
// records). Valid while the machine is installed.
uint8_t* MemoryAt(uint32_t linear);

// The segment of the text screen: B000h when the byte at 40h:63h (the CRT port) is 180, a
// monochrome adapter, else B800h.
uint16_t TextSegment();

// Byte offset of the cell at (row, column), both 1-based, in the text segment; its attribute
// byte follows it.
constexpr uint16_t CellOffset(int row, int column) {
  return static_cast<uint16_t>((row - 1) * pc::Video::kColumns * 2 + (column - 1) * 2);
}

// Shows the screen now as a frame of an animation that the user must see.
void ShowFrame();

}  // namespace svc
