#include "tests/support/temp_tree.h"

#include <stdlib.h>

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

}  // namespace txwtest
