#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/memory/memory.h"

namespace pc {

// The 16 bytes of the inter-application communication area (0040:00F0 to 0040:00FF), shared
// by the programs of one user on one machine through a file of 16 bytes, mode 0600. Every read
// takes in what another program may have written; every write replaces the file as a whole,
// under a lock, so that readers never see half of it. Without a file (an empty path, or one
// that cannot be written) the area lives in the emulated memory only.
class CommAreaStore {
 public:
  static constexpr int kBytes = 16;

  CommAreaStore(Memory& memory, std::filesystem::path file)
      : memory_(memory), file_(std::move(file)) {}

  // Byte 0 to 15 of the area.
  uint8_t Read(int index);
  void Write(int index, uint8_t value);

 private:
  // Copies the file's bytes into the area; false when there is no file to read.
  bool Load();

  Memory& memory_;
  std::filesystem::path file_;
};

}  // namespace pc
