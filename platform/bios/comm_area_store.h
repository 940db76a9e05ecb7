#pragma once

#include <cstdint>
#include <filesystem>

#include "../memory/memory.h"

namespace pc {

// The 16 bytes of the inter-application communication area (0040:00F0 to 0040:00FF), shared
// by the programs of one user on one machine through a file of 16 bytes, mode 0600, in a folder
// of the user's that nobody else may write into. Every read takes in what another program may
// have written; every write replaces the file as a whole, under a lock, so that readers never
// see half of it. Reads and writes check the folder and the file alike: only a regular file of
// the user's, writable by nobody else, of exactly 16 bytes, is taken in, and no symbolic link is
// followed. Without a usable file (an empty path, a folder or file that fails the checks) the
// area lives in the emulated memory only.
class CommAreaStore {
 public:
  static constexpr int kBytes = 16;

  CommAreaStore(Memory& memory, std::filesystem::path file)
      : memory_(memory), file_(std::move(file)) {}

  // Byte 0 to 15 of the area.
  uint8_t Read(int index);
  void Write(int index, uint8_t value);

 private:
  // Copies the file's bytes into the area, the file looked up in the checked folder that
  // `directory` holds open; false when there is no usable file to read.
  bool Load(int directory);

  Memory& memory_;
  std::filesystem::path file_;
};

}  // namespace pc
