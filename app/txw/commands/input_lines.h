#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace txwcmd {

// Where a line lies in the text read.
struct Span {
  std::size_t start = 0, length = 0;
};

// The lines of the file descriptor, a carriage return before the newline dropped (the empty
// ones only when keepEmpty), read into `text` to the end, or until one line more than maxLines
// has been kept, so that memory stays bounded for any input. Throws UsageError for a line
// longer than maxLineBytes and for a read error.
std::vector<Span> ReadLines(int fd, std::string& text, bool keepEmpty, std::size_t maxLines,
                            std::size_t maxLineBytes);

// The lines of a file descriptor one at a time, as they arrive: input that a box takes in while
// it is shown (a gauge's percentages, a program's output).
class LineSource {
 public:
  explicit LineSource(int fd) : fd_(fd) {}
  // The next line without its newline, a last line that has none included; false at the end
  // of the input, and on a read error, which ends it too.
  bool Next(std::string& line);

 private:
  int fd_;
  std::string pending_;  // what has been read past the lines given so far
  std::size_t start_ = 0;
  bool ended_ = false;
};

// The descriptor, when it is no terminal: a terminal is refused with UsageError rather than
// waited on, since nobody types the items there.
int InputOf(int standardInput);

}  // namespace txwcmd
