/*
 * Draws a dialog box with PopWindow, then places each message line inside it as justify says. The
 * order matters: PopWindow may correct fore and back, and the text must use the corrected pair.
 */
#include "lib/txwinlib/message_window.h"

#include <algorithm>

#include "lib/txwinlib/pop_window.h"
#include "lib/txwinlib/text_centring.h"
#include "lib/txwinlib/write_hidden.h"
#include "platform/services/console.h"

namespace txw {

namespace {

// With width 5, "abc" gains two blanks in front and "abcdefg" keeps only "cdefg". A negative width
// counts as 0 and gives an empty line.
std::string RightAligned(const std::string& line, int width) {
  const auto w = static_cast<std::size_t>(std::max(width, 0));
  const std::string padded = std::string(w, ' ') + line;
  return padded.substr(padded.size() - w);
}

}  // namespace

void OpenMessageWindow(int16_t left, int16_t top, int16_t right, int16_t bottom,
                       std::vector<std::string>& lines, int16_t count, int16_t justify,
                       int16_t& fore, int16_t& back, int16_t& frame, int16_t& shadow,
                       int16_t& effect, std::string& title) {
  float boxTop = top, boxLeft = left, boxBottom = bottom, boxRight = right;
  int16_t layout = 0;
  PopWindow(boxTop, boxLeft, boxBottom, boxRight, fore, back, layout, frame, shadow, effect, title);
  // PopWindow leaves its title colour current after drawing a box, so the text colours are set
  // again here.
  svc::Console().SetColours(fore, back);

  for (int v = 1; v <= count; ++v) {
    std::string& line = lines[static_cast<std::size_t>(v - 1)];
    // With top 5 the first line lands on row 7.
    const int row = top + 1 + v;
    switch (justify) {
      case kJustifyRight:
        line = RightAligned(line, right - left - 5);
        WriteHidden(row, left + 3, line);
        break;
      case kJustifyCentre:
        CenterBetween(line, static_cast<int16_t>(row), left, right);
        break;
      default:
        WriteHidden(row, left + 3, line);
        break;
    }
  }
}

}  // namespace txw
