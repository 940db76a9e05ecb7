/*
 * Feeds scripted poll sequences to an IdlePolicy and checks the wait it gives each poll. Small
 * builders make PollSeen values and lists of steps. Waits plays such a list in order on a fresh
 * policy: polls go to Decide, and what happens between them goes to NoteNews, StartAfresh or
 * RestartRun. The answers are folded into a short text, which the table test compares loop by
 * loop. Two more tests cover questions dropped past the policy's limit and the words Describe
 * gives a question.
 */
#include "platform/machine/idle_policy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pc {
namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// One step of a poll sequence: a poll the policy is asked about, or something the machine
// tells it between polls.
struct Step {
  // `seen` matters only for kPoll. The other kinds each call one policy method without arguments
  // and add no wait to the result, so they leave no mark of their own in the expected texts.
  enum class Kind { kPoll, kNews, kAfresh, kRestartRun } kind = Kind::kPoll;
  PollSeen seen;
};

Step Poll(PollSeen seen) {
  return {Step::Kind::kPoll, seen};
}

PollSeen Asks(PollQuestion question) {
  PollSeen seen;
  seen.question = question;
  return seen;
}

// The helpers below take a PollSeen by value and return the changed copy, so these shared polls
// stay as they are from case to case.
const PollSeen kReadKey = Asks(PollQuestion::ReadKey());
const PollSeen kPresses = Asks(PollQuestion::Mouse(5, 0));
const PollSeen kButtons = Asks(PollQuestion::Mouse(3, 0));

// `flag` is a pointer to a member, so this one helper can set whichever bool of PollSeen a case
// needs.
PollSeen With(PollSeen seen, bool PollSeen::*flag) {
  seen.*flag = true;
  return seen;
}

PollSeen After(PollSeen seen, nanoseconds gap) {
  seen.sincePrevious = gap;
  return seen;
}

// `in` may be negative, for a report that is already overdue.
PollSeen ButtonDueIn(PollSeen seen, nanoseconds in) {
  seen.buttonReportIn = in;
  return seen;
}

// The steps of `pass`, `times` over.
std::vector<Step> Repeat(const std::vector<Step>& pass, int times) {
  std::vector<Step> steps;
  for (int i = 0; i < times; ++i) steps.insert(steps.end(), pass.begin(), pass.end());
  return steps;
}

std::vector<Step> Then(std::vector<Step> first, const std::vector<Step>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The waits the policy gives the polls, in milliseconds ("U" without a time limit), runs of the
// same wait written once with their count: "0x8 U x2".
std::string Waits(const std::vector<Step>& steps) {
  // One policy lives through the whole sequence, because the wait for a poll depends on the polls
  // and events before it. Each call of Waits starts with a new one, so cases cannot affect each
  // other.
  IdlePolicy policy;
  std::vector<std::string> waits;
  for (const Step& step : steps) {
    switch (step.kind) {
      case Step::Kind::kPoll: {
        const nanoseconds wait = policy.Decide(step.seen);
        // The value for "no limit" is compared before the cast, as it must not be printed as a
        // length of time. The cast cuts off fractions, so a wait under 1 ms would read as 0.
        waits.push_back(
            wait == kUntilInput
                ? "U"
                : std::to_string(std::chrono::duration_cast<milliseconds>(wait).count()));
        break;
      }
      case Step::Kind::kNews:
        policy.NoteNews();
        break;
      case Step::Kind::kAfresh:
        policy.StartAfresh();
        break;
      case Step::Kind::kRestartRun:
        policy.RestartRun();
        break;
    }
  }
  std::string text;
  // The header has no step because the body moves `i` on by the length of the run, which is at
  // least 1. Waits of 0, 0, U give a run of 2 and then one of 1: "0x2 U".
  for (std::size_t i = 0; i < waits.size();) {
    std::size_t run = 1;
    while (i + run < waits.size() && waits[i + run] == waits[i]) ++run;
    if (!text.empty()) text += " ";
    text += waits[i] + (run > 1 ? "x" + std::to_string(run) : "");
    i += run;
  }
  return text;
}

TEST(IdlePolicyTest, WaitsFollowWhatTheLoopAsksAndSees) {
  struct Case {
    const char* loop;
    std::vector<Step> steps;
    const char* waits;
  };
  const Step news{Step::Kind::kNews, {}};
  const Step afresh{Step::Kind::kAfresh, {}};
  const Step restartRun{Step::Kind::kRestartRun, {}};
  // The counts in an expected text add up to the polls in its steps. For the watched clock, 8 free
  // polls, 6 growing waits and 3 at the ceiling make 17. With a report due in 3 ms the waits go 1,
  // 2, 3, 3, since the 4 that would come third is capped.
  const Case cases[] = {
      {"keys only: idle once the free polls are spent", Repeat({Poll(kReadKey)}, 10), "0x8 Ux2"},
      {"presses and keys: idle once round the loop", Repeat({Poll(kPresses), Poll(kReadKey)}, 6),
       "0x8 Ux4"},
      {"the clock watched: longer each time up to a ceiling",
       Repeat({Poll(With(kReadKey, &PollSeen::clockWatched))}, 17), "0x8 1 2 4 8 16 32 50x3"},
      {"a changing screen: bounded waits",
       Repeat({Poll(With(kPresses, &PollSeen::screenChanged)), Poll(kReadKey)}, 6), "0x8 1 2 4 8"},
      {"a new question each time never waits",
       {Poll(Asks(PollQuestion::Mouse(5, 0))), Poll(Asks(PollQuestion::Mouse(5, 1))),
        Poll(Asks(PollQuestion::Mouse(5, 2))), Poll(Asks(PollQuestion::Mouse(5, 3))),
        Poll(Asks(PollQuestion::Mouse(5, 4))), Poll(Asks(PollQuestion::Mouse(5, 5))),
        Poll(Asks(PollQuestion::Mouse(5, 6))), Poll(Asks(PollQuestion::Mouse(5, 7))),
        Poll(Asks(PollQuestion::Mouse(5, 8))), Poll(Asks(PollQuestion::Mouse(5, 9)))},
       "0x10"},
      {"keys waiting: a key-reading loop reads on, its mouse question too",
       Then(Repeat({Poll(kButtons), Poll(kReadKey)}, 5),
            Repeat({Poll(With(kButtons, &PollSeen::keysWaiting)),
                    Poll(With(kReadKey, &PollSeen::keysWaiting))},
                   2)),
       "0x8 Ux2 0x4"},
      {"keys waiting mean nothing to a loop that reads no keys",
       Repeat({Poll(With(kButtons, &PollSeen::keysWaiting))}, 10), "0x8 Ux2"},
      {"a key taken: the question after it is no idle pass",
       Then(Repeat({Poll(kButtons), Poll(kReadKey)}, 5),
            {news, Poll(kButtons), Poll(kReadKey), Poll(kButtons)}),
       "0x8 Ux2 0x2 U"},
      {"polls apart from each other are no busy loop",
       Repeat({Poll(After(kReadKey, milliseconds(1)))}, 12), "0x12"},
      {"polls closer than the gap are",
       Repeat({Poll(After(kReadKey, std::chrono::microseconds(999)))}, 10), "0x8 Ux2"},
      {"input arriving starts the run over",
       Then(Repeat({Poll(kReadKey)}, 9), Then({afresh}, Repeat({Poll(kReadKey)}, 9))),
       "0x8 U 0x8 U"},
      {"a button pressed past the host starts the run over",
       Then(Repeat({Poll(kButtons)}, 9),
            Then({Poll(With(kButtons, &PollSeen::buttonsChanged))}, Repeat({Poll(kButtons)}, 8))),
       "0x8 U 0x8 U"},
      {"a wait for input of the program's own restarts the count",
       Then(Repeat({Poll(With(kReadKey, &PollSeen::clockWatched))}, 11),
            Then({restartRun}, Repeat({Poll(kReadKey)}, 9))),
       "0x8 1 2 4 0x8 U"},
      {"a held button's report caps a bounded wait",
       Repeat({Poll(ButtonDueIn(With(kButtons, &PollSeen::clockWatched), milliseconds(3)))}, 12),
       "0x8 1 2 3x2"},
      {"a report already due leaves no wait",
       Repeat({Poll(ButtonDueIn(With(kButtons, &PollSeen::clockWatched), milliseconds(-2)))}, 10),
       "0x10"},
      {"a loop with nothing new waits for input even with a button held",
       Repeat({Poll(ButtonDueIn(kButtons, milliseconds(3)))}, 10), "0x8 Ux2"},
  };
  for (const Case& c : cases) EXPECT_EQ(Waits(c.steps), c.waits) << c.loop;
}

TEST(IdlePolicyTest, AskedQuestionsAreForgottenPastTheirLimit) {
  // A loop of more questions than the policy keeps never finds itself idle: each pass finds its
  // questions forgotten, and a forgotten question is new.
  std::vector<Step> pass;
  // The `<=` makes one question more than the policy keeps. The counter has 16 bits, so
  // kQuestionsKept must stay below 65535 for this loop to end.
  for (uint16_t bx = 0; bx <= IdlePolicy::kQuestionsKept; ++bx)
    pass.push_back(Poll(Asks(PollQuestion::Mouse(5, bx))));
  // One pass would prove nothing, since its questions are all new anyway. The second and third
  // passes ask them again, and would give a "U" if they were still remembered.
  const std::string waits = Waits(Repeat(pass, 3));
  EXPECT_EQ(waits.find('U'), std::string::npos) << waits;
}

TEST(IdlePolicyTest, QuestionsAreNamedInWords) {
  EXPECT_EQ(Describe(PollQuestion::ReadKey()), "a key read");
  EXPECT_EQ(Describe(PollQuestion::KeyWaiting()), "a look for a waiting key");
  EXPECT_EQ(Describe(PollQuestion::Mouse(3, 1)), "mouse driver function 3 (BX 1)");
}

}  // namespace
}  // namespace pc
