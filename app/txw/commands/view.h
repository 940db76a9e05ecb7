#pragma once

#include <istream>
#include <string>
#include <vector>

#include "app/txw/commands/list_window.h"

namespace txwcmd {

// The most lines ViewList counts in 16 bits.
inline constexpr std::size_t kMaxViewLines = 32767;

// What a txw view command line asks for: the lines as the screen shows them, cut to the
// list's width.
struct ViewRequest {
  ListOptions options;
  std::vector<std::string> lines;
  ListPlace place;
};

// Reads the options and the lines of the FILE argument, or of standardInput when it is "-" or
// not given. Beyond kMaxViewLines lines, the last one shown says how many were left out.
// Throws UsageError, for a file that cannot be read too.
ViewRequest ParseView(const std::vector<std::string>& args, std::istream& standardInput);

// Shows the lines on the installed machine; txw's exit status, 0.
int RunView(const ViewRequest& request);

}  // namespace txwcmd
