#pragma once

#include <cstdint>
#include <vector>

#include "platform/memory/memory.h"
#include "tests/lib/txwinlib/dialog_fixture.h"

namespace txwtest {

// A dialog test for the menus, which must put back every byte of the screen they cover.
class MenuTest : public DialogTest {
 protected:
  // Every byte of the text page: character, attribute, cell after cell.
  std::vector<uint8_t> Screen() {
    std::vector<uint8_t> bytes;
    for (uint16_t offset = 0; offset < 4000; ++offset)
      bytes.push_back(Machine().Peek(pc::kColourTextSegment, offset));
    return bytes;
  }
  // Fills the page with characters and attributes that differ from cell to cell.
  void Scribble() {
    for (uint16_t offset = 0; offset < 4000; ++offset) {
      const auto cell = static_cast<uint16_t>(offset / 2);
      Machine().Poke(pc::kColourTextSegment, offset,
                     static_cast<uint8_t>(offset % 2 == 0 ? 'a' + cell % 26 : cell * 37 % 256));
    }
  }
};

}  // namespace txwtest
