#pragma once

#include <string_view>

namespace txw {

// Selects the drive a path names ("D:...") and makes the path its current directory. Meant
// for a path that DirExists has just accepted: a failing change leaves the directory as it
// was, with the drive selected.
void ChangeToDir(std::string_view path);

// ChangeToDir that tells whether the directory became current; the library's own addition,
// for a caller that must not go on in another directory.
bool TryChangeToDir(std::string_view path);

}  // namespace txw
