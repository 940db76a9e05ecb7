/*
 * Runs txw's command lines inside the test process, on a simulated machine, and checks that each
 * box on its screen is drawn whole. Rows() lists the command lines with the result each must give,
 * and the single test takes them in turn through ParseCommandLine(). A refused line has to stop
 * there with a one-line error. For the others Script() first queues the steps that read the screen
 * and leave the dialog, then the command runs and plays them, and CheckBoxes() looks for faults in
 * the copied screen. The machine is shared by all the rows, so its console is cleared before each
 * run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/txw/command_line.h"
#include "app/txw/commands/gauge.h"
#include "platform/video/code_page_437.h"
#include "tests/support/box_check.h"
#include "tests/support/input_source.h"
#include "tests/support/machine_test.h"
#include "tests/support/temp_tree.h"

namespace txwcmd {
namespace {

using Args = std::vector<std::string>;

// What a command line must give: boxes that are all whole, a screen without boxes (a date
// field placed alone), or a refusal before anything is drawn.
enum class Expect { kWhole, kNoBox, kRefused };

// A row that names no result expects whole boxes, so a new line in the table is checked for them
// by default.
struct Row {
  Args args;
  Expect expect = Expect::kWhole;
};

// Longer than the 80 columns of the screen, so it has to be cut, wrapped or scrolled wherever it
// is used.
const std::string kLongItem(100, 'L');

// One LINE argument of that many lines.
std::string Lines(int count) {
  std::string text = "line 1";
  for (int i = 2; i <= count; ++i) text += "\nline " + std::to_string(i);
  return text;
}

// Every subcommand that draws, with option sets near the limits of what it takes. A new
// subcommand adds its rows here, and its keys to Script() when Esc alone does not show it.
std::vector<Row> Rows(const std::string& textFile, const std::string& longLines) {
  const Args thirty = [] {
    Args items{"pick"};
    for (int i = 1; i <= 30; ++i) items.push_back("item " + std::to_string(i));
    return items;
  }();
  // Thirty items are more than the 25 rows of the screen. The options go in at index 1, after the
  // subcommand and before the items.
  Args oneRow = thirty;
  oneRow.insert(oneRow.begin() + 1, {"--rows", "1"});
  const Args thirtyMarks = [] {
    Args items{"check"};
    // Each item of check and radio takes three arguments: tag, text and state.
    for (int i = 1; i <= 30; ++i) items.insert(items.end(), {std::to_string(i), "item", "off"});
    return items;
  }();
  Args oneMarkRow = thirtyMarks;
  oneMarkRow[0] = "radio";
  oneMarkRow.insert(oneMarkRow.begin() + 1, {"--rows", "1"});
  // Many rows come in pairs on either side of a limit. A date takes 10 columns, so --at 71,25 ends
  // on column 80 and is drawn, while 72 would end on 81 and is refused. Likewise an input takes 16
  // lines of text but not 17, and a list of width 15 fits at column 58 but not at 59. When a limit
  // changes, both rows of its pair have to move.
  return {
      {{"yesno", "Delete the file?"}},
      {{"yesno", "--title", "A title much longer than the line", "x"}},
      {{"yesno", "--box", "10,5,40,12", "--title", "Twenty-six characters long", "x"}},
      {{"yesno", "--box", "10,5,40,12", "--title", "Twenty-seven characters long", "x"},
       Expect::kRefused},
      {{"yesno", "--box", "50,18,80,25", "--shadow", "17", "x"}},
      {{"notice", "--frame", "5", "--shadow", "0", "Done."}},
      {{"notice", "--no-mouse", "--frame", "9", "--title", "Note", "x"}},
      {{"input", "--title", "Your name", "Name:"}},
      {{"input", "--box", "50,16,80,25", "--shadow", "17", "--initial", kLongItem, "x"}},
      {{"input", "--password", "--no-mouse", "--frame", "1", "Password:"}},
      {{"input", "--box", "50,18,80,25", "x"}, Expect::kRefused},
      {{"info", "Working..."}},
      {{"gauge", "--title", "Copying", "Copying the files"}},
      {{"gauge", "--box", "1,18,40,25", "--shadow", "0", "x"}},
      {{"info", "--box", "1,1,30,5", "--title", "Status", "--frame", "6", "x"}},
      {{"input", "--max", "3", "--no-mouse", "--frame", "1", "x"}},
      {{"input", Lines(16)}},
      {{"input", Lines(17)}, Expect::kRefused},
      {{"gauge", Lines(18)}},
      {{"input", "--initial", std::string(74, 'i'), kLongItem}},
      {{"input", "--box", "10,5,33,13", "--shadow", "17", "x"}},
      {{"input", "--box", "10,5,32,13", "x"}, Expect::kRefused},
      {{"input", "--box", "10,5,33,12", "x"}, Expect::kRefused},
      {{"gauge", "--percent", "100", "--justify", "2", kLongItem}},
      {{"gauge", "--box", "10,5,16,10", "--frame", "4", "x"}},
      {{"gauge", "--box", "10,5,16,9", "x"}, Expect::kRefused},
      {{"info", "--box", "70,22,80,25", "--justify", "1", "short"}},
      {{"info", "--box", "10,5,20,8", "too long"}, Expect::kRefused},
      {{"pick", "general", "sysop"}},
      {{"pick", "--width", "20", "general", "sysop"}},
      {{"pick", "--no-mouse", "--width", "20", "general", "sysop"}},
      {{"pick", "--width", "3", "general", "sysop"}},
      {{"pick", "--title", "Choose an area", "general", "sysop"}},
      {{"pick", "--title", std::string(76, 'T'), "general"}, Expect::kRefused},
      {{"pick", "--width", "5", "--title", "Choose an area", "general"}, Expect::kRefused},
      {{"pick", "--at", "1,1", "--frame", "1", kLongItem, "short"}},
      {{"pick", "--at", "70,20", "--shadow", "0", "a", "b", "c"}},
      {{"pick", "--at", "77,1", "a"}, Expect::kRefused},
      {{"pick", "--width", "76", "--shadow", "16", "a", "b"}},
      {{"pick", "--width", "77", "a", "b"}, Expect::kRefused},
      {{"pick", "--at", "1,23", "a", "b", "c"}},
      {{"pick", "--at", "1,24", "a"}, Expect::kRefused},
      {{"pick", "--tags", "1", "general", "2", "sysop"}},
      {{"pick", "--tags", "--width", "30", "--title", "Areas", "1", "general", "2", "sysop"}},
      {{"check", "a", "Apples", "on", "b", "Bananas", "off"}},
      {{"check", "--title", "A title wider than the items", "a", "Apples", "on"}},
      {{"check", "--at", "1,1", "--shadow", "17", "a", kLongItem, "off"}},
      {{"radio", "--frame", "1", "x", "One", "off", "y", "Two", "on"}},
      {{"radio", "--width", "15", "--at", "58,10", "x", "One", "off"}},
      {{"radio", "--width", "15", "--at", "59,10", "x", "One", "off"}, Expect::kRefused},
      {{"pick", "--tags", "--width", "4", "long tag", "Read mail"}},
      {{"pick", "--tags", "--at", "60,20", "t", kLongItem}},
      {{"check", "--no-mouse", "--frame", "1", "--shadow", "0", "a", "b", "on"}},
      {{"check", "--width", "72", "a", "b", "on"}},
      {{"check", "--width", "14", "a", "b", "on"}, Expect::kRefused},
      {{"check", "--at", "10,20", "a", "b", "on"}, Expect::kRefused},
      {{"check", "--width", "15", "--title", "A title longer than the items", "a", "b", "on"},
       Expect::kRefused},
      {thirtyMarks},
      {oneMarkRow},
      {thirty},
      {oneRow},
      {{"view", textFile}},
      {{"view", "--width", "40", textFile}},
      {{"view", "--title", "A long title for a short file", textFile}},
      {{"view", "--at", "60,15", "--shadow", "16", "--frame", "7", textFile}},
      {{"view", longLines}},
      {{"view", "--rows", "23", "--width", "76", longLines}},
      {{"menu", "Copy", "Move", "Delete"}},
      {{"menu", "~Copy", "C~ut", "~Paste"}},
      {{"menu", "--align", "R", "Open", "Save as", "Quit"}},
      {{"menu", "--align", "C", "--at", "70,21", "--shadow", "0", "a", "b"}},
      {{"menu", "--frame", "4", "--shadow", "17", "One", "-", "Two"}},
      {{"menu", "--at", "71,1", "Long item"}, Expect::kRefused},
      {{"menubar", "--menu", "File=Open,Save,Quit"}},
      {{"menubar", "--menu", "~File=~Open,~Save", "--menu", "~Help=~About"}},
      {{"menubar", "--bar", "60,80", "--frame", "1", "--menu", "Far=Exactly 15 long"}},
      {{"menubar", "--align", "R", "--shadow", "0", "--menu", "F=Open,Save as"}},
      {{"menubar", "--row", "24", "--menu", "F=a"}, Expect::kRefused},
      {{"file", "C:\\DATA\\*.TXT"}},
      {{"file", "--attr", "30", "C:\\DATA"}},
      {{"date"}},
      {{"date", "--at", "71,25"}, Expect::kNoBox},
      {{"date", "--at", "72,25"}, Expect::kRefused},
      {{"help"}},
      {{"blank"}, Expect::kNoBox},
  };
}

class WholeBoxesTest : public txwtest::MachineTest {
 protected:
  // Two .TXT files are needed, because with one match the file finder answers at once and shows no
  // list. The help file gives "help" a topic to list.
  pc::MachineConfig MakeConfig() override {
    tree_.File("C/DATA/A.TXT", "a");
    tree_.File("C/DATA/B.TXT", "b");
    tree_.File("C/DATA/NOTES.DOC", "c");
    tree_.File("C/KEYS.HLP", ".topic Moving\nHome and End.\n");
    return tree_.DriveConfig("C", "C");
  }

  // Shows the command's box, reads the screen into `shown`, then leaves with Esc. A box that
  // does not wait (info, gauge) is read once the command has run.
  void Script(const std::string& command, txwtest::ScreenRows& shown) {
    // `shown` stays empty here, and the test fills it after the run.
    if (command == "info" || command == "gauge") return;
    // Enter opens the first menu. The bar alone has no box to check. The steps queued below then
    // apply to the open menu.
    if (command == "menubar") host_.UntilWaiting().Key(13);
    if (command == "blank") {
      // Waits a fixed time where the other commands use UntilWaiting().
      host_.Wait(std::chrono::milliseconds(20)).Check([&] { shown = TextRows(); }).Key(27);
      return;
    }
    // These steps are queued now and played while the command runs, so `shown` is taken by
    // reference and must outlive the run. The screen is copied before Esc, which takes the box
    // away.
    host_.UntilWaiting().Check([&] { shown = TextRows(); }).Key(27);
  }

  txwtest::TempTree tree_;
};

std::string Joined(const Args& args) {
  std::string text;
  // Cuts each argument to 30 characters, so that the 100-character items and the texts of many
  // lines do not swamp the failure trace.
  for (const std::string& arg : args) text += (text.empty() ? "" : " ") + arg.substr(0, 30);
  return text;
}

TEST_F(WholeBoxesTest, EveryCommandDrawsWholeBoxesOrRefusesUpFront) {
  const std::string textFile = tree_.File("text", "one\ntwo\nthree\n").string();
  // Both lines are wider than the screen, and they differ in length.
  const std::string longLines =
      tree_.File("long", std::string(200, 'x') + "\n" + std::string(90, 'y') + "\n").string();
  for (const Row& row : Rows(textFile, longLines)) {
    SCOPED_TRACE(Joined(row.args));
    const CommandLine line = ParseCommandLine(row.args);
    // The refusal must come from parsing alone. Nothing is run for these rows, so nothing can have
    // been drawn.
    if (row.expect == Expect::kRefused) {
      EXPECT_EQ(line.outcome, CommandLine::Outcome::kError);
      EXPECT_FALSE(line.error.empty());
      EXPECT_EQ(line.error.find('\n'), std::string::npos) << "one line: " << line.error;
      continue;
    }
    // Ends the whole test, not just this row, since there is no program to run after a failed
    // parse.
    ASSERT_EQ(line.outcome, CommandLine::Outcome::kRun) << line.error;
    // Otherwise a box left by the row before, as info and gauge leave theirs, would be checked as
    // part of this one.
    Machine().console().Clear();
    txwtest::ScreenRows shown;
    Script(row.args[0], shown);
    // Run directly, with a source made here, so that the gauge does not read the standard input of
    // the test process. ParseGauge() takes the arguments without the subcommand, hence begin() +
    // 1.
    if (row.args[0] == "gauge") {
      // Its percentages come from standard input: one, then the end.
      const txwtest::FileWith lines("50\n");
      LineSource percentages(lines.fd());
      std::vector<std::string> problems;
      RunGauge(ParseGauge(Args(row.args.begin() + 1, row.args.end())), percentages, problems);
    } else {
      line.program.run();
    }
    // These two leave their box on the screen when they return, so it can still be read now.
    if (row.args[0] == "info" || row.args[0] == "gauge") shown = TextRows();
    // An empty copy has no faulty boxes, so without this check a script that was not played could
    // pass for a row that expects no box.
    ASSERT_FALSE(shown.empty()) << "the screen was read";
    const txwtest::BoxReport report = txwtest::CheckBoxes(shown);
    std::string screen;
    // The screen rows are in code page 437. They are converted for the failure messages, while the
    // checks work on the original bytes.
    for (const std::string& text : shown) screen += pc::Cp437ToUtf8(text) + "\n";
    // ADD_FAILURE() does not stop the test, so all the faults of a row are reported, each with the
    // screen.
    for (const std::string& fault : report.faults) ADD_FAILURE() << fault << "\n" << screen;
    if (row.expect == Expect::kNoBox) {
      EXPECT_TRUE(report.boxes.empty()) << screen;
    } else {
      EXPECT_FALSE(report.boxes.empty()) << screen;
    }
    // A title given is shown, not dropped for want of room.
    for (std::size_t i = 0; i + 1 < row.args.size(); ++i) {
      if (row.args[i] != "--title") continue;
      bool found = false;
      for (const std::string& text : shown)
        found = found || text.find(row.args[i + 1]) != std::string::npos;
      EXPECT_TRUE(found) << "the title " << row.args[i + 1] << "\n" << screen;
    }
  }
}

}  // namespace
}  // namespace txwcmd
