/*
 * Checks the box computed for a dialog and then whole runs of RunTxw on a simulated machine.
 * DefaultBox is tested as plain arithmetic; the run tests queue keys or clicks on the host first,
 * because RunTxw returns only once the dialog is answered. They then compare the exit status and
 * read the screen, where the dialog is still drawn. The second fixture replaces the machine with
 * one that has no mouse driver, to separate the driver's effect from that of the mouse option.
 */
#include "app/txw/commands/dialog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "app/txw/commands/default_box.h"
#include "tests/lib/txwinlib/dialog_fixture.h"

namespace txwcmd {
namespace {

// Leaves box and mouse unset, so the run computes the default box and the presence of a driver
// decides between buttons and hint.
TxwOptions Options(Dialog dialog, std::vector<std::string> lines) {
  TxwOptions options;
  options.dialog = dialog;
  options.lines = std::move(lines);
  return options;
}

TEST(DefaultBoxTest, HoldsTheLinesTheAnswersAndTheTitleCentred) {
  struct Case {
    Dialog dialog;
    bool mouse;
    std::vector<std::string> lines;
    std::string title;
    Box box;
  };
  const std::vector<std::string> widest(18, std::string(74, 'w'));
  // RIGHT - LEFT is the largest of the longest line + 5, the title + 4 and the minimum for the
  // buttons or hint: 30 letters give 58 - 23 = 35, a 40-letter title 62 - 18 = 44. BOTTOM - TOP is
  // the number of lines + 6 with buttons and + 4 with the hint, so 18 lines give 24 and fill the
  // screen.
  const Case cases[] = {
      // 16 characters: the buttons set the width (24).
      {Dialog::kYesNo, true, {"Delete the file?"}, "", {28, 9, 52, 16}},
      // Without a mouse the one-line hint and a blank either side (28).
      {Dialog::kYesNo, false, {"Delete the file?"}, "", {26, 10, 54, 15}},
      {Dialog::kYesNo, true, {std::string(30, 'x'), "y"}, "", {23, 9, 58, 17}},
      {Dialog::kYesNo, true, {"x"}, std::string(40, 't'), {18, 9, 62, 16}},
      {Dialog::kNotice, true, {"Hi"}, "", {34, 9, 47, 16}},
      {Dialog::kNotice, false, {"Hi"}, "", {33, 10, 48, 15}},
      // The most ParseArguments lets through fills the screen.
      {Dialog::kYesNo, true, widest, "", {1, 1, 80, 25}},
      {Dialog::kYesNo, false, {"x"}, std::string(75, 't'), {1, 10, 80, 15}},
  };
  for (const Case& c : cases) {
    TxwOptions options = Options(c.dialog, c.lines);
    options.title = c.title;
    const Box box = DefaultBox(options, c.mouse);
    EXPECT_EQ(box, c.box) << c.lines[0] << ": " << box.left << "," << box.top << "," << box.right
                          << "," << box.bottom;
  }
}

class TxwRunTest : public txwtest::DialogTest {};

class TxwRunWithoutDriverTest : public TxwRunTest {
 protected:
  pc::MachineConfig MakeConfig() override { return txwtest::NoMouseConfig(); }
};

TEST_F(TxwRunTest, AYesNoLeftWaitingAsksForNoTimedWakeUp) {
  // Ten seconds without input cost nothing but the wait for it, with a mouse or without.
  for (const bool mouse : {true, false}) {
    host_.Wait(std::chrono::seconds(10)).Key('o');
    TxwOptions options = Options(Dialog::kYesNo, {"Delete the file?"});
    options.mouse = mouse;
    // The host's clock runs on through both rounds, so the wait is measured from here.
    const auto start = host_.Elapsed();
    EXPECT_EQ(RunTxw(options), 0);
    EXPECT_EQ(host_.Elapsed() - start, std::chrono::seconds(10));
    // A wait with a time limit would be listed here, so a dialog that polled for input would fail.
    EXPECT_EQ(host_.BoundedWaits(), std::vector<std::chrono::nanoseconds>{}) << "mouse " << mouse;
  }
}

TEST_F(TxwRunTest, YesNoExitsZeroForTheFirstAnswerOneForTheSecondAnd255ForEsc) {
  struct Case {
    std::string_view what;
    std::function<void(host::HeadlessHost&)> answer;
    int status;
  };
  // The cases share one machine and their order matters: an Esc comes right before a click, to
  // show that its 255 does not carry over. UntilWaiting holds a click back until the dialog waits
  // for input. A right click gives the second answer even outside the box.
  const Case cases[] = {
      {"O", [](host::HeadlessHost& h) { h.Key('o'); }, 0},
      {"Esc", [](host::HeadlessHost& h) { h.Key(27, pc::scan::kEsc); }, 255},
      {"C", [](host::HeadlessHost& h) { h.Key('c'); }, 1},
      // The default box of 28,9 to 52,16 puts "OK" at 30-39 and "Cancel" at 41-50, rows 13-15.
      {"a click on OK", [](host::HeadlessHost& h) { h.UntilWaiting().Click(14, 34); }, 0},
      {"Esc again", [](host::HeadlessHost& h) { h.Key(27, pc::scan::kEsc); }, 255},
      {"a click on Cancel: the Esc of the dialog before counts for nothing",
       [](host::HeadlessHost& h) { h.UntilWaiting().Click(14, 45); }, 1},
      {"an ignored key, then a right click",
       [](host::HeadlessHost& h) { h.Key('x').UntilWaiting().Click(5, 5, 1); }, 1},
  };
  for (const Case& c : cases) {
    c.answer(host_);
    EXPECT_EQ(RunTxw(Options(Dialog::kYesNo, {"Delete the file?"})), c.status) << c.what;
  }
  EXPECT_EQ(Picture(9, 28, 16, 52),
            "╔═══════════════════════╗\n"
            "║                       ║\n"
            "║  Delete the file?     ║\n"
            "║                       ║\n"
            "║ ┌────────┐ ┌────────┐ ║\n"
            "║ │   OK   │ │ Cancel │ ║\n"
            "║ └────────┘ └────────┘ ║\n"
            "╚═══════════════════════╝");
}

TEST_F(TxwRunTest, OptionsReachTheDialog) {
  TxwOptions options = Options(Dialog::kYesNo, {"Sure?"});
  options.box = Box{5, 3, 40, 12};
  options.exitLabels = true;
  options.fore = 14;
  options.back = 1;
  options.frame = 0;
  options.title = "Ask";
  options.buttonStyle = 1;
  options.buttonLook = 1;
  // R picks Return, the second of the exit labels, hence status 1.
  host_.Key('r');
  EXPECT_EQ(RunTxw(options), 1);
  EXPECT_EQ(RowText(3, 5, 12), "┌┤Ask├──");
  EXPECT_EQ(RowText(5, 8, 12), "Sure?");
  EXPECT_EQ(RowText(10, 7, 27), "║  Exit  ║ ║ Return ║");
  // The attribute is back * 16 + fore: 1 * 16 + 14 = 0x1E.
  EXPECT_EQ(Attr(9, 7), 0x1E) << "the flat look in the text colours";
}

TEST_F(TxwRunTest, NoMouseShowsTheHintInsteadOfButtons) {
  TxwOptions options = Options(Dialog::kYesNo, {"Delete the file?"});
  options.mouse = false;
  host_.Key(13);
  EXPECT_EQ(RunTxw(options), 0);
  EXPECT_EQ(RowText(14, 26, 54), "║  Enter = OK, Esc = Cancel ║");
  // The driver is present here, yet the option alone keeps the pointer hidden.
  EXPECT_FALSE(Machine().mouse().CursorShown());
}

TEST_F(TxwRunWithoutDriverTest, WithoutADriverTheHintIsTheDefault) {
  host_.Key('c');
  EXPECT_EQ(RunTxw(Options(Dialog::kYesNo, {"Delete the file?"})), 1);
  EXPECT_EQ(RowText(14, 27, 53), "  Enter = OK, Esc = Cancel ");
}

// An explicit request outweighs the missing driver: the buttons appear at the same columns as with
// a mouse, and the keys still answer.
TEST_F(TxwRunWithoutDriverTest, MouseAskedForDrawsTheButtonsAnyway) {
  TxwOptions options = Options(Dialog::kYesNo, {"Delete the file?"});
  options.mouse = true;
  host_.Key('o');
  EXPECT_EQ(RunTxw(options), 0);
  EXPECT_EQ(RowText(14, 30, 50), "│   OK   │ │ Cancel │");
}

TEST_F(TxwRunTest, NoticeExitsZeroOr255ForEsc) {
  host_.Key(27, pc::scan::kEsc);
  EXPECT_EQ(RunTxw(Options(Dialog::kNotice, {"Hi"})), 255);
  host_.Key(13);
  EXPECT_EQ(RunTxw(Options(Dialog::kNotice, {"Hi"})), 0);
  host_.UntilWaiting().Click(14, 38);  // "Exit" of the box 34,9 to 47,16
  EXPECT_EQ(RunTxw(Options(Dialog::kNotice, {"Hi"})), 0);
  EXPECT_EQ(RowText(14, 35, 46), " │  Exit  │ ");
  TxwOptions options = Options(Dialog::kNotice, {"Hi"});
  options.mouse = false;
  // An extended key without a character also counts as a key for the hint.
  host_.ExtendedKey(pc::scan::kDown);
  EXPECT_EQ(RunTxw(options), 0);
  EXPECT_EQ(RowText(14, 34, 47), "  Hit any key ");
}

}  // namespace
}  // namespace txwcmd
