#include "app/txw/commands/view_text.h"

#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "app/txw/commands/list_window.h"
#include "app/txw/option_parsing.h"

namespace txwcmd {

namespace {

constexpr std::size_t kChunkBytes = 1 << 16;
// A regular file this short is split at once: that takes less than starting a thread.
constexpr std::uint64_t kThreadlessBytes = 4 * kChunkBytes;

// Reads into the buffer from `at`, again after a signal; the bytes read, 0 at the end, -1 on an
// error.
ssize_t ReadAt(int fd, char* buffer, std::size_t size, std::uint64_t at) {
  for (;;) {
    const ssize_t n = pread(fd, buffer, size, static_cast<off_t>(at));
    if (n >= 0 || errno != EINTR) return n;
  }
}

// The lines from `at` to the end of the file, with the same rule as the split: a line ends at
// a newline or after kMaxViewLineBytes bytes. Stops early when `stop` is set.
std::uint64_t CountLines(int fd, std::uint64_t at, const std::atomic<bool>& stop, int& error) {
  std::vector<char> buffer(kChunkBytes);
  std::uint64_t lines = 0, run = 0;  // run: the bytes since the last line began
  const auto linesOf = [](std::uint64_t bytes) {
    return (bytes + kMaxViewLineBytes - 1) / kMaxViewLineBytes;
  };
  while (!stop.load(std::memory_order_relaxed)) {
    const ssize_t n = ReadAt(fd, buffer.data(), buffer.size(), at);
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

ViewText::ViewText(int fd, const std::string& name) : fd_(fd), name_(name) {
  try {
    struct stat status {};
    if (fstat(fd_, &status) != 0) Fail(errno);
    if (S_ISDIR(status.st_mode)) Fail(EISDIR);
    const off_t from = lseek(fd_, 0, SEEK_CUR);
    regular_ = S_ISREG(status.st_mode) && from >= 0;
    if (regular_) end_ = static_cast<std::uint64_t>(status.st_size);
    const std::uint64_t base = regular_ ? static_cast<std::uint64_t>(from) : 0;
    split_.emplace(regular_, base);
    std::vector<char> buffer(kChunkBytes);
    // A pipe or a device is read once, here; a regular file up to its first screenful, or whole
    // when it is short.
    const bool whole = !regular_ || end_ <= base + kThreadlessBytes;
    while (!split_->Done() && (whole || split_->Found() < kMostViewRows)) {
      if (const int error = split_->Next(fd_, buffer)) Fail(error);
    }
    firstCount_ = split_->Done() ? std::min(Count(), kMostViewRows) : kMostViewRows;
    if (regular_ && (!split_->Done() || split_->More())) StartThread();
  } catch (const std::system_error& error) {
    close(fd_);
    throw UsageError{error.what()};
  }
}

ViewText::~ViewText() {
  stop_ = true;
  if (counting_.valid()) counting_.wait();
  close(fd_);
}

void ViewText::Fail(int error) const {
  throw std::system_error(error, std::generic_category(), "cannot read " + name_);
}

void ViewText::StartThread() {
  // The thread goes on from where this one's split has got to, on a split of its own, while
  // this one sets up the window (unless this one's split has ended already); then it counts
  // the lines left out. The lines found so far stay whatever the file does meanwhile.
  if (!split_->Done()) threadSplit_.emplace(*split_);
  // The thread starts with every signal blocked, so that signals reach the thread that waits
  // for them (the terminal's resize, Ctrl-C) as the terminal host expects.
  sigset_t all, previous;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, &previous);
  try {
    counting_ = std::async(std::launch::async, [this]() -> std::optional<Tally> {
      std::uint64_t restStart = 0;
      if (threadSplit_) {
        std::vector<char> buffer(kChunkBytes);
        bool more = false;
        for (;;) {
          if (stop_.load(std::memory_order_relaxed)) return std::nullopt;
          if (ownSplitDone_.load(std::memory_order_acquire)) {
            // The other thread got there first: its split says what is left to count.
            more = ownMore_;
            restStart = ownRestStart_;
            break;
          }
          if (threadSplit_->Done()) {
            more = threadSplit_->More();
            restStart = threadSplit_->RestStart();
            // From here on the split is the other thread's.
            threadSplitDone_.store(true, std::memory_order_release);
            break;
          }
          if (threadSplit_->Next(fd_, buffer) != 0) return std::nullopt;
        }
        if (!more) return Tally{};
      } else {
        restStart = split_->RestStart();
      }
      Tally tally;
      tally.lines = CountLines(fd_, restStart, stop_, tally.error);
      return tally;
    });
  } catch (const std::system_error&) {
    // No thread to spare: the lines left out are counted when the count is first needed.
    threadSplit_.reset();
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

const ViewSplit& ViewText::Split() const {
  if (!split_->Done()) {
    std::vector<char> buffer(kChunkBytes);
    while (!split_->Done()) {
      if (threadSplitDone_.load(std::memory_order_acquire)) {
        split_ = std::move(threadSplit_);
        threadSplit_.reset();
        break;
      }
      if (const int error = split_->Next(fd_, buffer)) Fail(error);
    }
    ownMore_ = split_->More();
    ownRestStart_ = split_->RestStart();
    ownSplitDone_.store(true, std::memory_order_release);
  }
  return *split_;
}

std::size_t ViewText::Kept() const {
  return Split().Found();
}

std::size_t ViewText::Count() const {
  return std::max<std::size_t>(Kept(), 1);
}

std::string ViewText::Line(std::size_t index, std::size_t width) const {
  const ViewSplit& split = Split();
  std::string line;
  if (split.More() && index == kMaxViewLines) {
    line = LeftOutLine();
  } else if (index >= 1 && index <= split.Found()) {
    const std::uint64_t from = split.Start(index), to = split.Start(index + 1);
    std::string raw;
    if (regular_) {
      // The line's first bytes, and its newline when they are all of it.
      raw.resize(static_cast<std::size_t>(std::min<std::uint64_t>(to - from, kViewHeadBytes)));
      const ssize_t n = ReadAt(fd_, raw.data(), raw.size(), from);
      raw.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
      if (raw.size() == to - from && !raw.empty() && raw.back() == '\n') raw.pop_back();
    } else {
      raw =
          split.Heads().substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    }
    line = ScreenLine(raw);
  }
  if (line.size() > width) line.resize(width);
  return line;
}

std::size_t ViewText::Longest(std::size_t cap) const {
  const ViewSplit& split = Split();
  const std::size_t longest = std::min(split.Longest(), cap);
  if (!split.More() || longest >= cap) return longest;
  // "(N more lines not shown)": N is at most one more than the bytes left, each line taking
  // one at least; wait for the count only when its line could be the longest.
  if (regular_) {
    const std::uint64_t rest = split.RestStart();
    const std::size_t mostDigits = std::to_string(std::max(end_, rest) - rest + 1).size();
    if (longest >= std::string("( more lines not shown)").size() + mostDigits) return longest;
  }
  return std::min(std::max(longest, LeftOutLine().size()), cap);
}

ViewText::Tally ViewText::CountRest() const {
  Tally tally;
  tally.lines = CountLines(fd_, Split().RestStart(), stop_, tally.error);
  return tally;
}

const ViewText::Tally& ViewText::Counted() const {
  if (!counted_) {
    std::optional<Tally> counted;
    if (counting_.valid()) counted = counting_.get();
    counted_ = counted ? *counted : CountRest();
  }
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
