#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "app/txw/commands/view_split.h"

namespace txwcmd {

// The most rows a window on the 25-row screen shows.
inline constexpr std::size_t kMostViewRows = 23;

// The lines of txw view's input as the list shows them: the first kMaxViewLines lines or, when
// there are more, the first kMaxViewLines - 1 and a last line saying how many were left out.
// Only where each line lies is kept (in a regular file), or its first bytes, as many as the
// widest window can show (from a pipe or a device); a line is converted when it is drawn.
//
// A pipe or a device is read when the text is made, up to the last line it keeps; the lines
// left out are neither read nor counted. A regular file is read then up to its first
// kMostViewRows lines (a short one whole), and a thread of its own goes on splitting it from
// there and then counts the lines left out, so that a window can be set up meanwhile. What needs
// the kept lines (Count, Line, Longest) takes the thread's split when it has ended, and otherwise
// goes on splitting until it has, or until its own has ended; when no thread can be started, the
// lines left out are counted when the count is first needed. The text is used from one thread.
class ViewText {
 public:
  // Reads fd, which it takes over, as said above; `name` says what fd is in the messages (a
  // quoted path, or "standard input").
  // Throws UsageError for a directory or a read error.
  ViewText(int fd, const std::string& name);
  ~ViewText();
  ViewText(const ViewText&) = delete;
  ViewText& operator=(const ViewText&) = delete;

  // The lines shown, at least 1 (an empty input shows one empty line). Throws std::system_error
  // when the file cannot be read up to its last kept line (the message names it).
  std::size_t Count() const;
  // The lower of Count() and kMostViewRows, known from the first lines.
  std::size_t FirstCount() const { return firstCount_; }
  // Line `index`, from 1 to Count(), as the screen shows it (ScreenLine), cut to `width`.
  std::string Line(std::size_t index, std::size_t width) const;
  // The screen length of the longest line, or `cap` when one is at least that long. May wait
  // for the count of the lines left out, when the line saying how many could be the longest.
  std::size_t Longest(std::size_t cap) const;

 private:
  struct Tally {
    std::uint64_t lines = 0;
    int error = 0;  // errno of a failed read, which ended the count
  };

  [[noreturn]] void Fail(int error) const;
  void StartThread();
  const ViewSplit& Split() const;
  std::size_t Kept() const;
  Tally CountRest() const;
  const Tally& Counted() const;
  std::string LeftOutLine() const;

  int fd_ = -1;
  std::string name_;
  bool regular_ = false;   // a regular file: lines are read again by their place
  std::uint64_t end_ = 0;  // where a regular file ended when it was opened
  std::size_t firstCount_ = 0;
  // This thread's split, ended when first needed; and the other thread's, this thread's to take
  // once it has ended (threadSplitDone_).
  mutable std::optional<ViewSplit> split_;
  mutable std::optional<ViewSplit> threadSplit_;
  std::atomic<bool> threadSplitDone_{false};
  // Where this thread's split left off, once it has ended (ownSplitDone_): the other thread
  // then counts the lines left out without splitting on.
  mutable bool ownMore_ = false;
  mutable std::uint64_t ownRestStart_ = 0;
  mutable std::atomic<bool> ownSplitDone_{false};
  std::atomic<bool> stop_{false};
  // The thread's count of the lines left out (none when its split failed or was stopped).
  mutable std::future<std::optional<Tally>> counting_;
  mutable std::optional<Tally> counted_;
};

}  // namespace txwcmd
