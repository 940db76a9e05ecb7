/*
 * Leads the user through three boxes on a fresh backdrop: an input box for a pattern, the file
 * finder run on that pattern, and a notice naming the file picked. Giving up in either of the
 * first two ends the run with an empty string.
 */
#include "file_picker.h"

#include <cstdint>
#include <string>
#include <vector>

#include <txw/lib/findfile/find_file.h>
#include <txw/lib/txwinlib/input_box.h>
#include <txw/lib/txwinlib/key_notice.h>
#include <txw/lib/txwinlib/pop_window.h>

namespace files {

std::string RunFilePicker() {
  float top = 1, left = 1, bottom = 25, right = 80;
  int16_t fore = 15, back = 1, layout = 0, frame = 1, shadow = -1, effect = 0;
  std::string title = "Files";
  txw::PopWindow(top, left, bottom, right, fore, back, layout, frame, shadow, effect, title);

  std::vector<std::string> prompt{"Which files? (empty: all here)"};
  int16_t boxFore = 0, boxBack = 7, boxFrame = 8, boxShadow = -1, boxEffect = 0, exitKey = 0;
  std::string boxTitle = "Pattern", pattern;
  // Only a result of 1 goes on. An empty pattern is not a refusal: it is passed to the finder as
  // it is.
  if (txw::InputBox(20, 8, 60, 17, prompt, 1, 0, boxFore, boxBack, boxFrame, boxShadow, boxEffect,
                    boxTitle, pattern, 255, 0, 0, 0, 0, exitKey) != 1)
    return "";
  int16_t attr = 0, mouse = 0;
  const std::string file = txw::FindFile(pattern, attr, mouse);
  if (file.empty()) return "";
  std::vector<std::string> lines{"You chose", file};
  boxTitle = "Files";
  txw::KeyNotice(20, 8, 60, 17, lines, 2, 0, boxFore, boxBack, boxFrame, boxShadow, boxEffect,
                 boxTitle, 0, 0, 0);
  return file;
}

}  // namespace files
