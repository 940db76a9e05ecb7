/*
 * Draws progress bars, alone or in a message window. Gauge opens the window and hands the bar to
 * GaugeBar, which turns a percentage into a number of cells and a label for LabelledBar to write.
 * Nothing is kept between calls.
 */
#include "lib/txwinlib/gauge.h"

#include <algorithm>

#include "lib/txwinlib/message_window.h"
#include "lib/txwinlib/text_centring.h"
#include "lib/txwinlib/write_hidden.h"
#include "platform/services/console.h"

namespace txw {

namespace {
constexpr char kShade = static_cast<char>(176);
}

void LabelledBar(int16_t row, int16_t left, int16_t right, int16_t filled, std::string_view label,
                 int16_t fore, int16_t back, int16_t hiFore, int16_t hiBack) {
  const int width = right - left + 1;
  if (width < 1) return;
  const int lit = std::clamp<int>(filled, 0, width);
  std::string cells = FitCentered(label, static_cast<int16_t>(width));
  // Only blanks beyond the lit part become shade, so the label's characters stay readable there;
  // spaces within the label are shaded too.
  for (int i = lit; i < width; ++i) {
    char& cell = cells[static_cast<std::size_t>(i)];
    if (cell == ' ') cell = kShade;
  }
  pc::Console& console = svc::Console();
  // One row of cells is written in two pieces, so a label lying across the boundary changes colour
  // in the middle. Either piece may be empty, at 0 or at full width.
  const auto split = static_cast<std::size_t>(lit);
  console.SetColours(hiFore, hiBack);
  WriteHidden(row, left, std::string_view(cells).substr(0, split));
  console.SetColours(fore, back);
  WriteHidden(row, left + lit, std::string_view(cells).substr(split));
}

void GaugeBar(int16_t row, int16_t left, int16_t right, int16_t percent, int16_t fore, int16_t back,
              int16_t hiFore, int16_t hiBack) {
  const int width = right - left + 1;
  if (width < 1) return;
  const int shown = std::clamp<int>(percent, 0, 100);
  // Rounding down keeps the bar short of full until 100: on 30 cells, 42 lights 1260 / 100 = 12
  // and 99 lights 29. The label shows the clamped value, so 130 reads 100%.
  LabelledBar(row, left, right, static_cast<int16_t>(shown * width / 100),
              std::to_string(shown) + "%", fore, back, hiFore, hiBack);
}

void Gauge(int16_t left, int16_t top, int16_t right, int16_t bottom,
           std::vector<std::string>& lines, int16_t count, int16_t justify, int16_t& fore,
           int16_t& back, int16_t& frame, int16_t& shadow, int16_t& effect, std::string& title,
           int16_t percent, int16_t hiFore, int16_t hiBack) {
  OpenMessageWindow(left, top, right, bottom, lines, count, justify, fore, back, frame, shadow,
                    effect, title);
  GaugeBar(static_cast<int16_t>(bottom - 2), static_cast<int16_t>(left + 3),
           static_cast<int16_t>(right - 3), percent, fore, back, hiFore, hiBack);
}

}  // namespace txw
