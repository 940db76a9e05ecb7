#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace txwfuzz {

// Takes values off the front of a fuzzer's input; once it is used up, every value is 0.
class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool empty() const { return size_ == 0; }
  uint8_t Byte() {
    if (size_ == 0) return 0;
    --size_;
    return *data_++;
  }
  // Low byte first; two statements, since the operands of | may be read in either order.
  uint16_t Word() {
    const uint8_t low = Byte();
    return static_cast<uint16_t>(low | Byte() << 8);
  }
  template <typename T>
  T Raw() {
    T value{};
    const std::size_t n = size_ < sizeof value ? size_ : sizeof value;
    std::memcpy(&value, data_, n);
    data_ += n;
    size_ -= n;
    return value;
  }
  // Up to `most` bytes.
  std::string_view Bytes(std::size_t most) {
    const std::size_t n = size_ < most ? size_ : most;
    const std::string_view bytes(reinterpret_cast<const char*>(data_), n);
    data_ += n;
    size_ -= n;
    return bytes;
  }
  // A text ended by a NUL byte or by the end of the input.
  std::string Text() {
    std::string text;
    while (size_ > 0) {
      const uint8_t byte = Byte();
      if (byte == 0) break;
      text.push_back(static_cast<char>(byte));
    }
    return text;
  }
  std::string_view Rest() { return Bytes(size_); }

 private:
  const uint8_t* data_;
  std::size_t size_;
};

// A broken property: the fuzzer reports it as a crash, with the reason on standard error.
[[noreturn]] inline void Fail(const char* what) {
  std::fputs(what, stderr);
  std::fputc('\n', stderr);
  std::abort();
}

inline void Require(bool holds, const char* what) {
  if (!holds) Fail(what);
}

}  // namespace txwfuzz
