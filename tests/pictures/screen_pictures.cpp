// Draws the README's pictures of the screens. `screen_pictures DIR` writes each scene to
// DIR/<name>.svg. `screen_pictures --check DIR README` writes nothing and fails, naming them,
// when the pictures in DIR differ from what the scenes draw now, DIR holds a picture of no
// scene, or the README shows no picture of a scene.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/video/video.h"
#include "tests/pictures/scene_stage.h"
#include "tests/pictures/scenes.h"
#include "tests/pictures/svg_screen.h"
#include "tests/support/temp_tree.h"

namespace {

namespace fs = std::filesystem;

// Each call makes its own Stage, so nothing one scene leaves behind can show in the next. Write
// and Check both draw through here, which is what lets Check compare whole files.
std::string Draw(const pictures::Scene& scene) {
  pictures::Stage stage;
  return pictures::ScreenSvg(scene.shoot(stage), pc::Video::kColumns, scene.caption);
}

using txwtest::Contents;

int Write(const fs::path& directory) {
  fs::create_directories(directory);
  for (const pictures::Scene& scene : pictures::Scenes()) {
    // Binary mode keeps the newlines as they were drawn, whatever the platform's own line ending.
    std::ofstream(directory / (std::string(scene.name) + ".svg"), std::ios::binary) << Draw(scene);
  }
  return 0;
}

// Goes through every scene before reporting, so that one run names all the differences; the sets
// print them sorted. Returns 0 when both sets are empty and 1 otherwise.
int Check(const fs::path& directory, const fs::path& readme) {
  const std::string shown = Contents(readme);
  std::set<std::string> unshown;
  std::set<std::string> stale;
  std::set<fs::path> known;
  for (const pictures::Scene& scene : pictures::Scenes()) {
    const fs::path file = directory / (std::string(scene.name) + ".svg");
    known.insert(file);
    // The slash and the closing parenthesis pin the whole file name at the end of a Markdown link:
    // "/menu.svg)" is not found in "/main-menu.svg)".
    const std::string link = "/" + file.filename().string() + ")";
    if (shown.find(link) == std::string::npos) unshown.insert(file.filename());
    // A missing file counts as stale. The test for it comes first, so Contents is not asked for a
    // file that is not there.
    if (!fs::exists(file) || Contents(file) != Draw(scene)) stale.insert(file.filename());
  }
  // directory_iterator throws on a missing directory. In that case the loop above has already put
  // every scene in stale.
  if (fs::is_directory(directory)) {
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
      // Both paths are the directory joined with a file name, so they compare equal without being
      // made canonical.
      if (entry.path().extension() == ".svg" && !known.contains(entry.path())) {
        stale.insert(entry.path().filename().string() + " (no scene draws it)");
      }
    }
  }
  if (stale.empty() && unshown.empty()) return 0;
  if (!stale.empty()) {
    std::cerr << "These pictures in " << directory.string() << " are not what the scenes draw:\n";
    for (const std::string& name : stale) std::cerr << "  " << name << '\n';
    std::cerr << "Run scripts/pictures to draw them again.\n";
  }
  if (!unshown.empty()) {
    std::cerr << readme.string() << " shows no picture of these scenes:\n";
    for (const std::string& name : unshown) std::cerr << "  " << name << '\n';
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view usage =
      "usage: screen_pictures DIRECTORY\n"
      "       screen_pictures --check DIRECTORY README\n";
  try {
    if (argc == 2) return Write(argv[1]);
    if (argc == 4 && std::string_view(argv[1]) == "--check") return Check(argv[2], argv[3]);
    std::cerr << usage;
    // 2 stands for a wrong command line, 1 for a failed check or an exception.
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "screen_pictures: " << error.what() << '\n';
    return 1;
  }
}
