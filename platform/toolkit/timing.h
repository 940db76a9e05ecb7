#pragma once

#include <cstdint>

namespace tk {

// Returns after about that many milliseconds; 0 or less returns at once. The program sleeps
// meanwhile instead of spinning.
void DelayMs(int32_t milliseconds);

}  // namespace tk
