/*
 * Reads lines from a file descriptor in two ways. ReadLines takes the input in bulk and returns
 * offsets into the caller's text, under limits on line count and length; LineSource hands out one
 * line at a time and reads more only when it holds no complete line. Both retry a read that a
 * signal interrupted.
 */
#include "app/txw/commands/input_lines.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "app/txw/option_parsing.h"

namespace txwcmd {

namespace {
constexpr std::size_t kChunkBytes = 1 << 16;
constexpr std::size_t kPipeStartBytes = 1 << 20;
}  // namespace

// Spans are offsets, not pointers, so they stay right when text moves as it grows. They count from
// the start of text, which has to be empty on entry.
std::vector<Span> ReadLines(int fd, std::string& text, bool keepEmpty, std::size_t maxLines,
                            std::size_t maxLineBytes) {
  std::vector<Span> lines;
  std::size_t lineStart = 0, scanned = 0, lineNumber = 0;
  // Ends the line from lineStart to end. The length is tested first so that an empty line never
  // looks at the byte before it. "ab\r\n" has end 3 and is kept with length 2. Dropped empty lines
  // still count in lineNumber, so messages match the input.
  const auto endLine = [&](std::size_t end) {
    ++lineNumber;
    std::size_t length = end - lineStart;
    if (length > 0 && text[end - 1] == '\r') --length;
    if (length > maxLineBytes) {
      throw UsageError{"line " + std::to_string(lineNumber) + " of standard input is longer than " +
                       std::to_string(maxLineBytes) + " bytes"};
    }
    if (length > 0 || keepEmpty) lines.push_back({lineStart, length});
  };
  // Room reserved up front is only address space until it is written: reserving what a file
  // holds (and the read that finds its end), or a generous start for a pipe, saves copying the
  // text and the list again each time they grow.
  lines.reserve(maxLines + 1);
  struct stat status {};
  const bool regular = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  // The file size is capped at 16 MiB for this reservation only; a longer file is still read on.
  text.reserve(regular ? static_cast<std::size_t>(std::min<off_t>(status.st_size, 1 << 24)) +
                             kChunkBytes
                       : kPipeStartBytes);
  for (;;) {
    const std::size_t old = text.size();
    text.resize(old + kChunkBytes);
    ssize_t n = 0;
    do {
      n = read(fd, text.data() + old, kChunkBytes);
    } while (n < 0 && errno == EINTR);
    if (n < 0) throw UsageError{std::string("cannot read standard input: ") + std::strerror(errno)};
    text.resize(old + static_cast<std::size_t>(n));
    if (n == 0) break;
    while (const void* found = std::memchr(text.data() + scanned, '\n', text.size() - scanned)) {
      const auto end = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
      endLine(end);
      lineStart = scanned = end + 1;
      // Returning maxLines + 1 lines lets the caller tell too many from exactly enough.
      if (lines.size() > maxLines) return lines;
    }
    // The next search starts at the new bytes, not at the start of an unfinished line. The endLine
    // call below always throws, which stops a line without a newline from growing without bound.
    scanned = text.size();
    // One byte more for the carriage return that may stand before the newline.
    if (text.size() - lineStart > maxLineBytes + 1) endLine(text.size());
  }
  if (lineStart < text.size()) endLine(text.size());
  return lines;
}

// Unlike ReadLines, this leaves a carriage return in the line.
bool LineSource::Next(std::string& line) {
  for (;;) {
    const std::size_t end = pending_.find('\n', start_);
    if (end != std::string::npos) {
      line.assign(pending_, start_, end - start_);
      start_ = end + 1;
      return true;
    }
    if (ended_) {
      if (start_ >= pending_.size()) return false;
      line.assign(pending_, start_);
      start_ = pending_.size();
      return true;
    }
    // Bytes already handed out go before more are added, so pending_ holds only the unfinished
    // line and the new chunk.
    pending_.erase(0, start_);
    start_ = 0;
    char chunk[4096];
    ssize_t n = 0;
    do {
      n = read(fd_, chunk, sizeof chunk);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) {
      ended_ = true;
    } else {
      pending_.append(chunk, static_cast<std::size_t>(n));
    }
  }
}

int InputOf(int standardInput) {
  if (isatty(standardInput) == 1) {
    throw UsageError{
        "no ITEM given and standard input is a terminal: give the items as "
        "arguments or as lines on standard input"};
  }
  return standardInput;
}

}  // namespace txwcmd
