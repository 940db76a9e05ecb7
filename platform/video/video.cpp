/*
 * Keeps the text display's state and cells in the machine's memory rather than in members of its
 * own. The constructor fills in the BIOS data area and blanks the screen; the later queries read
 * that area back. Cell access combines Segment(), ActivePage() and CellOffset() on every call, so
 * a change to the CRT port or page bytes takes effect at once.
 */
#include "platform/video/video.h"

namespace pc {

namespace {
constexpr uint8_t kMonoCrtPortLow = 0xB4;  // 3B4h
}  // namespace

Video::Video(Memory& memory, Adapter adapter) : memory_(memory), adapter_(adapter) {
  const bool mono = adapter == Adapter::kMonochrome;
  // Equipment word bits 4-5: 11b an 80-column monochrome display, 10b an 80-column colour one.
  uint16_t equipment = memory_.PeekWord(kBiosDataSegment, bda::kEquipment);
  equipment = static_cast<uint16_t>((equipment & ~0x30) | (mono ? 0x30 : 0x20));
  memory_.PokeWord(kBiosDataSegment, bda::kEquipment, equipment);
  memory_.Poke(kBiosDataSegment, bda::kVideoMode, mono ? 7 : 3);
  memory_.PokeWord(kBiosDataSegment, bda::kColumns, kColumns);
  memory_.PokeWord(kBiosDataSegment, bda::kPageSize, kPageBytes);
  memory_.PokeWord(kBiosDataSegment, bda::kPageOffset, 0);
  memory_.Poke(kBiosDataSegment, bda::kActivePage, 0);
  memory_.PokeWord(kBiosDataSegment, bda::kCrtPort, mono ? 0x3B4 : 0x3D4);
  memory_.Poke(kBiosDataSegment, bda::kRowsLessOne, kRows - 1);
  // Blanking comes after the fields above because Store derives its segment and page from them.
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) Store(row, column, ' ', 0x07);
  }
}

bool Video::Monochrome() const {
  // Words are stored low byte first, so this byte is B4h for port 3B4h and D4h for 3D4h.
  return memory_.Peek(kBiosDataSegment, bda::kCrtPort) == kMonoCrtPortLow;
}

uint8_t Video::Mode() const {
  return memory_.Peek(kBiosDataSegment, bda::kVideoMode);
}

int Video::Columns() const {
  return memory_.PeekWord(kBiosDataSegment, bda::kColumns);
}

int Video::Rows() const {
  return memory_.Peek(kBiosDataSegment, bda::kRowsLessOne) + 1;
}

uint8_t Video::ActivePage() const {
  // The monochrome adapter has one page, so the stored page number is ignored there.
  return Monochrome() ? 0 : memory_.Peek(kBiosDataSegment, bda::kActivePage);
}

uint16_t Video::Segment() const {
  return Monochrome() ? kMonoTextSegment : kColourTextSegment;
}

uint16_t Video::CellOffset(int row, int column, uint8_t page) const {
  // Row 2, column 3 of page 1 is at 4096 + 160 + 4 = 4260. The row width is the constant, so
  // changing the BIOS column count does not move cells.
  return static_cast<uint16_t>(page * kPageBytes + (row - 1) * kColumns * 2 + (column - 1) * 2);
}

uint8_t Video::Character(int row, int column) const {
  return memory_.Peek(Segment(), CellOffset(row, column, ActivePage()));
}

uint8_t Video::Attribute(int row, int column) const {
  return memory_.Peek(Segment(), static_cast<uint16_t>(CellOffset(row, column, ActivePage()) + 1));
}

void Video::Store(int row, int column, uint8_t character, uint8_t attribute) {
  const uint16_t offset = CellOffset(row, column, ActivePage());
  memory_.Poke(Segment(), offset, character);
  memory_.Poke(Segment(), static_cast<uint16_t>(offset + 1), attribute);
}

void Video::StoreAttribute(int row, int column, uint8_t attribute) {
  memory_.Poke(Segment(), static_cast<uint16_t>(CellOffset(row, column, ActivePage()) + 1),
               attribute);
}

const uint8_t* Video::ActiveCells() const {
  // Points at the page active at the time of the call; fetch it again after a page or port change.
  return memory_.At(Memory::Linear(Segment(), CellOffset(1, 1, ActivePage())));
}

}  // namespace pc
