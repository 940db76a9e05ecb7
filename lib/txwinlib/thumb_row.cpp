#include "lib/txwinlib/thumb_row.h"

#include "lib/numbers/int16_rounding.h"

namespace txw {

int16_t ThumbRow(int16_t span, int16_t trackLen, int16_t position) {
  // Without a span there is no quotient; 0 keeps the rounding below defined.
  const float quotient = span == 0 ? 0.0f : static_cast<float>(position) / static_cast<float>(span);
  const float place = quotient * static_cast<float>(trackLen);
  int16_t row = RndInt16(place);
  if (row < 1) row = 1;
  if (row > trackLen) row = trackLen;
  return row;
}

}  // namespace txw
