#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "menu_colours.h"

namespace txw {

// A menu text with an optional hot letter: the character right after the first occurrence of
// the marker. An empty marker marks nothing.

// Whether the text holds the marker.
bool HasMarker(std::string_view text, std::string_view marker);

// The hot letter upper-cased, or 0 when the text has none (no marker, or nothing after it).
char HotLetter(std::string_view text, std::string_view marker);

// The text as shown: the first occurrence of the marker left out.
std::string ShownText(std::string_view text, std::string_view marker);

// Writes the text at the cursor without its marker. mode 1: in fore on back, the hot letter
// in hotFore on hotBack; mode 2 (any other value than 1 counts as 2): all of it in hiFore on
// hiBack. A text equal to separator is drawn instead as a line of width + 2 horizontal line
// characters (196) from one column left of the cursor, the cursor hidden. The colours left
// current are those of the mode: fore on back, or hiFore on hiBack.
void ShowHotText(std::string_view text, int16_t hotFore, int16_t hotBack, int16_t hiFore,
                 int16_t hiBack, int16_t fore, int16_t back, std::string_view marker,
                 std::string_view separator, int16_t width, int16_t mode);

// ShowHotText with its colours as one value: normal for fore on back, highlight for hiFore on
// hiBack, hot for hotFore on hotBack. The library's own addition.
void ShowHotText(std::string_view text, const MenuColours& colours, std::string_view marker,
                 std::string_view separator, int16_t width, int16_t mode);

}  // namespace txw
