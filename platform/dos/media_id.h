#pragma once

#include <array>
#include <cstdint>

namespace pc {

// The record of the DOS Get and Set Media ID calls: information level (word, 0), volume serial
// number (32 bits), volume label (11 bytes, blank-padded), file-system type (8 bytes,
// blank-padded).
using MediaIdRecord = std::array<uint8_t, 25>;

namespace media_id {
inline constexpr std::size_t kSerial = 2;
inline constexpr std::size_t kLabel = 6;
inline constexpr std::size_t kLabelBytes = 11;
inline constexpr std::size_t kFileSystem = 17;
inline constexpr std::size_t kFileSystemBytes = 8;
}  // namespace media_id

}  // namespace pc
