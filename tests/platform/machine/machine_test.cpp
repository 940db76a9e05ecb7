#include "platform/machine/machine.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/pc.h"
#include "tests/support/machine_test.h"
#include "tests/support/temp_tree.h"

namespace pc {
namespace {

using std::chrono::milliseconds;

class MachineServicesTest : public txwtest::MachineTest {
 protected:
  // The low word of the BIOS tick counter, read a byte at a time as a program would.
  uint32_t TickWord() {
    return uint32_t{Machine().Peek(kBiosDataSegment, bda::kTicks)} |
           uint32_t{Machine().Peek(kBiosDataSegment, static_cast<uint16_t>(bda::kTicks + 1))} << 8;
  }
};

// Reads the tick counter, as a program timing something does.
void LookAtTheClock(Machine& machine) {
  machine.Peek(kBiosDataSegment, bda::kTicks);
}

TEST_F(MachineServicesTest, BusyPollLoopThatWatchesTheClockWaitsLongerEachTimeUpToACeiling) {
  // A loop of empty polls costs virtual time only through the waits the machine asks for:
  // none for the first 8, then 1, 2, 4, ... ms, never more than 50 ms; input starts it over.
  host_.Key('k');
  EXPECT_TRUE(Machine().ReadKey().has_value());
  auto start = host_.Elapsed();
  for (int i = 0; i < 8; ++i) {
    LookAtTheClock(Machine());
    EXPECT_FALSE(Machine().ReadKey().has_value());
  }
  EXPECT_EQ(host_.Elapsed() - start, milliseconds(0));
  for (int i = 0; i < 12; ++i) {
    LookAtTheClock(Machine());
    EXPECT_FALSE(Machine().ReadKey().has_value());
  }
  EXPECT_EQ(host_.Elapsed() - start, milliseconds(1 + 2 + 4 + 8 + 16 + 32 + 50 * 6));

  // A pause between polls is not spinning: the count starts again. A pause of 0 is, and it is a
  // look at the clock too.
  Machine().Sleep(milliseconds(5));
  start = host_.Elapsed();
  for (int i = 0; i < 8; ++i) {
    LookAtTheClock(Machine());
    EXPECT_FALSE(Machine().ReadKey().has_value());
  }
  EXPECT_EQ(host_.Elapsed() - start, milliseconds(0));
  Machine().Sleep(milliseconds(0));
  EXPECT_FALSE(Machine().ReadKey().has_value());
  EXPECT_EQ(host_.Elapsed() - start, milliseconds(1));
}

TEST(MachinePollTest, OnlyALoopThatDoesNothingNewWaitsWithoutATimeLimit) {
  // A wait without a time limit, with the script used up, stops the run naming the poll.
  enum class Waits { kUntilInput, kBounded, kNot };
  struct Case {
    const char* loop;
    std::function<void(Machine&, int)> body;  // one pass of the loop, the pass's number given
    Waits waits;
    const char* stoppedAt = "";
  };
  const auto readKey = [](Machine& m) { EXPECT_FALSE(m.ReadKey().has_value()); };
  const auto pressInfo = [](Machine& m, uint16_t button) {
    uint16_t ax = 5, bx = button, cx = 0, dx = 0;
    m.MouseInterrupt(ax, bx, cx, dx);
  };
  const Case cases[] = {
      {"keys only", [&](Machine& m, int) { readKey(m); }, Waits::kUntilInput,
       "at poll 9, a key read"},
      {"mouse buttons and keys",
       [&](Machine& m, int) {
         pressInfo(m, 1);
         pressInfo(m, 0);
         readKey(m);
       },
       Waits::kUntilInput, "at poll 9, a key read"},
      {"keys and the clock",
       [&](Machine& m, int) {
         LookAtTheClock(m);
         readKey(m);
       },
       Waits::kBounded},
      {"keys and a changing screen",
       [&](Machine& m, int pass) {
         m.video().Store(1, 1, static_cast<uint8_t>('a' + pass % 26), 0x07);
         readKey(m);
       },
       Waits::kBounded},
      {"a new driver call each time", [&](Machine& m, int pass) { pressInfo(m, uint16_t(pass)); },
       Waits::kNot},
  };
  for (const Case& c : cases) {
    host::HeadlessHost host;
    Machine machine(host, {});
    MachineScope scope(machine);
    std::string stoppedAt;
    try {
      for (int pass = 0; pass < 20; ++pass) c.body(machine, pass);
    } catch (const host::ScriptExhausted& stop) {
      stoppedAt = stop.what();
    }
    EXPECT_EQ(host.WaitsUntilInput() > 0, c.waits == Waits::kUntilInput) << c.loop;
    EXPECT_EQ(!host.BoundedWaits().empty(), c.waits == Waits::kBounded) << c.loop;
    EXPECT_TRUE(stoppedAt.ends_with(c.stoppedAt)) << c.loop << ": " << stoppedAt;
    EXPECT_EQ(stoppedAt.empty(), c.waits != Waits::kUntilInput) << c.loop;
  }
}

TEST_F(MachineServicesTest, ALoopWaitingForInputAloneTakesItWhenItComes) {
  host_.Wait(std::chrono::seconds(10)).Key('q');
  EXPECT_EQ(Machine().WaitKey().character, 'q');
  EXPECT_EQ(host_.Elapsed(), std::chrono::seconds(10));
  EXPECT_TRUE(host_.BoundedWaits().empty());
  EXPECT_GT(host_.WaitsUntilInput(), 0);
}

TEST_F(MachineServicesTest, KeysAlreadyInTheBufferAreReadWithoutWaiting) {
  // A loop gone idle, then keys in the buffer as a burst of input leaves them: each read takes
  // one at once, with no wait for more input (which, the script used up, would stop the run).
  int waits = 0;
  host_.UntilWaiting().Check([&] {
    for (const uint8_t c : {uint8_t{'a'}, uint8_t{'b'}, uint8_t{'c'}})
      Machine().keyboard().Push({c, 0});
    waits = host_.WaitsUntilInput();
  });
  std::optional<KeyStroke> first;
  while (!first) first = Machine().ReadKey();
  EXPECT_EQ(*first, (KeyStroke{'a', 0}));
  for (const uint8_t c : {uint8_t{'b'}, uint8_t{'c'}})
    EXPECT_EQ(Machine().ReadKey(), (KeyStroke{c, 0}));
  EXPECT_EQ(host_.WaitsUntilInput(), waits);
}

TEST_F(MachineServicesTest, AQuestionAfterAKeyFromTheBufferDoesNotWait) {
  // A loop of a button look and a key read gone idle; then keys are in the buffer. After a key
  // is read, the loop's button look (asked before, nothing drawn since) must not wait for more
  // input: the program has something new to act on.
  const auto look = [this] {
    uint16_t ax = 3, bx = 0, cx = 0, dx = 0;
    Machine().MouseInterrupt(ax, bx, cx, dx);
  };
  int waits = 0;
  host_.UntilWaiting().Check([&] {
    Machine().keyboard().Push({'\t', 0});
    Machine().keyboard().Push({'\r', 0});
  });
  std::optional<KeyStroke> first;
  while (!first) {
    look();
    first = Machine().ReadKey();
  }
  EXPECT_EQ(*first, (KeyStroke{'\t', 0}));
  waits = host_.WaitsUntilInput();
  look();
  EXPECT_EQ(Machine().ReadKey(), (KeyStroke{'\r', 0}));
  look();
  EXPECT_EQ(host_.WaitsUntilInput(), waits);
}

TEST_F(MachineServicesTest, InputAfterAWaitIsTakenAtOnce) {
  host_.Wait(milliseconds(500)).Key('q');
  const KeyStroke key = Machine().WaitKey();
  EXPECT_EQ(key.character, 'q');
  EXPECT_EQ(host_.Elapsed(), milliseconds(500));
}

TEST_F(MachineServicesTest, ReportsOfAHeldButtonArePacedLikeKeyRepeat) {
  // A loop that looks at the buttons as fast as it can sees a held button once at the press,
  // again 400 ms later, then every 50 ms; the release is seen as soon as it comes.
  host_.MouseDown(0).Wait(milliseconds(1000)).MouseUp(0);
  std::vector<milliseconds> held;
  for (;;) {
    uint16_t ax = 3, bx = 0, cx = 0, dx = 0;
    Machine().MouseInterrupt(ax, bx, cx, dx);
    if (bx == 0 && !held.empty()) break;
    if (bx != 0) held.push_back(std::chrono::duration_cast<milliseconds>(host_.Elapsed()));
  }
  const milliseconds pressed = held.front();
  EXPECT_EQ(host_.Elapsed() - pressed, milliseconds(1000)) << "the release ends the wait";
  std::vector<milliseconds> expected{pressed};
  for (int ms = 400; ms < 1000; ms += 50) expected.push_back(pressed + milliseconds(ms));
  EXPECT_EQ(held, expected);
}

TEST(MachineQuietTest, EscIsTypedOnceTheSpanPassesWithoutInput) {
  using std::chrono::seconds;
  struct Case {
    const char* name;
    std::function<void(host::HeadlessHost&)> script;
    // What the program does once the span is set: reads what comes, returning the key.
    std::function<KeyStroke(Machine&)> program;
    uint8_t key;      // the key the program gets
    milliseconds at;  // when
    int escs;         // Escs typed by then
  };
  const auto waitKey = [](Machine& m) { return m.WaitKey(); };
  const auto secondKey = [](Machine& m) {
    EXPECT_EQ(m.WaitKey().character, 'a');
    return m.WaitKey();
  };
  const Case cases[] = {
      {"no input", [](auto&) {}, waitKey, 27, milliseconds(3000), 1},
      {"a key restarts the span", [](auto& h) { h.Wait(milliseconds(2000)).Key('a'); }, secondKey,
       27, milliseconds(5000), 1},
      {"a mouse move restarts it", [](auto& h) { h.Wait(milliseconds(2500)).MouseTo(3, 3); },
       waitKey, 27, milliseconds(5500), 1},
      {"a key before the span ends comes first",
       [](auto& h) { h.Wait(milliseconds(2999)).Key('q'); }, waitKey, 'q', milliseconds(2999), 0},
      {"a wait for input ends with the span", [](auto&) {},
       [](Machine& m) {
         EXPECT_EQ(m.AwaitInput(seconds(10)), seconds(3));
         EXPECT_TRUE(m.KeyWaiting());
         return *m.ReadKey();
       },
       27, milliseconds(3000), 1},
      {"the span starts again after its Esc", [](auto&) {},
       [](Machine& m) {
         EXPECT_EQ(m.WaitKey().character, 27);
         return m.WaitKey();
       },
       27, milliseconds(6000), 2},
  };
  for (const Case& c : cases) {
    host::HeadlessHost host;
    Machine machine(host, {});
    MachineScope scope(machine);
    c.script(host);
    machine.TypeEscAfterQuiet(seconds(3));
    const KeyStroke key = c.program(machine);
    EXPECT_EQ(key.character, c.key) << c.name;
    if (key.character == 27) {
      EXPECT_EQ(key.scan, scan::kEsc) << c.name;
    }
    EXPECT_EQ(host.Elapsed(), c.at) << c.name;
    EXPECT_EQ(machine.QuietEscsTyped(), c.escs) << c.name;
    // The program sleeps through the span: no wait for input is cut into short ones.
    for (const auto wait : host.BoundedWaits()) EXPECT_GE(wait, milliseconds(1)) << c.name;
    EXPECT_LE(host.BoundedWaits().size(), 2u * static_cast<std::size_t>(c.escs + 1)) << c.name;
  }
}

TEST_F(MachineServicesTest, WithoutAQuietSpanAWaitForAKeyHasNoEnd) {
  Machine().TypeEscAfterQuiet(std::chrono::seconds(2));
  Machine().TypeEscAfterQuiet(std::chrono::seconds(0));
  EXPECT_THROW(Machine().WaitKey(), host::ScriptExhausted);
  EXPECT_EQ(Machine().QuietEscsTyped(), 0);
}

TEST_F(MachineServicesTest, MusicPlaysOnTheMachinesClock) {
  // Foreground: the call returns when the tune has played.
  EXPECT_FALSE(Machine().PlayMusic("L60 N1 N0 N1"));
  EXPECT_EQ(host_.Elapsed(), milliseconds(100));
  ASSERT_EQ(host_.Notes().size(), 3u);

  // Background: at once; a foreground tune after it waits for it too. The length of 1/60 that
  // the first tune set lasts until a tune sets another.
  EXPECT_FALSE(Machine().PlayMusic("MB L4 C C"));
  EXPECT_EQ(host_.Elapsed(), milliseconds(100));
  EXPECT_FALSE(Machine().PlayMusic("MF C"));
  EXPECT_EQ(host_.Elapsed(), milliseconds(100 + 3 * 500));
  EXPECT_EQ(host_.Notes().size(), 6u);

  // A malformed tune plays nothing and keeps nobody waiting.
  const auto error = Machine().PlayMusic("C D Q");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->position, 5u);
  EXPECT_EQ(host_.Notes().size(), 6u);
  EXPECT_EQ(host_.Elapsed(), milliseconds(1600));
}

TEST_F(MachineServicesTest, TickCounterInMemoryFollowsTheClock) {
  const uint32_t before = TickWord();
  Machine().Sleep(milliseconds(1000));
  const uint32_t after = TickWord();
  EXPECT_GE(after - before, 18u);
  EXPECT_LE(after - before, 19u);
}

TEST_F(MachineServicesTest, ExitShowsTheScreenAndUnwindsWithItsCode) {
  try {
    Machine().Exit(3);
    FAIL() << "Exit returned";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, 3);
  }
  EXPECT_EQ(host_.IdleScreens().size(), 1u);
}

TEST_F(MachineServicesTest, BellGoesThroughDirectConsoleOutput) {
  Machine().DirectConsoleOutput(7);
  Machine().DirectConsoleOutput('A');
  EXPECT_EQ(host_.Bells(), 1);
  EXPECT_EQ(Char(1, 1), 'A');
}

TEST_F(MachineServicesTest, MouseCursorPositionReachesTheView) {
  host_.MouseTo(5, 12);
  uint16_t ax = 1, bx = 0, cx = 0, dx = 0;
  Machine().MouseInterrupt(ax, bx, cx, dx);  // show; the poll takes in the move
  const ScreenView view = Machine().View();
  EXPECT_TRUE(view.mouse.visible);
  EXPECT_EQ(view.mouse.row, 5);
  EXPECT_EQ(view.mouse.column, 12);
}

// The start directory is looked up when the program first reaches DOS: one that never does
// reads no directory, and one that does starts where the directory then stands.
TEST(MachineDosTest, TheStartDirectoryIsLookedUpAtTheFirstUseOfDos) {
  txwtest::TempTree tree;
  host::HeadlessHost host;
  Machine machine(host, tree.DriveConfig("C", "C/GT"));
  EXPECT_FALSE(machine.DosStarted());
  tree.Dir("C/GT");  // made after the machine
  std::string directory;
  ASSERT_EQ(machine.dos().CurrentDirectory(0, directory), DosError::kNone);
  EXPECT_EQ(directory, "GT");
  ASSERT_TRUE(machine.DosStarted());
  EXPECT_EQ(machine.DosStarted()->drive, 2);
  EXPECT_EQ(machine.DosStarted()->directory, "GT");
  // Where it started stays as it was when the program moves.
  ASSERT_EQ(machine.dos().ChangeDirectory("\\"), DosError::kNone);
  EXPECT_EQ(machine.DosStarted()->directory, "GT");
}

// The scope installs the machine both for programs (machine()) and as the PC the services and
// the toolkit run on (svc::pc()); both come back to the outer machine.
TEST(MachineScopeTest, ScopesNestAndRestoreThePreviousMachine) {
  host::HeadlessHost host;
  Machine outer(host, {});
  Machine inner(host, {});
  MachineScope a(outer);
  {
    MachineScope b(inner);
    EXPECT_EQ(&machine(), &inner);
    EXPECT_EQ(&svc::pc(), &inner);
  }
  EXPECT_EQ(&machine(), &outer);
  EXPECT_EQ(&svc::pc(), &outer);
}

}  // namespace
}  // namespace pc
