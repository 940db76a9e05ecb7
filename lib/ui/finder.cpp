#include "lib/ui/finder.h"

#include <utility>

#include "lib/findfile/change_to_dir.h"
#include "lib/findfile/dir_exists.h"
#include "lib/findfile/find_file.h"

namespace txw::ui {

FindFileResult FindFile(FindFileOptions options) {
  int16_t mouse = options.mouse ? 1 : 0;
  FindFileResult result;
  result.file = txw::FindFile(options.spec, options.attr, mouse);
  result.spec = std::move(options.spec);
  result.attr = options.attr;
  result.mouse = mouse != 0;
  return result;
}

DirCheck DirExists(std::string_view path) {
  DirCheck check{false, std::string(path)};
  check.exists = txw::DirExists(check.path) != 0;
  return check;
}

bool ChangeToDir(std::string_view path) {
  return txw::TryChangeToDir(path);
}

}  // namespace txw::ui
