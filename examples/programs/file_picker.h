#pragma once

#include <string>

namespace files {

// Asks for a pattern in an input box ("*.*" in the current directory when left empty), lets
// the user pick a file with the file finder, and shows the choice in a notice. Returns the
// chosen file, or the empty text when there was none or the user gave up.
std::string RunFilePicker();

}  // namespace files
