#pragma once

#include <cstdint>

namespace txw {

// The characters of a window frame style, as code page 437 codes.
struct FrameChars {
  uint8_t topLeft, topRight, bottomLeft, bottomRight;
  uint8_t vertical, horizontal;
  uint8_t leftTee, rightTee, topTee, bottomTee, cross;
  uint8_t titleLeft, titleRight;
  // Lines inside the box; only styles 4 and 5 have their own, the others use the outer ones.
  uint8_t innerVertical, innerHorizontal, innerTopTee, innerBottomTee;
};

// The characters of frame style 0 to 9 (styles 6 and 7 draw like 0, 8 and 9 like 1).
const FrameChars& FrameStyle(int frame);

}  // namespace txw
