#pragma once

#include <cstdint>

namespace pc {

// The machine's pseudo-random generator: a splitmix64 sequence, uniform and the same on every
// host for the same seed.
class RandomGenerator {
 public:
  void Seed(uint64_t seed) { state_ = seed; }
  // The next number, uniform in [0, 1). It carries 24 random bits, so that as a 32-bit float
  // it never rounds up to 1.
  float Next();

 private:
  uint64_t state_ = 0;
};

}  // namespace pc
