// Short examples of the file finder and the directory routines, shown on their routines'
// pages in the reference.
#include <cstdint>
#include <string>

#include <txw/lib/findfile/change_to_dir.h>
#include <txw/lib/findfile/dir_exists.h>
#include <txw/lib/findfile/find_file.h>
#include <txw/lib/ui/finder.h>

namespace examples {

std::string FindFileExample() {
  // [FindFile]
  std::string spec = "C:\\MAIL\\*.TXT";
  int16_t attr = 0, mouse = 1;  // 0: black on light grey (112)
  const std::string file = txw::FindFile(spec, attr, mouse);
  return file;  // "C:\MAIL\INBOX.TXT", or empty after an error box or Cancel
  // [FindFile]
}

std::string UiFindFileExample() {
  // [ui::FindFile]
  return txw::ui::FindFile({.spec = "C:\\MAIL\\*.TXT"}).file;
  // [ui::FindFile]
}

void DirExistsExample() {
  // [DirExists] [ChangeToDir]
  std::string path = "D:\\MAILIN\\";
  if (txw::DirExists(path) != 0) txw::ChangeToDir(path);  // path is now "D:\MAILIN"
  // [DirExists] [ChangeToDir]
}

bool UiDirExistsExample() {
  // [ui::DirExists] [ui::ChangeToDir]
  const auto mailIn = txw::ui::DirExists("D:\\MAILIN\\");  // mailIn.path is "D:\MAILIN"
  return mailIn.exists && txw::ui::ChangeToDir(mailIn.path);
  // [ui::DirExists] [ui::ChangeToDir]
}

}  // namespace examples
