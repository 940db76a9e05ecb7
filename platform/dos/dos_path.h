#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pc {

// A DOS path taken apart: "C:\GT\MAILIN", "..\X", "D:FILE.TXT".
struct DosPath {
  static constexpr int kBadDrive = -1;

  int drive = 0;          // 1 = A; 0 when the path names no drive; kBadDrive for "1:" and such
  bool fromRoot = false;  // the path begins (after the drive) with a backslash
  // The names between the backslashes, upper-cased as DOS compares them. Two backslashes in a
  // row give an empty name between them, and a trailing backslash an empty last name.
  std::vector<std::string> names;
};

// Takes apart the path up to its first NUL. Both \ and / separate names, as in DOS.
DosPath ParseDosPath(std::string_view path);

}  // namespace pc
