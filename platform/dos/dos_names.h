#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

// Upper case as DOS compares names: only the letters a to z change.
std::string AsciiUpper(std::string_view text);

// Whether a code page 437 byte may stand in a DOS file name (the point apart).
bool LegalNameByte(uint8_t byte);

// A host name that is a valid 8.3 name in code page 437 (one to eight characters, optionally
// a point and one to three more), upper-cased; nothing for any other name.
std::optional<std::string> ShortName(std::string_view hostName);

// The DOS names of the entries of one directory, in the order of `hostNames`. Valid 8.3 names
// keep their upper-cased selves; the rest, and every name whose upper-cased self an earlier
// name (in byte order) has taken, get an alias NAME~N.EXT with the lowest free N. The result
// depends only on the set of names, not on their order. A name left without an alias (more
// than 999999 alike) gets the empty text.
std::vector<std::string> AssignDosNames(std::span<const std::string_view> hostNames);
std::vector<std::string> AssignDosNames(const std::vector<std::string>& hostNames);

}  // namespace pc
