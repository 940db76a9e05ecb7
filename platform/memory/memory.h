#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace pc {

// Flat real-mode memory: segment * 16 + offset, up to FFFF:FFFF. It starts zeroed; pages the
// program never touches cost no memory.
class Memory {
 public:
  static constexpr uint32_t kSize = 0x110000;

  // Throws std::bad_alloc when the memory cannot be had.
  Memory();

  static constexpr uint32_t Linear(uint16_t segment, uint16_t offset) {
    return uint32_t{segment} * 16u + offset;
  }

  uint8_t Peek(uint16_t segment, uint16_t offset) const { return bytes_[Linear(segment, offset)]; }
  void Poke(uint16_t segment, uint16_t offset, uint8_t value) {
    bytes_[Linear(segment, offset)] = value;
  }
  // Little-endian words, as the x86 stores them.
  uint16_t PeekWord(uint16_t segment, uint16_t offset) const;
  void PokeWord(uint16_t segment, uint16_t offset, uint16_t value);

  uint8_t* At(uint32_t linear) { return bytes_.get() + linear; }
  const uint8_t* At(uint32_t linear) const { return bytes_.get() + linear; }

 private:
  struct Free {
    void operator()(uint8_t* bytes) const { std::free(bytes); }
  };
  // From calloc, which takes a block this large zeroed from the kernel, page by page as it is
  // first touched, instead of writing zeros over all of it.
  std::unique_ptr<uint8_t[], Free> bytes_;
};

// Segments of the BIOS data area and of the text pages.
inline constexpr uint16_t kBiosDataSegment = 0x0040;
inline constexpr uint16_t kColourTextSegment = 0xB800;
inline constexpr uint16_t kMonoTextSegment = 0xB000;

// Offsets in the BIOS data area.
namespace bda {
inline constexpr uint16_t kEquipment = 0x10;
inline constexpr uint16_t kVideoMode = 0x49;
inline constexpr uint16_t kColumns = 0x4A;
inline constexpr uint16_t kPageSize = 0x4C;
inline constexpr uint16_t kPageOffset = 0x4E;
inline constexpr uint16_t kCursorPositions = 0x50;
inline constexpr uint16_t kActivePage = 0x62;
inline constexpr uint16_t kCrtPort = 0x63;
inline constexpr uint16_t kTicks = 0x6C;
inline constexpr uint16_t kMidnight = 0x70;
inline constexpr uint16_t kRowsLessOne = 0x84;
inline constexpr uint16_t kCommArea = 0xF0;
}  // namespace bda

}  // namespace pc
