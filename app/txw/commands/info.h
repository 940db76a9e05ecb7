#pragma once

#include <string>
#include <vector>

#include "app/txw/commands/box_options.h"

namespace txwcmd {

// Reads the options and the message lines of txw info. Throws UsageError.
BoxOptions ParseInfo(const std::vector<std::string>& args);

// Draws the info box on the installed machine and returns at once with exit status 0; without
// --box it is centred and holds the lines.
int RunInfo(const BoxOptions& options);

}  // namespace txwcmd
