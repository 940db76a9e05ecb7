#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace txw {

// The library's own addition: a PickList whose entries are shown in two columns, a tag and an
// item, and which answers with the tag. Entry i (1 to n) is tags[i - 1] cut or padded to
// tagWidth, two blanks, and items[i - 1], the whole cut or padded to `width`, so that the window
// is exactly as wide as `width` (its right frame is column left + width + 2). top, bottom and
// left place the rows as PickList's do (n >= h); the keys, the mouse, the colours and what
// PopWindow corrects are PickList's. Its letter search looks at the tags: a letter or digit
// jumps to the next entry whose tag starts with it in either case.
//
// Entry `start` (1 to n; any other value counts as 1) is current at the start, as PickListFrom
// places it.
//
// Returns the chosen entry's tag (the first entry of the chosen row's text, where two entries
// read alike), or the empty text when the user gave up.
std::string TagMenu(const std::vector<std::string>& tags, const std::vector<std::string>& items,
                    int16_t n, int16_t top, int16_t bottom, int16_t left, int16_t tagWidth,
                    int16_t width, int16_t& fore, int16_t& back, int16_t hiFore, int16_t hiBack,
                    int16_t& frame, int16_t& effect, int16_t& shadow, std::string& title,
                    int16_t mouse, int16_t start = 1);

}  // namespace txw
