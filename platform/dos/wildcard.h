#pragma once

#include <array>
#include <string_view>

namespace pc {

// A DOS search name as the kernel keeps it: eleven bytes, the name blank-padded to eight and
// the extension to three; a '*' fills the rest of its part with '?', characters beyond a
// part's length are dropped. "." and ".." are kept as they stand.
using SearchTemplate = std::array<char, 11>;

SearchTemplate MakeSearchTemplate(std::string_view name);

// Whether a DOS name matches: each '?' of the template stands for any character, or for the
// blank padding, so that "A?" matches A and AB; other characters must be equal. Both are
// expected in upper case.
bool Matches(const SearchTemplate& searchTemplate, std::string_view dosName);

}  // namespace pc
