/*
 * Gives a test a directory of its own and builds files, links and DOS drive folders in it. Paths
 * are joined to root_, so callers pass relative ones; an absolute path would replace the root.
 * Drives makes the folders that it maps, and DriveConfig builds on it, while DrivesSetting only
 * writes the mapping as text. The destructor removes the whole tree.
 */
#include "tests/support/temp_tree.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

namespace txwtest {

TempTree::TempTree() {
  std::string pattern = (std::filesystem::temp_directory_path() / "txw-test-XXXXXX").string();
  // mkdtemp replaces the X characters in the string itself, so the pattern then holds the real
  // path.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
}

TempTree::~TempTree() {
  std::error_code ignored;
  // Directories a test made unreadable would stop the removal.
  for (auto it = std::filesystem::recursive_directory_iterator(
           root_, std::filesystem::directory_options::skip_permission_denied, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    // The mode is changed before the iterator advances into the directory, so its contents can be
    // visited too. Links are left out because chmod follows them and would change a target that
    // may lie outside the tree.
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
  // The temporary stream closes at the end of the statement, so the contents are written out
  // before the path is returned.
  std::ofstream(path, std::ios::binary) << contents;
  return path;
}

std::filesystem::path TempTree::Link(std::string_view relative,
                                     const std::filesystem::path& target) const {
  const std::filesystem::path path = root_ / relative;
  // The target is stored as given and need not exist; a relative one is resolved from the folder
  // of the link. The parent folder of the link must exist already.
  std::filesystem::create_symlink(target, path);
  return path;
}

namespace {

std::size_t DriveIndex(char letter) {
  return static_cast<std::size_t>(std::toupper(static_cast<unsigned char>(letter)) - 'A');
}

}  // namespace

pc::DriveTable TempTree::Drives(std::string_view letters) const {
  pc::DriveTable drives;
  // Case is ignored for the drive but kept for the folder: 'c' and 'C' both give index 2, yet name
  // different folders.
  for (const char letter : letters) drives.roots.at(DriveIndex(letter)) = Dir({&letter, 1});
  return drives;
}

pc::MachineConfig TempTree::DriveConfig(std::string_view letters, std::string_view start) const {
  pc::MachineConfig config;
  config.drives = Drives(letters);
  // The start folder is not made here; the test has to create it.
  if (!start.empty()) config.startDirectory = root_ / start;
  return config;
}

std::string TempTree::DrivesSetting(std::string_view letters) const {
  std::string setting;
  for (const char letter : letters) {
    if (!setting.empty()) setting += ';';
    setting += static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    setting += '=' + (root_ / std::string(1, letter)).string();
  }
  return setting;
}

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A stream that failed to open is at its end at once, so a missing file looks like an empty one.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace txwtest
