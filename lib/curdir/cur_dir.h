#pragma once

#include <string>

namespace txw {

// The current drive and directory: the letter, ":\", then the directory as DOS writes it into
// a 64-character buffer of blanks, with the trailing blanks removed. The NUL that ends the
// directory stays: "C:\" + NUL at the root, "C:\GT" + NUL in C:\GT.
std::string CurDir();

}  // namespace txw
