/*
 * Turns text and colours into character cells in video memory, at a cursor that Locate, Clear and
 * Write move. Write and Clear take both colours as one byte from Attribute, so a colour change
 * shows only in cells stored afterwards.
 */
#include "platform/console/console.h"

#include <algorithm>

namespace pc {

void Console::SetColours(int fore, int back) {
  fore_ = fore & 31;
  back_ = back & 7;
}

uint8_t Console::Attribute() const {
  const int blink = (fore_ & 16) != 0 ? 0x80 : 0;
  // Foreground 20 on background 1 gives 0x80 | 0x10 | 0x04 = 0x94.
  return static_cast<uint8_t>(blink | back_ << 4 | (fore_ & 15));
}

void Console::Locate(int row, int column) {
  cursor_.row = std::clamp(row, 1, Video::kRows);
  cursor_.column = std::clamp(column, 1, Video::kColumns);
}

void Console::Clear() {
  const uint8_t attribute = Attribute();
  for (int row = 1; row <= Video::kRows; ++row) {
    for (int column = 1; column <= Video::kColumns; ++column) {
      video_.Store(row, column, ' ', attribute);
    }
  }
  cursor_.row = 1;
  cursor_.column = 1;
}

void Console::Write(std::string_view text) {
  const uint8_t attribute = Attribute();
  for (const char byte : text) {
    // Text left over once the last row is full is dropped.
    if (cursor_.row > Video::kRows) break;
    video_.Store(cursor_.row, cursor_.column, static_cast<uint8_t>(byte), attribute);
    if (++cursor_.column > Video::kColumns) {
      cursor_.column = 1;
      ++cursor_.row;
    }
  }
  // The cursor stays on the screen even after the last cell was written.
  if (cursor_.row > Video::kRows) {
    cursor_.row = Video::kRows;
    cursor_.column = Video::kColumns;
  }
}

}  // namespace pc
