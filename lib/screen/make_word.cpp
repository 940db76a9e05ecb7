#include "lib/screen/make_word.h"

namespace txw {

int16_t MakeWord(int16_t low, int16_t high) {
  // In 32 bits, then wrapped to 16 on purpose.
  return static_cast<int16_t>(static_cast<uint16_t>(int32_t{high} * 256 + low));
}

}  // namespace txw
