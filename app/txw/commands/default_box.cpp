#include "app/txw/commands/default_box.h"

#include <algorithm>

namespace txwcmd {

namespace {

constexpr int kScreenColumns = 80, kScreenRows = 25;

// right - left for the answers: buttons end at left + 22 (yesno) or left + 11 (notice), the
// hints are 26 and 13 characters wide; one blank column after either.
int AnswerWidth(Dialog dialog, bool mouse) {
  if (dialog == Dialog::kYesNo) return mouse ? 24 : 28;
  return mouse ? 13 : 15;
}

}  // namespace

Box DefaultBox(const TxwOptions& options, bool mouse) {
  std::size_t widest = 0;
  for (const std::string& line : options.lines) widest = std::max(widest, line.size());
  const int width =
      std::max({static_cast<int>(widest) + 5, static_cast<int>(options.title.size()) + 4,
                AnswerWidth(options.dialog, mouse)});
  const int height = static_cast<int>(options.lines.size()) + (mouse ? 6 : 4);
  const int left = 1 + (kScreenColumns - (width + 1)) / 2;
  const int top = 1 + (kScreenRows - (height + 1)) / 2;
  return Box{static_cast<int16_t>(left), static_cast<int16_t>(top),
             static_cast<int16_t>(left + width), static_cast<int16_t>(top + height)};
}

}  // namespace txwcmd
