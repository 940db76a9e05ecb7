#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/txw/commands/list_window.h"
#include "app/txw/commands/view_text.h"

namespace txwcmd {

// What a txw view command line asks for: the lines, and where the list goes.
struct ViewRequest {
  ListOptions options;
  std::shared_ptr<const ViewText> text;
  ListPlace place;
};

// Reads the options and the lines of the FILE argument, or of the file descriptor
// standardInput when FILE is "-" or not given. Throws UsageError, for a file that cannot be
// read, a directory, and standard input that is a terminal, too.
ViewRequest ParseView(const std::vector<std::string>& args, int standardInput);

// Shows the lines on the installed machine; txw's exit status, 0.
int RunView(const ViewRequest& request);

}  // namespace txwcmd
