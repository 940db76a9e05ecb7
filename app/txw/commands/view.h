#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/txw/commands/list_window.h"
#include "app/txw/commands/view_text.h"

namespace txwcmd {

// What a txw view command line asks for: the lines, and how the list is placed.
struct ViewRequest {
  ListOptions options;
  std::shared_ptr<const ViewText> text;
};

// Reads the options and opens the FILE argument, or the file descriptor standardInput when FILE
// is "-" or not given, as ViewText reads it; checks that the list fits where it is asked for.
// Throws UsageError, for a file that cannot be read, a directory, and standard input that is
// a terminal, too.
ViewRequest ParseView(const std::vector<std::string>& args, int standardInput);

// Where the list of the request's lines goes (PlaceList); waits for the lines when their
// longest is needed. A request from ParseView is placed without an error.
ListPlace PlaceView(const ViewRequest& request);

// Shows the lines at `place` on the installed machine; txw's exit status, 0.
int RunView(const ViewRequest& request, const ListPlace& place);

}  // namespace txwcmd
