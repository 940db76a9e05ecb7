/*
 * Both lists are thin fronts over MarkList and differ in the mark rule they pass. The check list
 * hands the caller's marks straight through, while the radio list turns one entry number into a
 * marks vector for the call and back into a number after OK.
 */
#include "lib/txwinlib/check_list.h"

#include "lib/txwinlib/mark_list.h"

namespace txw {

int16_t CheckList(const std::vector<std::string>& items, int16_t n, std::vector<int16_t>& marks,
                  int16_t top, int16_t bottom, int16_t left, int16_t width, int16_t& fore,
                  int16_t& back, int16_t hiFore, int16_t hiBack, int16_t& frame, int16_t& effect,
                  int16_t& shadow, std::string& title, int16_t mouse, int16_t btnStyle,
                  int16_t btnLook, int16_t& exitKey) {
  return MarkList(items, n, marks, MarkRule::kCheck, top, bottom, left, width, fore, back, hiFore,
                  hiBack, frame, effect, shadow, title, mouse, btnStyle, btnLook, exitKey);
}

int16_t RadioList(const std::vector<std::string>& items, int16_t n, int16_t& chosen, int16_t top,
                  int16_t bottom, int16_t left, int16_t width, int16_t& fore, int16_t& back,
                  int16_t hiFore, int16_t hiBack, int16_t& frame, int16_t& effect, int16_t& shadow,
                  std::string& title, int16_t mouse, int16_t btnStyle, int16_t btnLook,
                  int16_t& exitKey) {
  std::vector<int16_t> marks(static_cast<std::size_t>(std::max<int16_t>(n, 0)), 0);
  // Entry numbers start at 1 and vector places at 0, so chosen 3 of 5 gives 0, 0, -1, 0, 0.
  if (chosen >= 1 && chosen <= n) marks[static_cast<std::size_t>(chosen) - 1] = -1;
  const int16_t answer =
      MarkList(items, n, marks, MarkRule::kRadio, top, bottom, left, width, fore, back, hiFore,
               hiBack, frame, effect, shadow, title, mouse, btnStyle, btnLook, exitKey);
  // Leaving before chosen is reset keeps the caller's value on Cancel.
  if (answer != 1) return answer;
  chosen = 0;
  for (int16_t i = 1; i <= n; ++i)
    if (marks[static_cast<std::size_t>(i) - 1] != 0) chosen = i;
  return answer;
}

}  // namespace txw
