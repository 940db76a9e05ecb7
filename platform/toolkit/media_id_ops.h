#pragma once

#include <cstdint>

namespace tk {

// DOS Get Media ID for a drive (0 = current, 1 = A) into the 25-byte record at a linear
// address of emulated memory. Errors are not reported; on failure the record keeps its old
// contents.
void GetMediaId(int16_t driveNo, uint32_t buffer);

// DOS Set Media ID from the record at the address. Errors are not reported.
void SetMediaId(int16_t driveNo, uint32_t buffer);

}  // namespace tk
