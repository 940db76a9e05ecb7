// The file picker of file_picker.cpp written with the calls of txw::ui: the same screens and keys.
#include "file_picker.h"

#include <string>

#include <txw/lib/ui/boxes.h>
#include <txw/lib/ui/finder.h>
#include <txw/lib/ui/windows.h>

namespace files {

std::string RunFilePicker() {
  txw::ui::PopWindow({.fore = 15, .back = 1, .frame = 1, .title = "Files"});
  const auto pattern = txw::ui::InputBox(
      {.lines = {"Which files? (empty: all here)"}, .title = "Pattern", .mouse = false});
  if (!pattern.ok) return "";
  const auto found = txw::ui::FindFile({.spec = pattern.text, .mouse = false});
  if (found.file.empty()) return "";
  txw::ui::KeyNotice({.lines = {"You chose", found.file}, .title = "Files", .mouse = false});
  return found.file;
}

}  // namespace files
