#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace txwcmd {

// What a line of a gauge's input changes: the percentage, and with an XXX block the message
// too (its lines in UTF-8, as given).
struct GaugeUpdate {
  int16_t percent = 0;
  std::optional<std::vector<std::string>> message;

  friend bool operator==(const GaugeUpdate&, const GaugeUpdate&) = default;
};

// Reads a gauge's input line by line, as dialog's gauge reads it: a line holding a whole
// number 0 to 100 (blanks around it allowed) sets the percentage; a line "XXX" opens a block
// whose next line is the percentage and whose further lines, up to the closing "XXX", are the
// new message. Blank lines outside a block are passed over. Any other line is a problem, kept
// for the end and otherwise skipped; a block whose percentage line is bad still changes the
// message.
class GaugeFeed {
 public:
  // The update a line makes, if it makes one (a block's updates come with its closing line).
  std::optional<GaugeUpdate> Take(std::string_view line);
  // Once the input has ended: a block still open is a problem and is dropped.
  void Finish();
  // Each problem as "line N: what", in the order of the input.
  const std::vector<std::string>& Problems() const { return problems_; }

 private:
  enum class State { kPercent, kBlockPercent, kBlockMessage };
  State state_ = State::kPercent;
  int lineNumber_ = 0;
  int16_t percent_ = 0;
  std::vector<std::string> message_;
  std::vector<std::string> problems_;
};

// The whole number 0 to 100 a line holds, blanks around it allowed.
std::optional<int16_t> ReadPercent(std::string_view line);

}  // namespace txwcmd
