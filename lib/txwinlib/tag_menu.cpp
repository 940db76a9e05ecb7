/*
 * Shows tags and items as fixed-width rows in a pick list and maps the chosen row back to its tag.
 * The list answers with a row's text, not its number, so the rows are kept to be searched
 * afterwards.
 */
#include "lib/txwinlib/tag_menu.h"

#include <algorithm>

#include "lib/txwinlib/list_window.h"
#include "lib/txwinlib/pick_list.h"

namespace txw {

namespace {

std::string Fitted(std::string text, int16_t width) {
  text.resize(static_cast<std::size_t>(std::max<int16_t>(width, 0)), ' ');
  return text;
}

}  // namespace

std::string TagMenu(const std::vector<std::string>& tags, const std::vector<std::string>& items,
                    int16_t n, int16_t top, int16_t bottom, int16_t left, int16_t tagWidth,
                    int16_t width, int16_t& fore, int16_t& back, int16_t hiFore, int16_t hiBack,
                    int16_t& frame, int16_t& effect, int16_t& shadow, std::string& title,
                    int16_t mouse, int16_t start) {
  std::vector<std::string> rows;
  for (int i = 1; i <= n; ++i)
    rows.push_back(
        Fitted(Fitted(ListEntry(tags, i), tagWidth) + "  " + ListEntry(items, i), width));
  const std::string chosen =
      PickListFrom(rows, n, top, bottom, left, width, fore, back, hiFore, hiBack, frame, effect,
                   shadow, title, mouse, start, LetterCase::kAnyCase);
  if (chosen.empty()) return {};
  // The search compares whole padded rows. A match at index 2 is entry 3, since ListEntry counts
  // from 1.
  const auto row = std::find(rows.begin(), rows.end(), chosen);
  return ListEntry(tags, static_cast<int>(row - rows.begin()) + 1);
}

}  // namespace txw
