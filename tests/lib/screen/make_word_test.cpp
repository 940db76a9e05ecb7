#include "lib/screen/make_word.h"

#include <gtest/gtest.h>

namespace txw {
namespace {

TEST(MakeWordTest, PacksTwoBytesIn16BitArithmetic) {
  struct Case {
    int16_t low, high, word;
  };
  for (const Case& c : {
           Case{65, 1, 321},
           Case{0, 128, -32768},
           Case{255, 255, -1},
           Case{0, 0, 0},
           Case{300, 1, 556},  // the low value adds into the high byte
           Case{-1, 0, -1},
           Case{0, 256, 0},  // wraps
           Case{32767, 127, -257},
       }) {
    EXPECT_EQ(MakeWord(c.low, c.high), c.word) << c.low << ", " << c.high;
  }
}

}  // namespace
}  // namespace txw
