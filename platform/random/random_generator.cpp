/*
 * Advances a 64-bit state by a constant, mixes a copy and scales its top 24 bits.
 */
#include "platform/random/random_generator.h"

namespace pc {

float RandomGenerator::Next() {
  state_ += 0x9E3779B97F4A7C15u;
  uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  z ^= z >> 31;
  return static_cast<float>(z >> 40) * 0x1p-24f;
}

}  // namespace pc
