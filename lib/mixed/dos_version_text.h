#pragma once

#include <string>

namespace txw {

// The DOS version as "major.minor", both in decimal without blanks or leading zeros: 6.22,
// 5.0, 3.30, and 4.1 for version 4.01.
std::string DosVersionText();

}  // namespace txw
