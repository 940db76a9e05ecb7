/*
 * Translates two hardware codes into the library's terms: a packed adapter code, which
 * ReadAdapterCode takes apart with bit arithmetic, and the BIOS video mode, which is looked up in
 * a table. GetDisplayInfo only fetches the adapter code and hands it on.
 */
#include "lib/screen/display_info.h"

#include "platform/toolkit/display_ops.h"

namespace txw {

void GetDisplayInfo(int16_t& colour, int16_t& mode, int16_t& memory) {
  ReadAdapterCode(static_cast<uint16_t>(tk::DetectAdapter()), colour, mode, memory);
}

void ReadAdapterCode(uint16_t code, int16_t& colour, int16_t& mode, int16_t& memory) {
  constexpr int kMonochromeBit = 128;
  int high = code >> 8;
  const int kind = code & 0xFF;
  colour = -1;
  if (high >= kMonochromeBit) {
    colour = 0;
    high -= kMonochromeBit;
  }
  // The monochrome bit is off by now, so the largest result is 127 * 16 = 2032; a high byte of 16
  // gives 256 KB.
  memory = static_cast<int16_t>(high * 16);
  switch (kind) {
    case 1:  // MDA
      mode = 0;
      break;
    case 2:  // CGA
      mode = 2;
      break;
    case 3:  // the Hercules family: monochrome whatever the display says
    case 4:
    case 5:
      mode = 3;
      colour = 0;
      break;
    case 6:  // EGA
      // Depends on colour having been settled before the switch.
      mode = colour != 0 ? 9 : 10;
      break;
    case 7:  // PGA, VGA, MCGA
    case 8:
    case 9:
      mode = 13;
      break;
    default:
      break;
  }
}

int16_t CurrentScreenMode() {
  // By BIOS video mode 0 to 19.
  constexpr int16_t kScreenModes[] = {0, 0, 0,  0, 1, 1,  2, 0,  3,  5,
                                      6, 4, -1, 7, 8, 10, 9, 11, 12, 13};
  constexpr int kLastMode = 19;
  // This slot of the table holds -1, so modes out of range share its answer.
  constexpr int kUnlisted = 12;
  int biosMode = tk::VideoMode();
  // Must come before the range check, which would turn 66 into the unlisted mode.
  if (biosMode == 66) biosMode = 11;
  if (biosMode < 0 || biosMode > kLastMode) biosMode = kUnlisted;
  return kScreenModes[biosMode];
}

}  // namespace txw
