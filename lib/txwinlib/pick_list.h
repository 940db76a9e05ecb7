#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "list_texts.h"
#include "list_view.h"

namespace txw {

// Lets the user choose one of the entries items[0] to items[n - 1] (entries 1 to n) in a
// window showing rows top to bottom (h = bottom - top + 1 rows, n >= h) from column left, each
// entry cut or padded to `width` when the list is redrawn. A highlight bar in hiFore on hiBack
// marks the current entry. Keys: Up and Down (wrapping round), PgUp, PgDn, Home, End; a letter
// or digit jumps to the next entry whose first character is that upper-case key; Enter
// chooses; Esc gives up; any other key beeps. With mouse nonzero a scroll bar stands over the
// right frame (when h >= 2): a click on an entry chooses it, the arrows and the track scroll,
// once per look at the held button, and the right button gives up.
//
// Returns the chosen entry, or the empty text. fore, back, frame, shadow, effect and title go
// to PopWindow and carry back what it corrects. The window stays on the screen; before
// returning the routine waits until no button is held and shows the mouse cursor.
std::string PickList(const std::vector<std::string>& items, int16_t n, int16_t top, int16_t bottom,
                     int16_t left, int16_t width, int16_t& fore, int16_t& back, int16_t hiFore,
                     int16_t hiBack, int16_t& frame, int16_t& effect, int16_t& shadow,
                     std::string& title, int16_t mouse);

// The library's own addition: PickList with entry `start` (1 to n; any other value counts as
// 1) current at the start, shown as ViewAt (list_view.h) places it, and a letter search that
// compares the entries' first characters as `letterCase` says.
std::string PickListFrom(const std::vector<std::string>& items, int16_t n, int16_t top,
                         int16_t bottom, int16_t left, int16_t width, int16_t& fore, int16_t& back,
                         int16_t hiFore, int16_t hiBack, int16_t& frame, int16_t& effect,
                         int16_t& shadow, std::string& title, int16_t mouse, int16_t start,
                         LetterCase letterCase = LetterCase::kAsStored);

// The library's own addition: PickListFrom over entries made as they are drawn and whose first
// characters are read as they are searched (list_texts.h), so that a long list need not exist
// as texts. `longest` stands for the length of the longest entry, which it does not measure.
// Returns the chosen entry's number, 1 to n, or 0 when the user gave up.
int16_t PickListEntry(const ListTexts& items, int16_t n, int16_t longest, int16_t top,
                      int16_t bottom, int16_t left, int16_t width, int16_t& fore, int16_t& back,
                      int16_t hiFore, int16_t hiBack, int16_t& frame, int16_t& effect,
                      int16_t& shadow, std::string& title, int16_t mouse, int16_t start,
                      LetterCase letterCase);

}  // namespace txw
