#pragma once

#include <string>

namespace txw {

// The current drive letter followed by ":\", e.g. "C:\".
std::string CurDrive();

}  // namespace txw
