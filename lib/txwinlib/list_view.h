#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "list_texts.h"

namespace txw {

// Which entries of a list of n entries a window of h rows shows: first on its top row, last on
// its bottom row (last = first + h - 1), and the highlighted entry, current, between them.
// Entries are numbered from 1. The rules need n >= h.
struct ListView {
  int16_t first = 1, last = 1, current = 1;

  friend bool operator==(const ListView&, const ListView&) = default;
  friend std::ostream& operator<<(std::ostream& out, const ListView& v) {
    return out << "{first " << v.first << ", last " << v.last << ", current " << v.current << '}';
  }
};

// The view at the start: entries 1 to h, entry 1 highlighted.
ListView TopOfList(int16_t h);

// The library's own addition: the view at the start with entry `current` (1 to n; any other
// value counts as 1) highlighted, on the top row unless the list's last rows would then be
// left empty, when the last h entries are shown.
ListView ViewAt(int16_t current, int16_t n, int16_t h);

enum class ListMove { kUp, kDown, kPageUp, kPageDown, kHome, kEnd };

// The move of an upper-cased key text: the extended keys Up, Down, PgUp, PgDn, Home and End.
std::optional<ListMove> ListMoveOfKey(std::string_view key);

// A view after a key, and whether the list must be drawn again.
struct ListStep {
  ListView view;
  bool changed = false;
};

// The pick list's moves. Up on entry 1 wraps to the end and Down on entry n to the top; PgUp
// and PgDn move all three by h while they can, then go to the first or last page keeping the
// bar's row, and then to the first or last entry. Every move asks for a redraw.
ListStep PickListMove(ListView view, ListMove move, int16_t n, int16_t h);

// How a letter search compares an entry's first character with the upper-cased key.
enum class LetterCase {
  kAsStored,  // the character as stored: an entry starting in lower case is never found
  kAnyCase,   // a lower-case letter counts as its upper case (the library's own addition)
};

// The pick list's letter search for an upper-cased key "A" to "Z" or "0" to "9": the next entry
// after current whose first character is the key, wrapping round to current itself, its case
// compared as `letterCase` says. A found entry that is not shown is brought onto the top row,
// or onto the last page near the end. No match: no change. Only the entries' first characters
// are read (ListTexts::First).
ListStep PickListSearch(ListView view, const ListTexts& items, int16_t n, int16_t h, char key,
                        LetterCase letterCase);

// The viewer's moves, by top line only (current is left alone): Up and Down one line without
// wrapping, PgUp and PgDn by h - 1 lines (pages overlap by one; one line for a window of one
// row), Home and End to either end. Up, Down, Home and End ask for a redraw only when they
// move; PgUp and PgDn always do.
ListStep ViewListMove(ListView view, ListMove move, int16_t n, int16_t h);

}  // namespace txw
