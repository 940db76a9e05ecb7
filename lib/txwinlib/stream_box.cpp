/*
 * Keeps the last lines of a stream as ready-made screen rows and paints them. AppendStreamLine
 * cleans and cuts a line as it is stored, so DrawStreamRows just pads and writes; both should be
 * given the same width.
 */
#include "lib/txwinlib/stream_box.h"

#include <algorithm>

#include "lib/txwinlib/write_hidden.h"
#include "platform/services/console.h"

namespace txw {

namespace {
constexpr std::size_t kTabStop = 8;
}

void AppendStreamLine(std::vector<std::string>& shown, std::string_view line, int16_t rows,
                      int16_t width) {
  const auto columns = static_cast<std::size_t>(std::max<int16_t>(width, 0));
  std::string row;
  for (const char c : line) {
    if (row.size() >= columns) break;
    if (c == '\t') {
      // After 3 characters a tab fills to column 8, after 8 to column 16; in a window 10 wide the
      // latter stops at 10.
      row.resize(std::min(columns, (row.size() / kTabStop + 1) * kTabStop), ' ');
    } else if (static_cast<unsigned char>(c) >= 32) {
      row += c;
    }
  }
  shown.push_back(std::move(row));
  const auto most = static_cast<std::size_t>(std::max<int16_t>(rows, 1));
  // Can drop several rows at once if `rows` has become smaller since the last call.
  if (shown.size() > most) shown.erase(shown.begin(), shown.end() - static_cast<long>(most));
}

void DrawStreamRows(const std::vector<std::string>& shown, int16_t top, int16_t left, int16_t width,
                    int16_t fore, int16_t back) {
  svc::Console().SetColours(fore, back);
  int row = top;
  for (const std::string& text : shown) {
    std::string cells = text;
    cells.resize(static_cast<std::size_t>(std::max<int16_t>(width, 0)), ' ');
    WriteHidden(row++, left, cells);
  }
}

}  // namespace txw
