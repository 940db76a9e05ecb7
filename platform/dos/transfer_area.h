#pragma once

#include <cstdint>

namespace pc {

// The layout of what find-first and find-next write into the transfer area. The first 21
// bytes are the kernel's: the drive, the search template, the search attribute and the
// serial number of the search; the found entry follows.
namespace dta {
inline constexpr uint32_t kBytes = 43;
inline constexpr uint32_t kDrive = 0;
inline constexpr uint32_t kTemplate = 1;
inline constexpr uint32_t kSearchAttribute = 12;
inline constexpr uint32_t kSerial = 13;
inline constexpr uint32_t kAttribute = 21;
inline constexpr uint32_t kTime = 22;
inline constexpr uint32_t kDate = 24;
inline constexpr uint32_t kSize = 26;
inline constexpr uint32_t kName = 30;  // NUL-terminated 8.3 name
inline constexpr uint32_t kNameBytes = 13;
}  // namespace dta

}  // namespace pc
