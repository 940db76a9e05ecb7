#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/dos/dos.h"
#include "platform/machine/machine.h"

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

  // Drives on folders of the tree named by their letters: "cD" maps C: to the folder "c" and D:
  // to the folder "D", made here when missing. No other drive exists.
  pc::DriveTable Drives(std::string_view letters) const;
  // A machine with the drives of Drives(letters) that starts in `start`, a folder below the
  // root ("C/GT"); with no start, C: is current at its root.
  pc::MachineConfig DriveConfig(std::string_view letters, std::string_view start = {}) const;
  // The same drives as a TXW_DRIVES setting, "C=ROOT/c;D=ROOT/D"; the folders are not made.
  std::string DrivesSetting(std::string_view letters) const;

 private:
  std::filesystem::path root_;
};

// The bytes of a file; empty when it cannot be read.
std::string Contents(const std::filesystem::path& file);

}  // namespace txwtest
