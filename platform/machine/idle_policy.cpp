#include "platform/machine/idle_policy.h"

#include <algorithm>

namespace pc {

std::string Describe(PollQuestion question) {
  switch (question.kind) {
    case PollQuestion::Kind::kReadKey:
      return "a key read";
    case PollQuestion::Kind::kKeyWaiting:
      return "a look for a waiting key";
    case PollQuestion::Kind::kMouse:
      break;
  }
  return "mouse driver function " + std::to_string(question.ax) + " (BX " +
         std::to_string(question.bx) + ")";
}

std::chrono::nanoseconds IdlePolicy::Decide(const PollSeen& poll) {
  if (poll.buttonsChanged) {
    StartAfresh();
  } else if (poll.sincePrevious >= kTightGap) {
    runPolls_ = 0;
    asked_.clear();
  }
  if (poll.screenChanged) {
    ++screens_;
    ++novelties_;
  }
  // What happened since the program last asked this question: nothing new at all (it has gone
  // once round a loop that only waits), some drawing, or only questions it had not asked yet.
  bool idleLoop = false, drawing = false;
  const auto asked = std::ranges::find(asked_, poll.question, &Asked::question);
  if (asked != asked_.end()) {
    idleLoop = asked->novelties == novelties_;
    drawing = asked->screens != screens_;
    asked->novelties = novelties_;
    asked->screens = screens_;
  } else {
    if (asked_.size() == kQuestionsKept) asked_.clear();
    asked_.push_back({poll.question, ++novelties_, screens_});
  }

  // A loop that reads keys is not idle while keys wait, whichever question comes first in it
  // (a dialog asks the mouse before the keyboard).
  const bool readsKeys =
      std::ranges::any_of(asked_, [](const Asked& a) { return a.question.AsksKeys(); });
  std::chrono::nanoseconds wait{};
  if (++runPolls_ <= kPollsBeforeWaiting) {
    wait_ = std::chrono::nanoseconds::zero();
  } else if (readsKeys && poll.keysWaiting) {
    // Keys that came in one burst are still being read: the answer is there already.
  } else if (poll.clockWatched || drawing) {
    wait_ = std::clamp(wait_ * 2, kFirstWait, kLongestWait);
    wait = wait_;
  } else if (idleLoop) {
    wait = kUntilInput;  // only input can change the answer
  }
  // A loop gone round without anything new waits for input even with a button held: it has
  // nothing to repeat. Otherwise the wait ends when the held button's next report is due, so
  // that the program's other polls do not hold back the repeat.
  if (!poll.buttonReportIn || wait == kUntilInput) return wait;
  return std::clamp(*poll.buttonReportIn, std::chrono::nanoseconds::zero(), wait);
}

void IdlePolicy::StartAfresh() {
  RestartRun();
  asked_.clear();
}

void IdlePolicy::RestartRun() {
  runPolls_ = 0;
  wait_ = std::chrono::nanoseconds::zero();
}

}  // namespace pc
