#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/txw/commands/box_options.h"

namespace txwcmd {

// What a txw input command line asks for. Texts are in code page 437.
struct InputOptions : BoxOptions {
  std::string initial;
  int16_t maxLength = 255;
  int16_t password = 0;  // txw::kFieldPlain, kFieldStars or kFieldHidden
  int16_t buttonStyle = 0, buttonLook = 0;
  // The buttons' labels, in code page 437; unset: the library's pair. An empty second label
  // leaves the second button out.
  std::optional<std::pair<std::string, std::string>> labels;
};

// Reads the options and the message lines. Throws UsageError.
InputOptions ParseInput(const std::vector<std::string>& args);

// The box without --box: the lines, a field as wide as the widest line and at least 30 cells
// (maxLength + 1 when that is fewer), and the buttons, centred on the screen.
Box DefaultInputBox(const InputOptions& options);

// Runs the input box on the installed machine: exit status 0 for OK with the text typed, in
// UTF-8 and a newline, in `typed`; 1 for Cancel and 255 for Esc, with `typed` left empty.
int RunInput(const InputOptions& options, std::string& typed);

}  // namespace txwcmd
