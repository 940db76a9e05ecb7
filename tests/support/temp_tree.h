#pragma once

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace testing_support {

// A directory tree made for one test in the temporary folder and removed with everything in it
// at the end. Paths are relative to its top.
class TempTree {
 public:
  TempTree() {
    std::string pattern = (std::filesystem::temp_directory_path() / "txw-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    top_ = pattern;
  }
  ~TempTree() {
    std::error_code ignored;
    // Unreadable directories made by a test would stop the removal.
    for (auto it = std::filesystem::recursive_directory_iterator(
             top_, std::filesystem::directory_options::skip_permission_denied, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
      if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
        chmod(it->path().c_str(), 0700);
      }
    }
    std::filesystem::remove_all(top_, ignored);
  }
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  const std::filesystem::path& top() const { return top_; }
  std::filesystem::path operator/(const std::filesystem::path& relative) const {
    return top_ / relative;
  }

  std::filesystem::path Dir(const std::filesystem::path& relative) const {
    std::filesystem::create_directories(top_ / relative);
    return top_ / relative;
  }
  std::filesystem::path File(const std::filesystem::path& relative,
                             const std::string& content = "") const {
    std::filesystem::create_directories((top_ / relative).parent_path());
    std::ofstream(top_ / relative, std::ios::binary) << content;
    return top_ / relative;
  }
  // A symbolic link at `relative` to `target`, taken as it stands.
  std::filesystem::path Link(const std::filesystem::path& relative,
                             const std::filesystem::path& target) const {
    std::filesystem::create_symlink(target, top_ / relative);
    return top_ / relative;
  }

 private:
  std::filesystem::path top_;
};

}  // namespace testing_support
