#pragma once

#include <string_view>

namespace txw {

// Selects the drive a path names ("D:...") and makes the path its current directory. Meant
// for a path that DirExists has just accepted: a failing change leaves the directory as it
// was, with the drive selected.
void ChangeToDir(std::string_view path);

}  // namespace txw
