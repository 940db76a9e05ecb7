/*
 * Draws a window of job rows, a caption and an overall bar in one pass from top to bottom.
 * OpenMessageWindow comes first because it paints the box and may correct the colours that
 * GaugeBar uses later. A running row number carries the position from the jobs to the caption,
 * while the bar's row is counted from the bottom edge.
 */
#include "lib/txwinlib/mixed_gauge.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "lib/txwinlib/gauge.h"
#include "lib/txwinlib/list_window.h"
#include "lib/txwinlib/message_window.h"
#include "lib/txwinlib/text_centring.h"
#include "lib/txwinlib/write_hidden.h"
#include "platform/services/console.h"

namespace txw {

namespace {

// The digit is the index into this table, so the order of the entries is part of what callers rely
// on.
constexpr std::array<std::string_view, 10> kStates{"Succeeded", "Failed", "Passed",  "Completed",
                                                   "Checked",   "Done",   "Skipped", "In Progress",
                                                   " ",         "N/A"};
// The width includes both brackets, which leaves 13 columns for the status text.
constexpr int kStatusColumns = 15;

}  // namespace

std::string MixedGaugeStatus(std::string_view status) {
  if (status.size() == 1 && status[0] >= '0' && status[0] <= '9')
    return std::string(kStates[static_cast<std::size_t>(status[0] - '0')]);
  if (status.size() >= 2 && status[0] == '-') {
    int percent = -1;
    const char* end = status.data() + status.size();
    const auto [stop, error] = std::from_chars(status.data() + 1, end, percent);
    // The whole rest must be a number in range: "-40x", "-101" and "--5" fall through and are
    // shown unchanged, while "-007" becomes "7%".
    if (error == std::errc() && stop == end && percent >= 0 && percent <= 100)
      return std::to_string(percent) + "%";
  }
  return std::string(status);
}

void MixedGauge(int16_t left, int16_t top, int16_t right, int16_t bottom,
                const std::vector<std::string>& tags, const std::vector<std::string>& statuses,
                int16_t n, const std::vector<std::string>& lines, int16_t count, int16_t& fore,
                int16_t& back, int16_t& frame, int16_t& shadow, int16_t& effect, std::string& title,
                int16_t percent, int16_t hiFore, int16_t hiBack) {
  std::vector<std::string> none;
  // The window is opened without message lines, because the caption's first row depends on n and
  // is written below.
  OpenMessageWindow(left, top, right, bottom, none, 0, kJustifyAsIs, fore, back, frame, shadow,
                    effect, title);
  const int textColumns = std::max(right - left - 5, 0);
  const int statusColumn = right - 3 - kStatusColumns + 1;
  // With left 10 and right 60 the status starts at column 43 and tags start at 13, so 43 - 13 - 1
  // = 29 columns remain and column 42 stays blank.
  const auto tagColumns = static_cast<std::size_t>(std::max(statusColumn - (left + 3) - 1, 0));
  int row = top + 2;
  for (int i = 1; i <= n; ++i, ++row) {
    std::string tag = ListEntry(tags, i);
    if (tag.size() > tagColumns) tag.resize(tagColumns);
    WriteHidden(row, left + 3, tag);
    const std::string status = MixedGaugeStatus(ListEntry(statuses, i));
    std::string shown(1, '[');
    shown.append(FitCentered(status, static_cast<int16_t>(kStatusColumns - 2))).push_back(']');
    WriteHidden(row, statusColumn, shown);
  }
  // Without jobs there is no blank row, and the caption starts on row top + 2.
  if (n > 0) ++row;
  // A count larger than the list is cut to the lines there are.
  for (int i = 0; i < count && i < static_cast<int>(lines.size()); ++i, ++row) {
    std::string line = lines[static_cast<std::size_t>(i)];
    if (line.size() > static_cast<std::size_t>(textColumns))
      line.resize(static_cast<std::size_t>(textColumns));
    WriteHidden(row, left + 3, line);
  }
  GaugeBar(static_cast<int16_t>(bottom - 2), static_cast<int16_t>(left + 3),
           static_cast<int16_t>(right - 3), percent, fore, back, hiFore, hiBack);
  svc::Console().SetCursorVisible(false);
}

}  // namespace txw
