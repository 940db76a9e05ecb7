#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

// The code page 437 byte of a Unicode character: ASCII as itself, the upper half from the
// code page's table; nothing for a character the code page lacks.
std::optional<uint8_t> Cp437FromUnicode(char32_t character);

// A host name (UTF-8 bytes) in code page 437. A character the code page lacks, or a byte
// that is not valid UTF-8, becomes the replacement byte and clears `exact`.
std::string Cp437FromHostName(std::string_view hostName, char replacement, bool& exact);

}  // namespace pc
