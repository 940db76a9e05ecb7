#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace txwcmd {

// The most lines ViewList counts in 16 bits.
inline constexpr std::size_t kMaxViewLines = 32767;

// The longest line txw view reads as one: a longer line is shown as several of this many bytes.
inline constexpr std::size_t kMaxViewLineBytes = 65536;

// The lines of txw view's input as the list shows them: the first kMaxViewLines lines or, when
// there are more, the first kMaxViewLines - 1 and a last line saying how many were left out.
// Only where each line lies is kept (in a regular file), or its first bytes, as many as the
// widest window can show (from a pipe or a device); a line is converted when it is drawn. The
// lines left out of a regular file are counted on a thread of their own from the time the
// text has been read (when no thread can be started, when the count is first needed); those of
// a pipe or a device are neither read nor counted.
class ViewText {
 public:
  // Reads fd, which it takes over, up to the last line it keeps; `name` says what fd is in the
  // messages (a quoted path, or "standard input").
  // Throws UsageError for a directory or a read error.
  ViewText(int fd, const std::string& name);
  ~ViewText();
  ViewText(const ViewText&) = delete;
  ViewText& operator=(const ViewText&) = delete;

  // The lines shown, at least 1 (an empty input shows one empty line).
  std::size_t Count() const;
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

  void Read(const std::string& name);
  void KeepLine(std::uint64_t start, std::string_view head, bool plain);
  std::size_t Kept() const;
  Tally CountRest() const;
  const Tally& Counted() const;
  std::string LeftOutLine() const;

  int fd_ = -1;
  bool regular_ = false;   // a regular file: lines are read again by their place
  std::uint64_t end_ = 0;  // where a regular file ended when it was opened
  // Where each kept line begins, in the file from base_ or in heads_, and where the next one
  // would: the kept lines span less than 4 GiB (kMaxViewLines lines of kMaxViewLineBytes bytes
  // at most, and their newlines).
  std::uint64_t base_ = 0;
  std::vector<std::uint32_t> starts_;
  std::string heads_;            // from a pipe or a device: the first bytes of each line
  std::size_t longest_ = 0;      // screen length of the longest kept line, at most kWidest
  std::size_t lastLongest_ = 0;  // that of the last line the list holds, kept apart
  bool more_ = false;            // lines follow the kept ones
  std::uint64_t restStart_ = 0;  // a regular file: where the lines after the kept ones begin
  std::atomic<bool> stop_{false};
  mutable std::future<Tally> counting_;
  mutable std::optional<Tally> counted_;
};

}  // namespace txwcmd
