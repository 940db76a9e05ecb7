/*
 * Finds the framed boxes on a text screen by walking their outlines, and describes in words each
 * place where an outline breaks. A first pass tries every top-left corner in each style that has
 * that character; a closed outline is recorded together with its four corners, a broken one leaves
 * a fault. A second pass reports the other corner characters that no recorded box uses. The faults
 * of unclosed boxes therefore come before those of stray corners, and one cut box can give several
 * faults.
 */
#include "tests/support/box_check.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "lib/txwinlib/frame_styles.h"

namespace txwtest {

namespace {

// The scroll bars of the library (arrows 30 and 31, track 177) and of the toolkit's windows
// (arrows 24 and 25, track 176), with the same thumb.
bool IsUpArrow(uint8_t c) {
  return c == 30 || c == 24;
}
bool IsDownArrow(uint8_t c) {
  return c == 31 || c == 25;
}
bool IsTrack(uint8_t c) {
  // The thumb, 219, counts as track, so it may stand at any height of a bar.
  return c == 177 || c == 176 || c == 219;
}

// The distinct outer frames of the window styles (6 to 9 draw as 0 and 1).
std::vector<txw::FrameChars> Styles() {
  std::vector<txw::FrameChars> styles;
  for (int frame = 0; frame <= 5; ++frame) styles.push_back(txw::FrameStyle(frame));
  return styles;
}

bool IsCorner(uint8_t c) {
  for (const txw::FrameChars& s : Styles()) {
    if (c == s.topLeft || c == s.topRight || c == s.bottomLeft || c == s.bottomRight) return true;
  }
  return false;
}

bool IsBarPart(uint8_t c) {
  return IsUpArrow(c) || IsDownArrow(c) || IsTrack(c);
}

std::string Shown(uint8_t c) {
  std::string text = "code " + std::to_string(c);
  // A blank stays a bare number: 32 gives "code 32", while 65 gives "code 65 'A'".
  if (c > 32 && c < 127) text += " '" + std::string(1, static_cast<char>(c)) + "'";
  return text;
}

// Keeps only a reference to the screen, so the rows must outlive it.
class Tracer {
 public:
  explicit Tracer(const ScreenRows& screen) : screen_(screen) {}

  // Positions count from 1. Outside the rows, or past the end of a short row, the answer is 0,
  // which no outline accepts; this is what ends the open loops of Trace at the screen's edge.
  uint8_t At(int row, int column) const {
    if (row < 1 || row > static_cast<int>(screen_.size())) return 0;
    const std::string& text = screen_[static_cast<std::size_t>(row - 1)];
    if (column < 1 || column > static_cast<int>(text.size())) return 0;
    return static_cast<uint8_t>(text[static_cast<std::size_t>(column - 1)]);
  }

  // The closed box of style s from the top-left corner at (top, left), or why there is none.
  std::pair<std::optional<FoundBox>, std::string> Trace(const txw::FrameChars& s, int top,
                                                        int left) const {
    FoundBox box{top, left, 0, 0};
    const std::string where =
        "the box from row " + std::to_string(top) + ", column " + std::to_string(left);
    // The top line: lines and a title (between its two characters, or the toolkit's between
    // blanks), up to the first top-right corner.
    int column = left + 1;
    // A title may hold nearly any character, so only two things cut this line: code 0, and another
    // top-left corner, which means that a second box begins before this one has reached its right
    // side.
    for (;; ++column) {
      const uint8_t c = At(top, column);
      if (c == s.topRight) break;
      if (c != 0 && c != s.topLeft) continue;
      return {std::nullopt, where + ": its top line is cut at column " + std::to_string(column) +
                                " by " + Shown(c)};
    }
    box.right = column;
    // The left side, down to the bottom-left corner.
    int row = top + 1;
    for (;; ++row) {
      const uint8_t c = At(row, left);
      if (c == s.bottomLeft) break;
      // Tees are let through because a dividing line inside the box may join the side there.
      if (c == s.vertical || c == s.leftTee) continue;
      return {std::nullopt,
              where + ": its left side is cut at row " + std::to_string(row) + " by " + Shown(c)};
    }
    box.bottom = row;
    // The right side: the frame, and scroll bars standing on it, each an up arrow, its track
    // and a down arrow.
    for (row = top + 1; row < box.bottom; ++row) {
      const uint8_t c = At(row, box.right);
      if (c == s.vertical || c == s.rightTee) continue;
      if (!IsBarPart(c)) {
        return {std::nullopt, where + ": its right side (column " + std::to_string(box.right) +
                                  ") is cut at row " + std::to_string(row) + " by " + Shown(c)};
      }
      if (!IsUpArrow(c)) {
        return {std::nullopt, where + ": its scroll bar starts at row " + std::to_string(row) +
                                  " without its up arrow (" + Shown(c) + ")"};
      }
      // With an up arrow on row 2, the thumb on row 3, track on row 4 and a down arrow on row 5,
      // end moves from 3 to 5. An up arrow directly above a down arrow also passes, since the
      // track may be empty.
      int end = row + 1;
      while (end < box.bottom && IsTrack(At(end, box.right))) ++end;
      if (end >= box.bottom || !IsDownArrow(At(end, box.right))) {
        return {std::nullopt, where + ": its scroll bar from row " + std::to_string(row) +
                                  " has no down arrow (" + Shown(At(end, box.right)) + " on row " +
                                  std::to_string(end) + ")"};
      }
      // Goes on from the down arrow, so the rows below it must be plain frame again or start
      // another bar.
      row = end;
    }
    // The walks above stopped on the top-right and bottom-left corners, so this is the one corner
    // still to be compared.
    if (At(box.bottom, box.right) != s.bottomRight) {
      return {std::nullopt, where + ": its bottom-right corner (row " + std::to_string(box.bottom) +
                                ", column " + std::to_string(box.right) + ") is " +
                                Shown(At(box.bottom, box.right))};
    }
    for (column = left + 1; column < box.right; ++column) {
      const uint8_t c = At(box.bottom, column);
      if (c == s.horizontal || c == s.bottomTee || c == s.innerBottomTee) continue;
      return {std::nullopt, where + ": its bottom line is cut at column " + std::to_string(column) +
                                " by " + Shown(c)};
    }
    return {box, ""};
  }

  // The width that CheckBoxes scans for corners; shorter rows read as 0 up to it.
  static constexpr int kColumns = 80;

 private:
  const ScreenRows& screen_;
};

}  // namespace

BoxReport CheckBoxes(const ScreenRows& screen) {
  const Tracer tracer(screen);
  BoxReport report;
  std::set<std::pair<int, int>> corners;
  const int rows = static_cast<int>(screen.size());
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= Tracer::kColumns; ++column) {
      const uint8_t c = tracer.At(row, column);
      std::string fault;
      bool tried = false, found = false;
      for (const txw::FrameChars& style : Styles()) {
        // Once one style has closed the box, other styles with the same top-left character are
        // passed over, so a box is not listed twice.
        if (c != style.topLeft || found) continue;
        tried = true;
        auto [box, why] = tracer.Trace(style, row, column);
        if (box) {
          found = true;
          report.boxes.push_back(*box);
          for (const auto& corner : {std::pair{box->top, box->left},
                                     {box->top, box->right},
                                     {box->bottom, box->left},
                                     {box->bottom, box->right}}) {
            corners.insert(corner);
          }
        } else if (fault.empty()) {
          // When several styles fail at this corner, the reason from the first one is kept, which
          // gives one fault for the corner.
          fault = why;
        }
      }
      // Reported only after all styles have been tried, because a failure in one style means
      // nothing if another closes the box.
      if (tried && !found) report.faults.push_back(fault);
    }
  }
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= Tracer::kColumns; ++column) {
      const uint8_t c = tracer.At(row, column);
      // Corners of closed boxes were collected above as pairs of row and column. A box cut on its
      // right side put none there, so its other three corners are reported here as well.
      if (!IsCorner(c) || corners.count({row, column}) != 0) continue;
      bool topLeft = false;
      for (const txw::FrameChars& style : Styles()) topLeft = topLeft || c == style.topLeft;
      if (topLeft) continue;  // reported above as the box it does not close
      report.faults.push_back("the corner " + Shown(c) + " at row " + std::to_string(row) +
                              ", column " + std::to_string(column) + " closes no box");
    }
  }
  return report;
}

}  // namespace txwtest
