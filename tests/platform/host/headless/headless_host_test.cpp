#include "platform/host/headless/headless_host.h"

#include <gtest/gtest.h>

#include <vector>

namespace host {
namespace {

using std::chrono::milliseconds;

// Records what the host delivers.
struct Recorder final : pc::InputSink {
  std::vector<std::string> events;
  void OnKey(uint8_t character, uint8_t scan) override {
    events.push_back("key " + std::to_string(character) + "/" + std::to_string(scan));
  }
  void OnMouseMove(int x, int y) override {
    events.push_back("move " + std::to_string(x) + "," + std::to_string(y));
  }
  void OnMouseButton(int button, bool down) override {
    events.push_back(std::string(down ? "down " : "up ") + std::to_string(button));
  }
  std::string PollAsked() const override { return "the recorder's poll"; }
};

TEST(HeadlessHostTest, DeliversOneEventPerPollInScriptOrder) {
  HeadlessHost host;
  host.Type("ab").Click(3, 11);
  Recorder sink;
  for (int i = 0; i < 3; ++i) host.PollInput(sink, milliseconds(0));
  // Click takes a row and a column counted from 1, while the sink gets positions from 0 at 8 per
  // cell: column 11 gives x = (11 - 1) * 8 = 80, row 3 gives y = (3 - 1) * 8 = 16.
  EXPECT_EQ(sink.events, (std::vector<std::string>{"key 97/0", "key 98/0", "move 80,16"}));
  host.PollInput(sink, milliseconds(0));
  EXPECT_EQ(sink.events.back(), "down 0");
  // The release waits for its hold: polls that may wait advance the clock up to it.
  host.PollInput(sink, milliseconds(0));
  EXPECT_EQ(sink.events.size(), 4u);
  while (sink.events.size() < 5) host.PollInput(sink, milliseconds(30));
  EXPECT_EQ(sink.events.back(), "up 0");
  // Full waits of 30 ms would reach 90 and then 120, so 100 shows that the last wait was cut short
  // when the release fell due.
  EXPECT_EQ(host.Elapsed(), milliseconds(100));
  EXPECT_TRUE(host.ScriptDone());
}

TEST(HeadlessHostTest, UntilWaitingHoldsTheScriptForAPollWithoutATimeLimit) {
  HeadlessHost host;
  int checked = 0;
  host.Key('a').UntilWaiting().Check([&] { ++checked; }).Key('b');
  Recorder sink;
  host.PollInput(sink, milliseconds(0));
  host.PollInput(sink, milliseconds(0));   // a new question: no wait
  host.PollInput(sink, milliseconds(50));  // timing or animating: a bounded wait
  EXPECT_EQ(sink.events, (std::vector<std::string>{"key 97/0"}));
  EXPECT_EQ(checked, 0);
  EXPECT_EQ(host.Elapsed(), milliseconds(50));  // the bounded wait passed with nothing
  host.PollInput(sink, pc::kUntilInput);
  EXPECT_EQ(checked, 1);
  EXPECT_EQ(sink.events.back(), "key 98/0");
}

TEST(HeadlessHostTest, UntilWaitingFailsForAProgramThatNeverWaits) {
  HeadlessHost host;
  host.UntilWaiting().Key('a');
  Recorder sink;
  // Only an exception leaves this loop, so a host that never threw would hang the test instead of
  // failing it.
  EXPECT_THROW(for (;;) host.PollInput(sink, milliseconds(0)), ScriptExhausted);
}

TEST(HeadlessHostTest, AWaitForInputWithTheScriptUsedUpStopsAtOnceNamingThePoll) {
  // The poll that runs the script's last check returns (the check may have changed what the
  // program sees); the next that would wait for input with nothing to come stops the run.
  HeadlessHost host;
  bool checked = false;
  host.Key('a').Check([&] { checked = true; });
  Recorder sink;
  host.PollInput(sink, pc::kUntilInput);
  host.PollInput(sink, pc::kUntilInput);
  EXPECT_TRUE(checked);
  try {
    host.PollInput(sink, pc::kUntilInput);
    ADD_FAILURE() << "a wait for input that nothing can end went on";
  } catch (const ScriptExhausted& stop) {
    EXPECT_STREQ(stop.what(),
                 "the script is used up, but the program waits for input at the recorder's poll");
  }
}

TEST(HeadlessHostTest, ChecksRunWhenTheScriptReachesThem) {
  HeadlessHost host;
  int checked = 0;
  host.Key('x').Check([&] { ++checked; }).Key('y');
  Recorder sink;
  host.PollInput(sink, milliseconds(0));
  EXPECT_EQ(checked, 0);
  host.PollInput(sink, milliseconds(0));
  EXPECT_EQ(checked, 1);
  EXPECT_EQ(sink.events.back(), "key 121/0");
}

TEST(HeadlessHostTest, WaitingWithTheScriptUsedUpFails) {
  HeadlessHost host;
  Recorder sink;
  EXPECT_THROW(for (;;) host.PollInput(sink, milliseconds(50)), ScriptExhausted);
  EXPECT_GT(host.Elapsed(), HeadlessHost::kPatience);
}

TEST(HeadlessHostTest, SleepsAdvanceTheVirtualClockAcrossMidnight) {
  HeadlessHost host({2026, 12, 31, 23, 59, 59, 500000});
  host.Sleep(milliseconds(700));
  // 23:59:59.5 plus 0.7 s is 00:00:00.2, so the carry runs from the microseconds in the last field
  // up to the year.
  EXPECT_EQ(host.Now(), (pc::LocalDateTime{2027, 1, 1, 0, 0, 0, 200000}));
  EXPECT_EQ(host.Sleeps(), (std::vector<std::chrono::nanoseconds>{milliseconds(700)}));
}

}  // namespace
}  // namespace host
