#pragma once

#include <string>

namespace txw {

// The text trimmed, in lower case with a capital at the start of every word. A word starts
// after a blank, "-", "'", ".", "(" or '"'; any other character, a digit too, ends the start,
// so "3rd" stays "3rd". A text that begins with "Mc" also gets its third character in capitals:
// "PETER o'dell-ROSS" gives "Peter O'Dell-Ross" and "mcvey" gives "McVey".
std::string ProperCase(const std::string& text);

}  // namespace txw
