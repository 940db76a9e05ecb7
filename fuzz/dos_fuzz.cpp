// The DOS layer over a real temporary tree: drives C: and D: with nested, long-named and linked
// directories, driven by arbitrary changes of directory and drive and searches. After every
// step each drive's current directory must be a directory below its own folder, reached without
// a ".." step (".." never climbs above a drive's folder), and at most 64 characters long.
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "platform/dos/dos.h"

namespace {

using txwfuzz::Require;

// The tree lives for the fuzzing process and is removed when it ends.
class Tree {
 public:
  Tree() {
    std::string pattern = "/tmp/txw-fuzz-dos-XXXXXX";
    Require(mkdtemp(pattern.data()) != nullptr, "no temporary folder for the tree");
    root_ = pattern;
    for (const char* directory : {"c/GT/SUB/DEEP", "c/MailIn", "c/Long directory name/Inner",
                                  "c/SAME.EXT", "c/same.ext2", "d/X/Y", "d/mailin"}) {
      std::filesystem::create_directories(root_ / directory);
    }
    std::ofstream(root_ / "c/FILE.TXT") << "x";
    std::ofstream(root_ / "c/GT/a long file name.text") << "y";
    std::filesystem::create_directory_symlink(root_ / "d/X", root_ / "c/GT/TOD");
    std::filesystem::create_directory_symlink(root_ / "c", root_ / "c/GT/SUB/UP");
  }
  ~Tree() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

const Tree& TheTree() {
  static const Tree tree;
  return tree;
}

constexpr std::array<std::string_view, 18> kWords = {
    "C:",  "D:", "E:",     "\\",       "..",       ".",          "GT",  "SUB", "DEEP",
    "TOD", "UP", "MAILIN", "LONGDI~1", "SAME.EXT", "SAME~1.EXT", "*.*", "?",   "FILE.TXT",
};

// A DOS path built from words of the tree and arbitrary bytes.
std::string PathFrom(txwfuzz::FuzzInput& input) {
  std::string path;
  const int words = input.Byte() % 12;
  for (int i = 0; i < words; ++i) {
    const uint8_t pick = input.Byte();
    if (pick < 200) {
      path += kWords[pick % kWords.size()];
    } else {
      path.push_back(static_cast<char>(input.Byte()));
    }
    if (pick & 1) path += '\\';
  }
  return path;
}

void CheckDrives(const pc::Dos& dos, const pc::DriveTable& drives) {
  for (uint8_t drive = 1; drive <= 26; ++drive) {
    const std::filesystem::path& root = drives.roots[drive - 1];
    if (root.empty()) continue;
    std::string directory;
    Require(dos.CurrentDirectory(drive, directory) == pc::DosError::kNone,
            "a mapped drive without a current directory");
    Require(directory.size() + 1 <= 64, "a current directory longer than 64 characters");
    const std::filesystem::path host = dos.HostDirectory(drive);
    if (host != root) {
      for (const std::filesystem::path& step : host.lexically_relative(root)) {
        Require(step != ".." && step != ".", "a current directory above or beside its drive");
      }
    }
    Require(directory.empty() || std::filesystem::is_directory(host),
            "a current directory that is no directory");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const Tree& tree = TheTree();
  pc::DriveTable drives;
  drives.roots[2] = tree.root() / "c";
  drives.roots[3] = tree.root() / "d";
  drives.roots[4] = tree.root() / "missing";
  pc::Memory memory;
  pc::Dos dos(drives, memory);
  txwfuzz::FuzzInput input(data, size);
  while (!input.empty()) {
    switch (input.Byte() % 5) {
      case 0:
      case 1:
        dos.ChangeDirectory(PathFrom(input));
        break;
      case 2:
        dos.SelectDrive(input.Byte() % 30);
        break;
      case 3:
        dos.FindFirst(PathFrom(input), input.Byte());
        break;
      case 4:
        for (int i = input.Byte() % 8; i > 0 && dos.FindNext() == pc::DosError::kNone; --i) {
        }
        break;
    }
    CheckDrives(dos, drives);
  }
  return 0;
}
