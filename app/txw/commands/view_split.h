#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace txwcmd {

// The most lines ViewList counts in 16 bits.
inline constexpr std::size_t kMaxViewLines = 32767;

// The longest line txw view reads as one: a longer line is shown as several of this many bytes.
inline constexpr std::size_t kMaxViewLineBytes = 65536;

// The widest list a window on the 80-column screen holds; a longer line is as good as this.
inline constexpr std::size_t kWidestViewLine = 76;

// The bytes of a line that can give its first kWidestViewLine characters and a few more: a
// character takes at most 4 bytes of UTF-8.
inline constexpr std::size_t kViewHeadBytes = 4 * 80;

// Where the lines txw view keeps lie in its input, found a chunk at a time: up to
// kMaxViewLines lines, each ending at a newline or after kMaxViewLineBytes bytes, and whether
// more follow. A regular file is read by place from `base`; of anything else, the first bytes
// of each line are kept, as many as the widest window can show. Each split (and each copy of one)
// reads for itself, so that two can go on splitting the same file at once.
class ViewSplit {
 public:
  ViewSplit(bool regular, std::uint64_t base);

  // Reads the next chunk of fd into `buffer` and splits it; the errno of a failed read, else 0.
  int Next(int fd, std::vector<char>& buffer);

  // Whether the split has ended: every kept line is known, and whether more follow.
  bool Done() const { return done_; }
  // The lines found so far.
  std::size_t Found() const { return starts_.size() - (done_ ? 1 : 0); }
  // Once done: whether lines follow the kept ones, and where they begin.
  bool More() const { return more_; }
  std::uint64_t RestStart() const { return at_; }
  // Once done: where line `index` (from 1 to Found()) begins and where the next would, in the
  // file (regular) or in Heads().
  std::uint64_t Start(std::size_t index) const { return base_ + starts_[index - 1]; }
  const std::string& Heads() const { return heads_; }
  // Once done: the screen length of the longest kept line, at most kWidestViewLine; line
  // kMaxViewLines left out when more follow, as the count of the lines left out takes its place.
  std::size_t Longest() const { return longest_; }

 private:
  void End();
  void Keep(std::uint64_t start, std::string_view head, bool plain);

  bool regular_;
  // Where each line begins, from base_ (the kept lines span less than 4 GiB: kMaxViewLines
  // lines of kMaxViewLineBytes bytes at most, and their newlines) or in heads_.
  std::uint64_t base_;
  std::vector<std::uint32_t> starts_;
  std::string heads_;
  std::size_t longest_ = 0, lastLongest_ = 0;  // line kMaxViewLines is measured apart
  bool more_ = false;
  bool done_ = false;
  // The next byte to read (counted from 0 in what read() gives, for anything but a regular
  // file); where the line being split began, its length so far, and its first bytes when it
  // began in an earlier chunk.
  std::uint64_t at_;
  std::uint64_t lineStart_;
  std::size_t length_ = 0;
  std::string head_;
};

}  // namespace txwcmd
