#include "app/txw/commands/view_text.h"

#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

#include "app/txw/commands/list_window.h"
#include "app/txw/option_parsing.h"

namespace txwcmd {

namespace {

// The widest list a window on the 80-column screen holds; a longer line is as good as this.
constexpr std::size_t kWidest = 76;
// The bytes of a line that can give its first kWidest characters and a few more: a character
// takes at most 4 bytes of UTF-8.
constexpr std::size_t kHeadBytes = 4 * 80;
constexpr std::size_t kChunkBytes = 1 << 16;

// Reads into the buffer, again after a signal; the bytes read, 0 at the end, -1 on an error.
ssize_t ReadSome(int fd, char* buffer, std::size_t size, std::optional<std::uint64_t> at) {
  for (;;) {
    const ssize_t n =
        at ? pread(fd, buffer, size, static_cast<off_t>(*at)) : read(fd, buffer, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}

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

// The screen length of a line's first bytes, at most kWidest: printable ASCII is one character
// a byte; anything else is measured by converting it.
std::size_t ScreenLength(std::string_view head) {
  if (!head.empty() && head.back() == '\r') head.remove_suffix(1);
  // As in PlainText: a byte wide, so that each step of the loop looks at many bytes.
  unsigned char outside = 0;
  for (const char c : head)
    outside |= static_cast<unsigned char>(static_cast<unsigned char>(c - 0x20) >= 0x5F);
  return std::min(outside == 0 ? head.size() : ScreenLine(head).size(), kWidest);
}

// The lines from `at` to the end of the file, with the same rule as the reading: a line ends at
// a newline or after kMaxViewLineBytes bytes. Stops early when `stop` is set.
std::uint64_t CountLines(int fd, std::uint64_t at, const std::atomic<bool>& stop, int& error) {
  std::vector<char> buffer(kChunkBytes);
  std::uint64_t lines = 0, run = 0;  // run: the bytes since the last line began
  const auto linesOf = [](std::uint64_t bytes) {
    return (bytes + kMaxViewLineBytes - 1) / kMaxViewLineBytes;
  };
  while (!stop.load(std::memory_order_relaxed)) {
    const ssize_t n = ReadSome(fd, buffer.data(), buffer.size(), at);
    if (n < 0) error = errno;
    if (n <= 0) break;
    at += static_cast<std::uint64_t>(n);
    const char* p = buffer.data();
    const char* const end = p + n;
    while (p < end) {
      const auto* newline =
          static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
      if (newline == nullptr) {
        run += static_cast<std::uint64_t>(end - p);
        break;
      }
      run += static_cast<std::uint64_t>(newline - p);
      lines += run == 0 ? 1 : linesOf(run);
      run = 0;
      p = newline + 1;
    }
  }
  return lines + linesOf(run);
}

}  // namespace

ViewText::ViewText(int fd, const std::string& name) : fd_(fd) {
  try {
    Read(name);
  } catch (...) {
    close(fd_);
    throw;
  }
  if (more_ && regular_) {
    // The counting thread starts with every signal blocked, so that signals reach the thread
    // that waits for them (the terminal's resize, Ctrl-C) as the terminal host expects.
    sigset_t all, previous;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &previous);
    try {
      counting_ = std::async(std::launch::async, [this] { return CountRest(); });
    } catch (const std::system_error&) {
      // No thread to spare: the lines are counted when the count is first needed.
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  }
}

ViewText::~ViewText() {
  stop_ = true;
  if (counting_.valid()) counting_.wait();
  close(fd_);
}

void ViewText::Read(const std::string& name) {
  const auto fail = [&name](int error) {
    throw UsageError{"cannot read " + name + ": " + std::strerror(error)};
  };
  struct stat status {};
  if (fstat(fd_, &status) != 0) fail(errno);
  if (S_ISDIR(status.st_mode)) fail(EISDIR);
  const off_t from = lseek(fd_, 0, SEEK_CUR);
  regular_ = S_ISREG(status.st_mode) && from >= 0;
  std::uint64_t at = regular_ ? static_cast<std::uint64_t>(from) : 0;
  base_ = at;
  if (regular_) end_ = static_cast<std::uint64_t>(status.st_size);
  starts_.reserve(kMaxViewLines + 1);

  std::vector<char> buffer(kChunkBytes);
  std::uint64_t lineStart = at;
  std::size_t length = 0;  // of the line being read
  // The first bytes of a line that began in an earlier chunk; one that began in this chunk is
  // measured where it lies.
  std::string head;
  bool done = false;
  while (!done) {
    const ssize_t n = ReadSome(fd_, buffer.data(), buffer.size(), std::nullopt);
    if (n < 0) fail(errno);
    if (n == 0) break;
    if (starts_.size() == kMaxViewLines) {
      more_ = true;
      break;
    }
    const char* p = buffer.data();
    const char* const end = p + n;
    // The lines that begin and end in a chunk of printable ASCII are as long as their bytes;
    // worth knowing while every line so far is narrower than a window.
    const bool plain =
        longest_ < kWidest && PlainText(std::string_view(p, static_cast<std::size_t>(n)));
    const char* lineBegin = length == 0 ? p : nullptr;
    while (p < end) {
      // A line takes bytes up to its newline, or up to kMaxViewLineBytes when the byte after
      // them is no newline.
      const std::size_t room = kMaxViewLineBytes - length;
      const auto span = static_cast<std::size_t>(end - p);
      const auto* newline =
          static_cast<const char*>(std::memchr(p, '\n', std::min(span, room + 1)));
      const std::size_t taken =
          newline != nullptr ? static_cast<std::size_t>(newline - p) : std::min(span, room);
      if (lineBegin == nullptr && head.size() < kHeadBytes)
        head.append(p, std::min(taken, kHeadBytes - head.size()));
      length += taken;
      at += taken;
      p += taken;
      if (newline == nullptr && span <= room) {
        // The line goes on in the next chunk.
        if (lineBegin != nullptr) head.assign(lineBegin, std::min(length, kHeadBytes));
        break;
      }
      if (lineBegin != nullptr)
        KeepLine(lineStart, std::string_view(lineBegin, std::min(length, kHeadBytes)), plain);
      else
        KeepLine(lineStart, head, false);
      if (newline != nullptr) {
        ++p;
        ++at;
      }
      lineStart = at;
      length = 0;
      head.clear();
      lineBegin = p;
      if (starts_.size() == kMaxViewLines) {
        // Whether more lines follow is known from the next byte.
        more_ = p < end;
        done = more_;
        break;
      }
    }
  }
  if (length > 0) KeepLine(lineStart, head, false);
  if (!more_) longest_ = std::max(longest_, lastLongest_);
  restStart_ = at;
  starts_.push_back(static_cast<std::uint32_t>(regular_ ? at - base_ : heads_.size()));
}

void ViewText::KeepLine(std::uint64_t start, std::string_view head, bool plain) {
  // The last line the list can hold gives way to the count when more follow: it is measured
  // apart until that is known.
  std::size_t& longest = starts_.size() + 1 < kMaxViewLines ? longest_ : lastLongest_;
  if (longest < kWidest)
    longest = std::max(longest, plain ? std::min(head.size(), kWidest) : ScreenLength(head));
  if (regular_) {
    starts_.push_back(static_cast<std::uint32_t>(start - base_));
    return;
  }
  starts_.push_back(static_cast<std::uint32_t>(heads_.size()));
  heads_ += head;
}

std::size_t ViewText::Kept() const {
  return starts_.size() - 1;
}

std::size_t ViewText::Count() const {
  return std::max<std::size_t>(Kept(), 1);
}

std::string ViewText::Line(std::size_t index, std::size_t width) const {
  std::string line;
  if (more_ && index == kMaxViewLines) {
    line = LeftOutLine();
  } else if (index >= 1 && index <= Kept()) {
    const std::uint64_t from = base_ + starts_[index - 1], to = base_ + starts_[index];
    std::string raw;
    if (regular_) {
      // The line's first bytes, and its newline when they are all of it.
      raw.resize(static_cast<std::size_t>(std::min<std::uint64_t>(to - from, kHeadBytes)));
      const ssize_t n = ReadSome(fd_, raw.data(), raw.size(), from);
      raw.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
      if (raw.size() == to - from && !raw.empty() && raw.back() == '\n') raw.pop_back();
    } else {
      raw = heads_.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    }
    line = ScreenLine(raw);
  }
  if (line.size() > width) line.resize(width);
  return line;
}

std::size_t ViewText::Longest(std::size_t cap) const {
  const std::size_t longest = std::min(longest_, cap);
  if (!more_ || longest >= cap) return longest;
  // "(N more lines not shown)": N is at most one more than the bytes left, each line taking
  // one at least; wait for the count only when its line could be the longest.
  if (regular_) {
    const std::size_t mostDigits =
        std::to_string(std::max(end_, restStart_) - restStart_ + 1).size();
    if (longest >= std::string("( more lines not shown)").size() + mostDigits) return longest;
  }
  return std::min(std::max(longest, LeftOutLine().size()), cap);
}

ViewText::Tally ViewText::CountRest() const {
  Tally tally;
  tally.lines = CountLines(fd_, restStart_, stop_, tally.error);
  return tally;
}

const ViewText::Tally& ViewText::Counted() const {
  if (!counted_) counted_ = counting_.valid() ? counting_.get() : CountRest();
  return *counted_;
}

std::string ViewText::LeftOutLine() const {
  if (!regular_) return "(more lines not shown)";
  const Tally& tally = Counted();
  std::string line = std::string("(").append(std::to_string(tally.lines + 1));
  line.append(" more lines not shown");
  if (tally.error != 0) line.append(", reading stopped: ").append(std::strerror(tally.error));
  return line + ")";
}

}  // namespace txwcmd
