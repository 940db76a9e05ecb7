#pragma once

#include <filesystem>
#include <string_view>

namespace txwtest {

// A directory tree made for one test in the temporary folder, removed afterwards.
class TempTree {
 public:
  TempTree();
  ~TempTree();
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path operator/(const std::filesystem::path& relative) const {
    return root_ / relative;
  }
  // Makes a directory (and its parents) below the root and returns its path.
  std::filesystem::path Dir(std::string_view relative) const;
  // Makes a file with the given contents below the root and returns its path.
  std::filesystem::path File(std::string_view relative, std::string_view contents = "") const;
  // Makes a symbolic link below the root that points at the target.
  std::filesystem::path Link(std::string_view relative, const std::filesystem::path& target) const;

 private:
  std::filesystem::path root_;
};

}  // namespace txwtest
