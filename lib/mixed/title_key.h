#pragma once

#include <string>
#include <string_view>

namespace txw {

// The first four characters of a word in capitals, padded with blanks to four.
std::string TitleKey(std::string_view word);

// Whether the word's title key occurs anywhere in a table of four-character slots. Slot
// boundaries are not observed, so a key that straddles two slots counts too.
bool IsTitle(std::string_view word, std::string_view table);

}  // namespace txw
