/*
 * Turns input lines into gauge updates, one line at a time. Take is a small state machine: outside
 * a block a line is a percentage, and a mark line leads through the block's percentage to its
 * message, which is handed out at the closing mark. The last good percentage is kept between
 * calls. Finish is to be called once the input has ended.
 */
#include "app/txw/commands/gauge_feed.h"

#include "app/txw/option_parsing.h"

namespace txwcmd {

namespace {

constexpr std::string_view kBlockMark = "XXX";

// A bad line as the problem names it: in quotes, cut to a readable length.
std::string Shown(std::string_view line) {
  constexpr std::size_t kMost = 40;
  // A line of 41 characters is shown as its first 40 in quotes, followed by three dots.
  return line.size() <= kMost ? Quoted(line) : Quoted(line.substr(0, kMost)) + "...";
}

// Strips blanks only; a tab stays and makes a percentage bad.
std::string_view Trimmed(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::optional<int16_t> ReadPercent(std::string_view line) {
  const std::string_view digits = Trimmed(line);
  // Three digits at most keep value at 999 or below, so it cannot overflow: "007" reads as 7,
  // while "0100" is refused.
  if (digits.empty() || digits.size() > 3) return std::nullopt;
  int value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > 100) return std::nullopt;
  return static_cast<int16_t>(value);
}

std::optional<GaugeUpdate> GaugeFeed::Take(std::string_view line) {
  // Counts blank lines and lines inside blocks too, so a problem names the line's place in the
  // input.
  ++lineNumber_;
  // Input from a file written on DOS or Windows ends its lines in CR LF.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const auto problem = [&](std::string_view what) {
    problems_.push_back("line " + std::to_string(lineNumber_) + ": " + std::string(what));
  };
  switch (state_) {
    case State::kPercent:
      if (Trimmed(line) == kBlockMark) {
        state_ = State::kBlockPercent;
        message_.clear();
        return std::nullopt;
      }
      // A blank line outside a block is skipped without a problem.
      if (Trimmed(line).empty()) return std::nullopt;
      if (const auto percent = ReadPercent(line)) {
        percent_ = *percent;
        return GaugeUpdate{percent_, std::nullopt};
      }
      problem(Shown(line) + " is no percentage 0-100");
      return std::nullopt;
    case State::kBlockPercent:
      // The state moves on even if the percentage is bad: the message is still collected and shown
      // with the last good percentage.
      state_ = State::kBlockMessage;
      if (const auto percent = ReadPercent(line)) {
        percent_ = *percent;
      } else {
        problem(Shown(line) + " after XXX is no percentage 0-100");
      }
      return std::nullopt;
    case State::kBlockMessage:
      if (Trimmed(line) == kBlockMark) {
        state_ = State::kPercent;
        // message_ is left moved from; the clear at the next opening mark makes it usable again.
        return GaugeUpdate{percent_, std::move(message_)};
      }
      // Kept with its blanks, since only the test for the mark trims.
      message_.emplace_back(line);
      return std::nullopt;
  }
  return std::nullopt;
}

void GaugeFeed::Finish() {
  if (state_ == State::kPercent) return;
  problems_.push_back("the input ended inside an XXX block, which was dropped");
  state_ = State::kPercent;
}

}  // namespace txwcmd
