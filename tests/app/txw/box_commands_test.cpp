/*
 * Checks the input and gauge commands from their arguments to the finished screen, and info as far
 * as its command line. Plain tests cover the parts that need no screen: ParseCommandLine refusing
 * bad arguments, LineSource cutting a descriptor into lines, and GaugeFeed turning lines into
 * updates and problems. The fixture tests call RunInput and RunGauge with host_ scripted
 * beforehand, then compare status, printed text and screen cells. The gauge test joins the parts,
 * as RunGauge draws its updates from a LineSource.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/txw/command_line.h"
#include "app/txw/commands/gauge.h"
#include "app/txw/commands/gauge_feed.h"
#include "app/txw/commands/input.h"
#include "platform/keyboard/keyboard.h"
#include "platform/toolkit/screen_ops.h"
#include "tests/lib/txwinlib/dialog_fixture.h"
#include "tests/support/input_source.h"

namespace txwcmd {
namespace {

TEST(GaugeFeedTest, PercentagesBlocksAndBadLines) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::vector<GaugeUpdate> updates;
    std::vector<std::string> problems;
  };
  using Message = std::vector<std::string>;
  // An update whose message is nullopt leaves the shown message alone. That differs from an empty
  // Message{}, which a block without text lines gives and which clears it.
  const auto percent = [](int16_t p) { return GaugeUpdate{p, std::nullopt}; };
  const Case cases[] = {
      {"a percentage a line",
       {"0", "50", " 100 ", "7\r"},
       {percent(0), percent(50), percent(100), percent(7)},
       {}},
      {"blank lines are passed over", {"", "  ", "5"}, {percent(5)}, {}},
      {"bad lines are skipped and named",
       {"10", "ten", "101", "-1", "5.5", "20"},
       {percent(10), percent(20)},
       {"line 2: \"ten\" is no percentage 0-100", "line 3: \"101\" is no percentage 0-100",
        "line 4: \"-1\" is no percentage 0-100", "line 5: \"5.5\" is no percentage 0-100"}},
      {"a block sets the percentage and the message",
       {"XXX", "40", "Copying", "  two lines", "XXX", "60"},
       {{40, Message{"Copying", "  two lines"}}, percent(60)},
       {}},
      {"a block may empty the message", {"XXX", "40", "XXX"}, {{40, Message{}}}, {}},
      {"a block with a bad percentage keeps the last one",
       {"30", "XXX", "half", "Next", "XXX"},
       {percent(30), {30, Message{"Next"}}},
       {"line 3: \"half\" after XXX is no percentage 0-100"}},
      {"a block left open is dropped",
       {"10", "XXX", "20", "Never shown"},
       {percent(10)},
       {"the input ended inside an XXX block, which was dropped"}},
  };
  for (const Case& c : cases) {
    GaugeFeed feed;
    std::vector<GaugeUpdate> updates;
    for (const std::string& line : c.lines) {
      // Take gives an update only when one is complete. Blank lines, bad lines and the lines of an
      // open block give nothing, so "XXX", "40", "Copying", "  two lines", "XXX" yields a single
      // update, at the closing XXX.
      if (auto update = feed.Take(line)) updates.push_back(*update);
    }
    // Finish has to come before Problems is read, since a block left open can be noticed only once
    // the input has ended.
    feed.Finish();
    EXPECT_EQ(updates, c.updates) << c.name;
    EXPECT_EQ(feed.Problems(), c.problems) << c.name;
  }
}

TEST(BoxCommandLineTest, BadInputIsOneLineBeforeTheTerminal) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // Several boxes miss a limit by one: 10,5,32,14 is 32 - 10 = 22 wide where input needs 23, and
  // 10,5,15,12 is 5 wide where gauge needs 6. For info a line may have RIGHT - LEFT - 3
  // characters, so 10,5,20,8 takes 7 and the 11 of "A long line" are refused.
  const Case cases[] = {
      {{"input"}, "expected at least one LINE of message"},
      {{"input", "--hidden", "Name?"}, "--hidden: only with --password"},
      {{"input", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17"},
       "17 lines are too many for the default box (at most 16); give --box"},
      {{"input", "--max", "3", "--initial", "abcd", "Name?"},
       "--initial: 4 characters are more than --max 3"},
      {{"input", "--max", "0", "Name?"},
       "--max: expected a whole number from 1 to 32767, got \"0\""},
      {{"input", "--box", "10,5,32,14", "Name?"},
       "--box: the field and the buttons need RIGHT - LEFT >= 23 and BOTTOM - TOP >= 8"},
      {{"input", "--box", "10,5,40,13", "One", "Two"},
       "--box: 2 lines do not fit inside the frame (at most 1)"},
      {{"gauge", "--percent", "101", "Copying"},
       "--percent: expected a whole number from 0 to 100, got \"101\""},
      {{"gauge", "--box", "10,5,15,12", "Copying"},
       "--box: the bar needs RIGHT - LEFT >= 6 and BOTTOM - TOP >= 4"},
      {{"gauge"}, "expected at least one LINE of message"},
      {{"info", "--box", "10,5,20,8", "A long line"},
       "--box: a line of 11 characters does not fit inside the frame (at most 7)"},
      {{"info", "--box", "10,5,40,7", "One", "Two"},
       "--box: 2 lines do not fit inside the frame (at most 0)"},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.outcome, CommandLine::Outcome::kError) << c.error;
    EXPECT_EQ(line.error, c.error);
  }
  // These sit on the limits and must still run: "abc" fills --max 3, 10,5,33,13 has exactly the 23
  // by 8 that input needs, and 10,5,16,11 has the least width for a gauge.
  for (const std::vector<std::string>& good :
       {std::vector<std::string>{"input", "--password", "--hidden", "--max", "3", "--initial",
                                 "abc", "PIN:"},
        std::vector<std::string>{"input", "--box", "10,5,33,13", "Name?"},
        std::vector<std::string>{"gauge", "--box", "10,5,16,11", "Hi", "Ho"},
        std::vector<std::string>{"info", "--box", "10,5,40,9", "One", "Two"}}) {
    const CommandLine line = ParseCommandLine(good);
    EXPECT_EQ(line.outcome, CommandLine::Outcome::kRun) << good.back() << ": " << line.error;
  }
}

class BoxCommandRunTest : public txwtest::DialogTest {};

TEST_F(BoxCommandRunTest, InputPrintsUtf8OnOkAndExitsByTheAnswer) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::function<void(host::HeadlessHost&)> keys;
    int status;
    std::string printed;
  };
  // Keys are code page 437 bytes while the output is UTF-8, so key 0x89 comes out as "ë".
  // Backspace on "Café" removes the whole é, and typing goes on at the end, giving "Cafe!". Two
  // Tabs lead from the field past OK to Cancel. Esc and Cancel print nothing even though "x" was
  // typed, and differ in status, 255 against 1.
  const Case cases[] = {
      {"Enter prints the text",
       {"Name?"},
       [](auto& h) { h.Type("Zo").Key(0x89).Key(13); },
       0,
       "Zoë\n"},
      {"the initial text, edited",
       {"--initial", "Café", "Name?"},
       [](auto& h) { h.Key(8).Type("e!").Key(13); },
       0,
       "Cafe!\n"},
      {"Esc", {"Name?"}, [](auto& h) { h.Type("x").Key(27, pc::scan::kEsc); }, 255, ""},
      {"Cancel", {"Name?"}, [](auto& h) { h.Type("x").Key(9).Key(9).Key(13); }, 1, ""},
      {"a password", {"--password", "PIN:"}, [](auto& h) { h.Type("1234").Key(13); }, 0, "1234\n"},
  };
  for (const Case& c : cases) {
    // The keys are queued first because RunInput uses them while it runs and returns once the box
    // is answered. The cases share host_, so ScriptDone below also guards the next case against
    // leftover keys.
    c.keys(host_);
    std::string printed;
    EXPECT_EQ(RunInput(ParseInput(c.args), printed), c.status) << c.name;
    EXPECT_EQ(printed, c.printed) << c.name;
    EXPECT_TRUE(host_.ScriptDone()) << c.name;
  }
}

TEST_F(BoxCommandRunTest, TheDefaultInputBoxHoldsTheLinesTheFieldAndTheButtons) {
  // The check is queued like a key and looks at the screen while the box waits for input. Enter is
  // queued after it, so the picture is taken before the box closes.
  host_.UntilWaiting().Check([&] {
    // 12 columns of message: a field of 30 cells sets the width (35), 9 rows for one line.
    EXPECT_EQ(Picture(8, 23, 17, 58),
              "╔══════════════════════════════════╗\n"
              "║                                  ║\n"
              "║  Your name:                      ║\n"
              "║                                  ║\n"
              "║  Ann                             ║\n"
              "║                                  ║\n"
              "║ ┌────────┐ ┌────────┐            ║\n"
              "║ │   OK   │ │ Cancel │            ║\n"
              "║ └────────┘ └────────┘            ║\n"
              "╚══════════════════════════════════╝");
  });
  host_.Key(13);
  std::string printed;
  EXPECT_EQ(RunInput(ParseInput({"--initial", "Ann", "Your name:"}), printed), 0);
}

// A box's input is taken a line at a time as it arrives, from a file or a pipe alike.
TEST(LineSourceTest, GivesEachLineAsItsNewlineEndsIt) {
  const std::string longLine(10000, 'x');  // past one read
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } kCases[] = {
      {"", {}},
      {"25\n50\n", {"25", "50"}},
      {"25\n\n50", {"25", "", "50"}},  // an empty line kept, the last one without its newline
      {"\n", {""}},
      {"50\r\n", {"50\r"}},  // what follows the newline's removal is the reader's business
      {longLine + "\nXXX\n", {longLine, "XXX"}},
  };
  for (const auto& c : kCases) {
    for (const bool pipe : {false, true}) {
      const txwtest::FileWith file(c.text);
      const txwtest::PipeWith piped(c.text);
      LineSource source(pipe ? piped.fd() : file.fd());
      std::vector<std::string> lines;
      // Next reports the end by its return value and not by an empty string, so an empty line in
      // the middle is kept and does not stop the loop.
      for (std::string line; source.Next(line);) lines.push_back(line);
      EXPECT_EQ(lines, c.lines) << (pipe ? "pipe: " : "file: ") << c.text.substr(0, 20);
      std::string line;
      EXPECT_FALSE(source.Next(line)) << "the end stays the end";
    }
  }
}

TEST_F(BoxCommandRunTest, TheGaugeFollowsItsInputAndNamesTheBadLines) {
  const txwtest::FileWith lines("25\nlots\n50\nXXX\n75\nSecond stage\nXXX\n");
  LineSource input(lines.fd());
  std::vector<std::string> problems;
  EXPECT_EQ(RunGauge(ParseGauge({"First stage"}), input, problems), 0);
  EXPECT_EQ(problems, std::vector<std::string>{"gauge: line 2: \"lots\" is no percentage 0-100"});
  // The box is made anew around the new message: 12 characters, at least 40 columns, so the
  // bar runs from column 23 to 57, 26 of its 35 cells filled at 75%.
  EXPECT_EQ(RowText(12, 20, 60), "║  Second stage                         ║");
  EXPECT_EQ(RowText(14, 23, 57), "                75%       ░░░░░░░░░");
  // Columns 23 to 57 are 35 cells, and 75% of 35 is 26.25, cut to 26. The filled part therefore
  // ends at column 48 and column 49 is the first unfilled cell, so these two attributes fix the
  // boundary.
  EXPECT_EQ(Attr(14, 48), tk::MakeAttr(15, 1));
  EXPECT_EQ(Attr(14, 49), tk::MakeAttr(0, 7));
  EXPECT_EQ(RowText(11, 1, 80).find("First"), std::string::npos);
  // Each update is shown at once, as it comes.
  std::vector<std::string> shown;
  for (const std::vector<uint8_t>& screen : host_.IdleScreens()) {
    const std::string bar = RowText(screen, 14, 23, 57);
    const std::size_t sign = bar.find('%');
    // Steps back from the sign over its digits. For "75%" after 16 blanks the sign is at 18, the
    // last non-digit at 15 and the digits start at 16, so 3 characters are cut out. It works on
    // bytes, so shading before the number does no harm.
    const std::size_t digits = bar.find_last_not_of("0123456789", sign - 1) + 1;
    shown.push_back(bar.substr(digits, sign + 1 - digits));
  }
  // The gauge shows 0% before its first update. The bad line "lots" adds no screen, and the block
  // adds one, not one for each of its lines.
  EXPECT_EQ(shown, (std::vector<std::string>{"0%", "25%", "50%", "75%"}));
}

}  // namespace
}  // namespace txwcmd
