/*
 * Gives access to the installed machine's screen and memory, holding no state between calls.
 */
#include "platform/services/video_memory.h"

#include "platform/memory/memory.h"
#include "platform/services/pc.h"

namespace svc {

namespace {
// 180 is B4h, the low byte of port 3B4h; Peek reads one byte, so only that half is compared.
constexpr uint8_t kMonochromeCrtPort = 180;
}

pc::Video& Video() {
  return pc().video();
}

uint8_t Peek(uint16_t segment, uint16_t offset) {
  return pc().Peek(segment, offset);
}

void Poke(uint16_t segment, uint16_t offset, uint8_t value) {
  pc().Poke(segment, offset, value);
}

// Bypasses the PC's Peek, and with it the tick count update made there.
uint8_t* MemoryAt(uint32_t linear) {
  return pc().memory().At(linear);
}

uint16_t TextSegment() {
  return Peek(pc::kBiosDataSegment, pc::bda::kCrtPort) == kMonochromeCrtPort
             ? pc::kMonoTextSegment
             : pc::kColourTextSegment;
}

void ShowFrame() {
  pc().ShowFrame();
}

}  // namespace svc
