#include "app/txw/commands/view_split.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "app/txw/commands/list_window.h"

namespace txwcmd {

namespace {

// Whether every byte is printable ASCII or a newline, so that each line of them is as long on
// the screen as in bytes. Without an early exit, so that the compiler can look at many bytes at
// once.
bool PlainText(std::string_view bytes) {
  unsigned char outside = 0;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    outside |= static_cast<unsigned char>((static_cast<unsigned char>(byte - 0x20) >= 0x5F) &
                                          (byte != '\n'));
  }
  return outside == 0;
}

// The screen length of a line's first bytes, at most kWidestViewLine: printable ASCII is one
// character a byte; anything else is measured by converting it.
std::size_t ScreenLength(std::string_view head) {
  if (!head.empty() && head.back() == '\r') head.remove_suffix(1);
  // As in PlainText: a byte wide, so that each step of the loop looks at many bytes.
  unsigned char outside = 0;
  for (const char c : head)
    outside |= static_cast<unsigned char>(static_cast<unsigned char>(c - 0x20) >= 0x5F);
  return std::min(outside == 0 ? head.size() : ScreenLine(head).size(), kWidestViewLine);
}

}  // namespace

ViewSplit::ViewSplit(bool regular, std::uint64_t base)
    : regular_(regular), base_(base), at_(base), lineStart_(base) {
  starts_.reserve(kMaxViewLines + 1);
}

int ViewSplit::Next(int fd, std::vector<char>& buffer) {
  ssize_t n = 0;
  do {
    n = regular_ ? pread(fd, buffer.data(), buffer.size(), static_cast<off_t>(at_))
                 : read(fd, buffer.data(), buffer.size());
  } while (n < 0 && errno == EINTR);
  if (n < 0) return errno;
  more_ = n > 0 && starts_.size() == kMaxViewLines;
  if (n == 0 || more_) {
    End();
    return 0;
  }
  const char* p = buffer.data();
  const char* const end = p + n;
  // The lines that begin and end in a chunk of printable ASCII are as long as their bytes;
  // worth knowing while every line so far is narrower than a window.
  const bool plain =
      longest_ < kWidestViewLine && PlainText(std::string_view(p, static_cast<std::size_t>(n)));
  const char* lineBegin = length_ == 0 ? p : nullptr;
  while (p < end) {
    // A line takes bytes up to its newline, or up to kMaxViewLineBytes when the byte after them
    // is no newline.
    const std::size_t room = kMaxViewLineBytes - length_;
    const auto span = static_cast<std::size_t>(end - p);
    const auto* newline = static_cast<const char*>(std::memchr(p, '\n', std::min(span, room + 1)));
    const std::size_t taken =
        newline != nullptr ? static_cast<std::size_t>(newline - p) : std::min(span, room);
    // The first bytes of a line that began in an earlier chunk; one that began in this chunk is
    // measured where it lies.
    if (lineBegin == nullptr && head_.size() < kViewHeadBytes)
      head_.append(p, std::min(taken, kViewHeadBytes - head_.size()));
    length_ += taken;
    at_ += taken;
    p += taken;
    if (newline == nullptr && span <= room) {
      // The line goes on in the next chunk.
      if (lineBegin != nullptr) head_.assign(lineBegin, std::min(length_, kViewHeadBytes));
      return 0;
    }
    if (lineBegin != nullptr)
      Keep(lineStart_, std::string_view(lineBegin, std::min(length_, kViewHeadBytes)), plain);
    else
      Keep(lineStart_, head_, false);
    if (newline != nullptr) {
      ++p;
      ++at_;
    }
    lineStart_ = at_;
    length_ = 0;
    head_.clear();
    lineBegin = p;
    if (starts_.size() == kMaxViewLines) {
      // Whether more lines follow is known from the next byte.
      more_ = p < end;
      if (more_) End();
      return 0;
    }
  }
  return 0;
}

void ViewSplit::End() {
  if (length_ > 0) Keep(lineStart_, head_, false);
  if (!more_) longest_ = std::max(longest_, lastLongest_);
  starts_.push_back(static_cast<std::uint32_t>(regular_ ? at_ - base_ : heads_.size()));
  head_ = std::string();
  done_ = true;
}

void ViewSplit::Keep(std::uint64_t start, std::string_view head, bool plain) {
  // The last line the list can hold gives way to the count when more follow: it is measured
  // apart until that is known.
  std::size_t& longest = starts_.size() + 1 < kMaxViewLines ? longest_ : lastLongest_;
  if (longest < kWidestViewLine) {
    longest =
        std::max(longest, plain ? std::min(head.size(), kWidestViewLine) : ScreenLength(head));
  }
  if (regular_) {
    starts_.push_back(static_cast<std::uint32_t>(start - base_));
    return;
  }
  starts_.push_back(static_cast<std::uint32_t>(heads_.size()));
  heads_ += head;
}

}  // namespace txwcmd
