/*
 * Keeps the line-drawing characters of the window frames in constant tables and picks one by style
 * number. Four tables are built by Plain; the two mixed styles are written out in full, in the
 * field order of FrameChars. The reference returned is to a static table, so it stays valid for
 * the whole run.
 */
#include "lib/txwinlib/frame_styles.h"

namespace txw {

namespace {

// The last four values repeat the outer lines and tees, so that divisions inside the box match its
// frame.
constexpr FrameChars Plain(uint8_t tl, uint8_t tr, uint8_t bl, uint8_t br, uint8_t v, uint8_t h,
                           uint8_t lt, uint8_t rt, uint8_t tt, uint8_t bt, uint8_t x,
                           uint8_t titleL, uint8_t titleR) {
  return {tl, tr, bl, br, v, h, lt, rt, tt, bt, x, titleL, titleR, v, h, tt, bt};
}

constexpr FrameChars kSingle =
    Plain(218, 191, 192, 217, 179, 196, 195, 180, 194, 193, 197, 180, 195);
constexpr FrameChars kDouble =
    Plain(201, 187, 200, 188, 186, 205, 204, 185, 203, 202, 206, 181, 198);
constexpr FrameChars kDoubleSides =
    Plain(214, 183, 211, 189, 186, 196, 199, 182, 210, 208, 215, 180, 195);
constexpr FrameChars kDoubleTops =
    Plain(213, 184, 212, 190, 179, 205, 198, 181, 209, 207, 216, 181, 198);
constexpr FrameChars kDoubleOuterSingleInner = {201, 187, 200, 188, 186, 205, 199, 182, 209,
                                                207, 197, 181, 198, 179, 196, 194, 193};
constexpr FrameChars kSingleOuterDoubleInner = {218, 191, 192, 217, 179, 196, 198, 181, 210,
                                                208, 206, 180, 195, 186, 205, 203, 202};

}  // namespace

const FrameChars& FrameStyle(int frame) {
  switch (frame) {
    case 1:
    case 8:
    case 9:
      return kDouble;
    case 2:
      return kDoubleSides;
    case 3:
      return kDoubleTops;
    case 4:
      return kDoubleOuterSingleInner;
    case 5:
      return kSingleOuterDoubleInner;
    // Takes 0, 6 and 7, and also numbers outside 0 to 9, so each call gets a table.
    default:
      return kSingle;
  }
}

}  // namespace txw
