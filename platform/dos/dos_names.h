#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pc {

// Upper case as DOS compares names: only the letters a to z change.
std::string AsciiUpper(std::string_view text);

// Whether a code page 437 byte may stand in a DOS file name (the point apart).
bool LegalNameByte(uint8_t byte);

// A host name that is a valid 8.3 name in code page 437 (one to eight characters, optionally
// a point and one to three more), upper-cased; nothing for any other name.
std::optional<std::string> ShortName(std::string_view hostName);

// A DOS name in place: up to 12 bytes, the rest zero; all zero for none. No DOS name holds a
// zero byte.
using DosName = std::array<char, 12>;

// The text of a DOS name, up to its first zero.
std::string_view NameText(const DosName& name);

// The host name of an entry of a directory, by its index.
using HostNameOf = std::function<std::string_view(std::size_t)>;

// Gives each of the `dosNames.size()` entries of one directory its DOS name, `dosNames[i]` for
// `hostNameOf(i)`. Valid 8.3 names keep their upper-cased selves; the rest, and every name
// whose upper-cased self an earlier name (in byte order) has taken, get an alias NAME~N.EXT
// with the lowest free N. The result depends only on the set of names, not on their order; it
// is found soonest when they come in byte order. A name left without an alias (more than
// 999999 alike) gets none.
void AssignDosNames(const HostNameOf& hostNameOf, std::span<DosName> dosNames);

}  // namespace pc
