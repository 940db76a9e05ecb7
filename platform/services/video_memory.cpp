#include "platform/services/video_memory.h"

#include "platform/machine/machine.h"

namespace svc {

namespace {
constexpr uint8_t kMonochromeCrtPort = 180;
}

uint8_t Peek(uint16_t segment, uint16_t offset) {
  return pc::machine().Peek(segment, offset);
}

void Poke(uint16_t segment, uint16_t offset, uint8_t value) {
  pc::machine().Poke(segment, offset, value);
}

uint8_t* MemoryAt(uint32_t linear) {
  return pc::machine().memory().At(linear);
}

uint16_t TextSegment() {
  return Peek(pc::kBiosDataSegment, pc::bda::kCrtPort) == kMonochromeCrtPort
             ? pc::kMonoTextSegment
             : pc::kColourTextSegment;
}

void ShowFrame() {
  pc::machine().ShowFrame();
}

}  // namespace svc
