#pragma once

#include <cstdint>

namespace txw {

// The library's own addition: the colours of a menu's texts as one value. The public menu
// routines take them as six numbers, each routine in its own order; inside the library they
// are passed on as this value, so that no call can swap a pair.

// A foreground colour 0 to 31 on a background colour 0 to 7.
struct ColourPair {
  int16_t fore = 0;
  int16_t back = 0;
};

// The plain text, the highlighted title or item, and the hot letter of a plain one.
struct MenuColours {
  ColourPair normal;
  ColourPair highlight;
  ColourPair hot;
};

}  // namespace txw
