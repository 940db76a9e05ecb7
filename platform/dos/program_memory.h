#pragma once

#include <cstdint>

#include "../memory/memory.h"

namespace pc {

// Where the running program's DOS structures live in emulated memory: its program segment
// prefix, whose second half (PSP:0080h) is the transfer area DOS starts the program with.
inline constexpr uint16_t kProgramSegment = 0x0800;
inline constexpr uint32_t kDefaultTransferArea = Memory::Linear(kProgramSegment, 0x80);

// Below the program segment prefix, 64 bytes of emulated memory for each library module that
// hands DOS a structure of its own (a transfer area, a media ID record).
inline constexpr uint16_t kModuleDataSegment = 0x0700;
inline constexpr uint32_t kModuleAreaBytes = 64;

enum class ModuleArea : uint32_t {
  kTxwinlib = 0,
  kMixed = 1,
  kToolkit = 2,
};

constexpr uint32_t ModuleAreaAddress(ModuleArea module) {
  return Memory::Linear(kModuleDataSegment, 0) + static_cast<uint32_t>(module) * kModuleAreaBytes;
}

}  // namespace pc
