#pragma once

#include <cstdint>
#include <string>

namespace txw {

// -1 when the path can be made the current directory, else 0. The current directory of the
// current drive is left as it was; a path on another drive leaves that drive in the path. One
// trailing backslash is dropped from a path longer than three characters, in the caller's
// variable too (C:\MAILIN\ becomes C:\MAILIN; C:\ stays).
int16_t DirExists(std::string& path);

}  // namespace txw
