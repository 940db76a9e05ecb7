#pragma once

#include <string>
#include <string_view>

namespace pc {

// A host name (UTF-8 bytes) in code page 437. A character the code page lacks, or a byte
// that is not valid UTF-8, becomes the replacement byte and clears `exact`.
std::string Cp437FromHostName(std::string_view hostName, char replacement, bool& exact);

}  // namespace pc
