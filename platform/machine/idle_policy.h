#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "../host/host.h"

namespace pc {

// What a poll of the program's input asks: a key read, whether a key waits, or a mouse driver
// call by its AX and BX.
struct PollQuestion {
  enum class Kind : uint8_t { kReadKey, kKeyWaiting, kMouse };
  Kind kind = Kind::kReadKey;
  uint16_t ax = 0;
  uint16_t bx = 0;

  static constexpr PollQuestion ReadKey() { return {Kind::kReadKey, 0, 0}; }
  static constexpr PollQuestion KeyWaiting() { return {Kind::kKeyWaiting, 0, 0}; }
  static constexpr PollQuestion Mouse(uint16_t ax, uint16_t bx) { return {Kind::kMouse, ax, bx}; }
  bool AsksKeys() const { return kind != Kind::kMouse; }
  bool operator==(const PollQuestion&) const = default;
};

// The question in words, for reports: "a key read", "mouse driver function 3 (BX 0)".
std::string Describe(PollQuestion question);

// What the machine saw at one poll, before the host is asked for input.
struct PollSeen {
  PollQuestion question;
  // Time since the previous poll (or pause, or wait for input) ended.
  std::chrono::nanoseconds sincePrevious{};
  // The program looked at the clock (the tick counter, the local time, a pause) since the
  // previous poll.
  bool clockWatched = false;
  // The screen differs from the one the previous poll found.
  bool screenChanged = false;
  // A mouse button went down or up since the previous poll without the host delivering it (a
  // test setting the driver's state): input arrived all the same.
  bool buttonsChanged = false;
  // Keys wait in the keyboard buffer.
  bool keysWaiting = false;
  // When a held button's next report is due, counted from this poll; none while no report is
  // due.
  std::optional<std::chrono::nanoseconds> buttonReportIn;
};

// Decides how long each poll of the program's input may wait for input to arrive, so that a
// program busy-waiting for a key costs almost no CPU, while one that times or animates
// something keeps its pace, and arriving input ends any wait at once.
//
// Polls that follow each other within kTightGap form a run. The first kPollsBeforeWaiting of a
// run never wait. After them, a loop that reads keys while keys wait does not wait; a loop that
// looked at the clock since its previous poll, or drew since it last asked this question, waits
// a little, twice as long each time from kFirstWait up to kLongestWait; a loop that has gone
// once round asking only questions it asked before, drawing nothing and taking no key, can only
// be waiting for input and waits with no time limit (kUntilInput). A poll asking a question new
// to the run does not wait. A bounded wait ends when a held button's next report is due, so
// that the program's other polls do not hold back the repeat. A button that went down or up
// starts a new run, as arriving input does.
//
// It keeps no clock and touches no device: the machine tells it what each poll saw and carries
// out the answer.
class IdlePolicy {
 public:
  static constexpr std::chrono::nanoseconds kTightGap = std::chrono::milliseconds(1);
  static constexpr int kPollsBeforeWaiting = 8;
  static constexpr std::chrono::nanoseconds kFirstWait = std::chrono::milliseconds(1);
  static constexpr std::chrono::nanoseconds kLongestWait = std::chrono::milliseconds(50);
  // A run that keeps asking new questions is not held to remember them all.
  static constexpr std::size_t kQuestionsKept = 32;

  // How long this poll may wait for input: zero, a span, or kUntilInput.
  std::chrono::nanoseconds Decide(const PollSeen& poll);
  // The program took a key: what it asks next is no pass of an idle loop.
  void NoteNews() { ++novelties_; }
  // Input arrived, or the program paused: the polls that follow start a new run.
  void StartAfresh();
  // The program waited for input itself: the polls that follow are the start of a run, with
  // the questions of the run before still known.
  void RestartRun();

 private:
  struct Asked {
    PollQuestion question;
    uint64_t novelties;  // novelties_ when it was last asked
    uint64_t screens;    // screens_ when it was last asked
  };

  std::vector<Asked> asked_;  // the questions of this run
  int runPolls_ = 0;
  std::chrono::nanoseconds wait_{};  // the last bounded wait of the run
  uint64_t novelties_ = 0;  // polls that asked a new question or found a new screen, keys taken
  uint64_t screens_ = 0;    // polls that found a new screen
};

}  // namespace pc
