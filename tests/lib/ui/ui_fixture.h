#pragma once

#include <cstdint>
#include <vector>

#include "platform/memory/memory.h"
#include "tests/lib/txwinlib/dialog_fixture.h"

namespace txwtest {

// A dialog test that runs a call and the routine below it on the same blank screen, to compare
// what each drew.
class UiTest : public DialogTest {
 protected:
  // Every byte of the text page: character, attribute, cell after cell.
  std::vector<uint8_t> Screen() {
    std::vector<uint8_t> bytes;
    for (uint16_t offset = 0; offset < 4000; ++offset)
      bytes.push_back(Machine().Peek(pc::kColourTextSegment, offset));
    return bytes;
  }
  // Blanks the page in light grey on black.
  void Blank() {
    for (uint16_t offset = 0; offset < 4000; offset += 2) {
      Machine().Poke(pc::kColourTextSegment, offset, ' ');
      Machine().Poke(pc::kColourTextSegment, static_cast<uint16_t>(offset + 1), 7);
    }
  }
};

}  // namespace txwtest
