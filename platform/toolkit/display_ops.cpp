/*
 * Reports the emulated adapter's kind and state, and writes text straight into video memory. The
 * reports ask the adapter on each call, while the writing goes byte by byte through the machine's
 * Poke.
 */
#include "platform/toolkit/display_ops.h"

#include "platform/services/video_memory.h"
#include "platform/video/video.h"

namespace tk {

namespace {
constexpr int kMda = 1;
constexpr int kVga = 8;
constexpr int kMonochromeDisplay = 0x80;
constexpr int kVgaMemoryUnits = 256 / 16;
}  // namespace

int16_t DetectAdapter() {
  // The shift binds tighter than the OR: 16 << 8 | 8 is 1008h. The monochrome 8001h has the top
  // bit set, so it comes back as a negative int16_t.
  const int code =
      svc::Video().Monochrome() ? kMonochromeDisplay << 8 | kMda : kVgaMemoryUnits << 8 | kVga;
  return static_cast<int16_t>(code);
}

int16_t VideoMode() {
  return svc::Video().Mode();
}

void VideoState(int16_t& mode, int16_t& columns, int16_t& page) {
  const pc::Video& video = svc::Video();
  mode = video.Mode();
  columns = static_cast<int16_t>(video.Columns());
  page = video.ActivePage();
}

void WritePage(const std::string& text, int16_t row, int16_t column, int16_t attr, int16_t page,
               int16_t /*fast*/) {
  const pc::Video& video = svc::Video();
  const int32_t pageNumber = video.Monochrome() ? 0 : page;
  // With 80 columns, row 2, column 1 is cell 80, byte 160 of the page.
  const int32_t cell = (int32_t{row} - 1) * video.Columns() + column - 1;
  // Unsigned, so that the offset wraps within the segment as on the real adapter.
  auto offset = static_cast<uint32_t>(pageNumber * pc::Video::kPageBytes + cell * 2);
  const uint16_t segment = video.Segment();
  for (const char c : text) {
    svc::Poke(segment, static_cast<uint16_t>(offset), static_cast<uint8_t>(c));
    svc::Poke(segment, static_cast<uint16_t>(offset + 1), static_cast<uint8_t>(attr));
    offset += 2;
  }
}

}  // namespace tk
