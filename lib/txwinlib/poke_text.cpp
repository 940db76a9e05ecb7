#include "lib/txwinlib/poke_text.h"

#include "platform/machine/machine.h"

namespace txw {

void PokeText(std::string_view text, int16_t row, int16_t column, int16_t fore, int16_t back) {
  int attr = back * 16 + fore;
  if (fore >= 16) attr = attr - 16 + 128;
  pc::Machine& machine = pc::machine();
  const uint16_t segment = machine.video().Segment();
  // Offsets wrap within the segment as the 16-bit arithmetic of the original does.
  auto offset = static_cast<uint16_t>((row - 1) * 160 + (column - 1) * 2);
  for (const char c : text) {
    machine.Poke(segment, offset, static_cast<uint8_t>(c));
    machine.Poke(segment, static_cast<uint16_t>(offset + 1), static_cast<uint8_t>(attr & 0xFF));
    offset = static_cast<uint16_t>(offset + 2);
  }
}

}  // namespace txw
