#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace txw {

// The library's own addition: what the check list and the radio list (check_list.h) share.

// How the marks behave: any number of entries marked, or at most one.
enum class MarkRule { kCheck, kRadio };

// The characters of the mark column: "[√]" and "[ ]" for a check list, "(•)" and "( )" for a
// radio list, in code page 437.
std::string MarkText(MarkRule rule, bool marked);

// Space on entry `current` (1 to marks.size()): a check list turns its mark over; a radio list
// marks it and clears every other mark. Marks are -1 (marked) or 0.
void ToggleMark(std::vector<int16_t>& marks, int16_t current, MarkRule rule);

// The marks a list starts with: one per entry, -1 for each nonzero initial value and 0 for the
// others (and for entries past the end of `initial`). A radio list keeps only the first mark.
std::vector<int16_t> StartMarks(const std::vector<int16_t>& initial, int16_t n, MarkRule rule);

// A list with a mark column and the answer buttons below it, waiting until it is answered:
// CheckList and RadioList with their rule. `marks` holds one value per entry, -1 or 0; it is
// written back only when the answer is OK (1).
int16_t MarkList(const std::vector<std::string>& items, int16_t n, std::vector<int16_t>& marks,
                 MarkRule rule, int16_t top, int16_t bottom, int16_t left, int16_t width,
                 int16_t& fore, int16_t& back, int16_t hiFore, int16_t hiBack, int16_t& frame,
                 int16_t& effect, int16_t& shadow, std::string& title, int16_t mouse,
                 int16_t btnStyle, int16_t btnLook, int16_t& exitKey);

// MarkList with its buttons labelled okLabel and cancelLabel (at most 8 characters each)
// instead of SharedState's pair; an empty cancelLabel leaves the second button out, so that Tab
// goes between the list and the first button, and Esc and a right click still answer 0. Entry
// `start` (1 to n; any other value counts as 1) is current at the start, as ViewAt places it.
int16_t LabelledMarkList(const std::vector<std::string>& items, int16_t n,
                         std::vector<int16_t>& marks, MarkRule rule, int16_t top, int16_t bottom,
                         int16_t left, int16_t width, int16_t& fore, int16_t& back, int16_t hiFore,
                         int16_t hiBack, int16_t& frame, int16_t& effect, int16_t& shadow,
                         std::string& title, int16_t mouse, int16_t btnStyle, int16_t btnLook,
                         const std::string& okLabel, const std::string& cancelLabel, int16_t start,
                         int16_t& exitKey);

}  // namespace txw
