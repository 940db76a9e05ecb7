#pragma once

#include <cstdint>

#include "../memory/memory.h"

namespace pc {

enum class Adapter {
  kColourVga,   // VGA with 256 KB, text mode 3, pages at B800h
  kMonochrome,  // monochrome display, text mode 7, one page at B000h
};

// The display adapter in 80 x 25 text mode. Its state lives in the BIOS data area, so what a
// program reads there and what the hosts draw agree.
class Video {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;
  static constexpr uint16_t kPageBytes = 4096;

  Video(Memory& memory, Adapter adapter);

  Adapter adapter() const { return adapter_; }
  bool Monochrome() const;
  uint8_t Mode() const;
  int Columns() const;
  int Rows() const;
  uint8_t ActivePage() const;
  // The text segment as the Parts derive it: B000h when the CRT port byte is 180, else B800h.
  uint16_t Segment() const;
  // Offset of a cell of a page in the text segment; rows and columns are 1-based.
  uint16_t CellOffset(int row, int column, uint8_t page = 0) const;

  uint8_t Character(int row, int column) const;
  uint8_t Attribute(int row, int column) const;
  void Store(int row, int column, uint8_t character, uint8_t attribute);
  void StoreAttribute(int row, int column, uint8_t attribute);

  // The active page's cells for drawing.
  const uint8_t* ActiveCells() const;

  static bool OnScreen(int row, int column) {
    return row >= 1 && row <= kRows && column >= 1 && column <= kColumns;
  }

 private:
  Memory& memory_;
  Adapter adapter_;
};

}  // namespace pc
