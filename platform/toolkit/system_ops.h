#pragma once

#include <cstdint>

namespace tk {

// The DOS version word, major version in the low byte: the true version (function 3306h) when
// DOS gives one, else function 30h's, where a major version of 0 counts as 1.0.
uint16_t DosVersion();

// Works on byte ((index - 1) AND 15) of the inter-application communication area: with mode 1
// it first stores the low 8 bits of byteValue there. Returns that byte.
int16_t CommArea(int16_t mode, int16_t index, int16_t byteValue);

}  // namespace tk
