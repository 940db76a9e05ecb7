#pragma once

#include <cstdint>
#include <vector>

namespace svc {

// A rectangle of text-screen cells copied out of video memory, to be written back byte for
// byte. Rows and columns are 1-based and inclusive; the part of it off the screen is left out.
class SavedRectangle {
 public:
  // Copies rows top to bottom, columns left to right, from the text segment (B000h or B800h as
  // the BIOS data area says). withShadow takes in the two columns right of the rectangle and
  // the row below it, where a window's shadow falls.
  static SavedRectangle Save(int top, int left, int bottom, int right, bool withShadow = false);

  // Writes the saved bytes back where they were read from.
  void Restore() const;

  // The bytes read, row by row, each cell as its character then its attribute.
  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  int Top() const { return top_; }
  int Left() const { return left_; }
  int Bottom() const { return bottom_; }
  int Right() const { return right_; }

 private:
  uint16_t segment_ = 0;
  int top_ = 1, left_ = 1, bottom_ = 0, right_ = 0;  // empty unless top <= bottom, left <= right
  std::vector<uint8_t> bytes_;
};

}  // namespace svc
