#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace txw::ui {

// The library's own addition: the file finder and the directory routines called with values
// and answering with results, as in windows.h.

// txw::FindFile's arguments by name: the file pattern (empty: "*.*" in the current directory)
// and the window's attribute (0: 112, black on light grey).
struct FindFileOptions {
  std::string spec{};
  int16_t attr = 0;
  bool mouse = true;
};

// What the finder answered: the chosen file (empty when there was none or the user gave up),
// the pattern as the finder worked it out, the attribute it drew with (112 for 0), and the mouse
// as the finder left it: when it showed its window with the mouse, whether a driver answered.
struct FindFileResult {
  std::string file{};
  std::string spec{};
  int16_t attr = 0;
  bool mouse = false;
};

// Runs txw::FindFile.
FindFileResult FindFile(FindFileOptions options = {});

// What txw::DirExists answered: whether the path can be made the current directory, and the
// path as it was tested (one trailing backslash dropped from a path longer than three
// characters).
struct DirCheck {
  bool exists = false;
  std::string path{};
};

// Runs txw::DirExists on the path.
DirCheck DirExists(std::string_view path);

// Selects the path's drive and makes the path its current directory, as txw::ChangeToDir does;
// true when the directory became current.
bool ChangeToDir(std::string_view path);

}  // namespace txw::ui
