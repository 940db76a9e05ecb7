#pragma once

#include <cstddef>
#include <string_view>

namespace host {

// Writes all the bytes to the descriptor, going on after interruptions and partial writes.
// Returns false when the descriptor refuses them. Safe to call in a signal handler.
bool WriteAll(int fd, const char* bytes, std::size_t size) noexcept;
inline bool WriteAll(int fd, std::string_view bytes) noexcept {
  return WriteAll(fd, bytes.data(), bytes.size());
}

}  // namespace host
