#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace txwcmd {

// The message lines that LINE arguments give, in code page 437 (ScreenText): a newline in an
// argument starts a new line. With a width, a line longer than that is wrapped at blanks (the
// blanks at the break are dropped), and a word longer than a whole line is cut; width 0 keeps
// each line as it is.
std::vector<std::string> MessageLines(const std::vector<std::string>& args, std::size_t width);

}  // namespace txwcmd
