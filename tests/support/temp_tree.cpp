#include "tests/support/temp_tree.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace txwtest {

TempTree::TempTree() {
  std::string pattern = (std::filesystem::temp_directory_path() / "txw-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
}

TempTree::~TempTree() {
  std::error_code ignored;
  // Directories a test made unreadable would stop the removal.
  for (auto it = std::filesystem::recursive_directory_iterator(
           root_, std::filesystem::directory_options::skip_permission_denied, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    if (it->is_directory(ignored) && !it->is_symlink(ignored)) chmod(it->path().c_str(), 0700);
  }
  std::filesystem::remove_all(root_, ignored);
}

std::filesystem::path TempTree::Dir(std::string_view relative) const {
  const std::filesystem::path path = root_ / relative;
  std::filesystem::create_directories(path);
  return path;
}

std::filesystem::path TempTree::File(std::string_view relative, std::string_view contents) const {
  const std::filesystem::path path = root_ / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << contents;
  return path;
}

std::filesystem::path TempTree::Link(std::string_view relative,
                                     const std::filesystem::path& target) const {
  const std::filesystem::path path = root_ / relative;
  std::filesystem::create_symlink(target, path);
  return path;
}

}  // namespace txwtest
