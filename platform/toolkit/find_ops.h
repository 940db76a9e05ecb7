#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tk {

// The DOS directory search, in the toolkit's own transfer area. `name` is a text of at least
// 12 characters that receives a found name left-justified and blank-padded to its length; it
// is all blanks when nothing (more) is found.

// Starts a search for the pattern (up to its first NUL) in the current directory, or where
// the pattern's drive and path lead, for the entries attrFilter admits (0: ordinary files).
void FindFirst(int16_t attrFilter, std::string_view pattern, std::string& name);

// The next entry of the search FindFirst started.
void FindNext(std::string& name);

// Ends the search; a FindNext after it finds nothing.
void EndFind();

}  // namespace tk
