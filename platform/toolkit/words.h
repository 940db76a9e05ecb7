#pragma once

#include <string>

namespace tk {

// Takes the first word out of the text and returns it: leading blanks are skipped and the run
// of non-blank characters that follows, up to 255 of them, is the word. The text keeps its
// length: what followed the word moves to the front and blanks fill the end. An empty or
// all-blank text is left as it is and gives the empty word.
std::string FirstWord(std::string& text);

}  // namespace tk
