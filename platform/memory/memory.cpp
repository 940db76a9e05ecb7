/*
 * Allocates the zeroed block and builds words from two byte accesses, low byte first.
 */
#include "platform/memory/memory.h"

#include <new>

namespace pc {

Memory::Memory() : bytes_(static_cast<uint8_t*>(std::calloc(kSize, 1))) {
  if (!bytes_) throw std::bad_alloc();
}

// The offset wraps inside the segment: a word at offset FFFF has its high byte at offset 0.
uint16_t Memory::PeekWord(uint16_t segment, uint16_t offset) const {
  return static_cast<uint16_t>(Peek(segment, offset) |
                               Peek(segment, static_cast<uint16_t>(offset + 1)) << 8);
}

void Memory::PokeWord(uint16_t segment, uint16_t offset, uint16_t value) {
  Poke(segment, offset, static_cast<uint8_t>(value & 0xFF));
  Poke(segment, static_cast<uint16_t>(offset + 1), static_cast<uint8_t>(value >> 8));
}

}  // namespace pc
