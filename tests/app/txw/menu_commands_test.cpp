/*
 * Drives the menu bar and the single menu from their command lines, checking the exit status, the
 * printed choice and what is left on the screen. Input is queued on the headless host first; the
 * fixture then parses the arguments, runs the resulting program and reads its output. A choice
 * gives status 0, Esc 255, and a right click or leaving a single menu sideways 1, the last three
 * without output. Mistakes in the arguments are found while parsing, so their test needs no host.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/txw/command_line.h"
#include "platform/keyboard/keyboard.h"
#include "tests/lib/txwinlib/dialog_fixture.h"

namespace txwcmd {
namespace {

using Args = std::vector<std::string>;

// File at column 2 with its box over columns 1 to 9 and its items on rows 3 to 6; Run, a
// command, at column 8; Help at column 13.
const Args kBar{
    "menubar",           "--menu", "~File=~Open,Save ~as,-,~Quit", "--menu", "~Run=", "--menu",
    "~Help=~Keys,~About"};

// Takes the first list by value, so the shared kBar stays as it is.
Args With(Args args, const Args& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

class MenuCommandTest : public txwtest::DialogTest {
 protected:
  // Runs the command line on the headless host: its exit status and what it prints.
  std::pair<int, std::string> Run(const Args& args) {
    const CommandLine line = ParseCommandLine(args);
    EXPECT_EQ(line.outcome, CommandLine::Outcome::kRun) << line.error;
    // The expectation above does not stop the function, and a line with an error has no program to
    // run. The status -1 matches none of the expected ones.
    if (line.outcome != CommandLine::Outcome::kRun) return {-1, ""};
    // The program writes its text while it runs, so the output is read after this call, and the
    // parsed line must live until then.
    const int status = line.program.run();
    return {status, *line.program.output};
  }
};

// A choice prints as menu number, item number and text, parted by tabs. Numbers count from 1, and
// item 0 stands for a title without items. The hot letter marker is dropped from the text: "Save
// ~as" prints as "Save as".
TEST_F(MenuCommandTest, MenuBarPrintsTheMenuTheItemAndTheTextAsGiven) {
  using namespace pc::scan;
  struct Case {
    const char* what;
    std::function<void(host::HeadlessHost&)> input;
    int status;
    std::string printed;
  };
  // A hot letter chooses at once, without Enter. Clicks give the row before the column: Help's box
  // starts on row 2, below the bar, so its second item is on row 4. Moving right from an open menu
  // onto Run opens nothing, as Run has no items, and the second Enter chooses it.
  const Case cases[] = {
      {"enter, enter", [](auto& h) { h.Key(13).Key(13); }, 0, "1\t1\tOpen\n"},
      {"a hot letter in the middle of an item", [](auto& h) { h.Key('f').Key('a'); }, 0,
       "1\t2\tSave as\n"},
      {"a command title", [](auto& h) { h.Key('r'); }, 0, "2\t0\tRun\n"},
      {"right from File onto the command, enter",
       [](auto& h) { h.Key(13).UntilWaiting().ExtendedKey(kRight).UntilWaiting().Key(13); }, 0,
       "2\t0\tRun\n"},
      {"a click on Help, then its second item",
       [](auto& h) { h.UntilWaiting().Click(1, 14).UntilWaiting().Click(4, 15); }, 0,
       "3\t2\tAbout\n"},
      {"esc on the bar", [](auto& h) { h.Key(27); }, 255, ""},
      {"esc in a menu", [](auto& h) { h.Key(13).UntilWaiting().Key(27); }, 255, ""},
      {"a right click", [](auto& h) { h.UntilWaiting().Click(20, 40, 1); }, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Queued before the run, which returns only when this input has chosen or cancelled.
    c.input(host_);
    EXPECT_EQ(Run(kBar), std::make_pair(c.status, c.printed));
  }
}

TEST_F(MenuCommandTest, MenuBarTakesItsPlaceAndLookFromTheOptions) {
  // Enter opens the first menu and Esc ends the run; the bar can still be read from the screen
  // afterwards.
  host_.Key(13).Key(27);
  Run(With(kBar, {"--row", "3", "--bar", "5,40", "--marker", "&", "--colors", "14,1"}));
  // With "&" as the marker a "~" is an ordinary character, shown and taking a column of its own.
  EXPECT_EQ(RowText(3, 5, 20), " ~File ~Run ~Hel") << "no hot letters without the marker";
  EXPECT_EQ(Attr(3, 5), tk::MakeAttr(14, 1));
  EXPECT_EQ(Attr(3, 40), tk::MakeAttr(14, 1));
  EXPECT_EQ(Attr(3, 41), tk::MakeAttr(7, 0)) << "the bar ends at its right column";
}

// The single menu prints just the item number and text. Left and Right would lead to a
// neighbouring menu on a bar; here they end the run with status 1, like a right click.
TEST_F(MenuCommandTest, MenuShowsOneMenuInABoxAndPrintsTheChoice) {
  struct Case {
    std::function<void(host::HeadlessHost&)> input;
    int status;
    std::string printed;
  };
  // The box for items of up to 6 characters, 9 columns by 5 rows, centred: columns 36 to 44,
  // rows 11 to 15; items on rows 12 to 14.
  const Case cases[] = {
      {[](auto& h) { h.Key(13); }, 0, "1\tCopy\n"},
      {[](auto& h) { h.Key('p'); }, 0, "3\tPaste\n"},
      {[](auto& h) { h.UntilWaiting().Click(13, 40); }, 0, "2\tCut\n"},
      {[](auto& h) { h.Key(27); }, 255, ""},
      {[](auto& h) { h.ExtendedKey(pc::scan::kLeft); }, 1, ""},
      {[](auto& h) { h.ExtendedKey(pc::scan::kRight); }, 1, ""},
      {[](auto& h) { h.UntilWaiting().Click(1, 1, 1); }, 1, ""},
  };
  for (const Case& c : cases) {
    c.input(host_);
    EXPECT_EQ(Run({"menu", "~Copy", "C~ut", "~Paste"}), std::make_pair(c.status, c.printed));
  }
  // Read after the last run, which was cancelled: the box stays on the screen. Markers are not
  // shown.
  EXPECT_EQ(Picture(11, 36, 15, 44),
            "┌───────┐\n"
            "│ Copy  │\n"
            "│ Cut   │\n"
            "│ Paste │\n"
            "└───────┘");
}

TEST_F(MenuCommandTest, MenuItemsWithoutMarkersLeaveTheRightFrameWhole) {
  // End moves to the last item, wherever the menu started.
  host_.UntilWaiting().ExtendedKey(pc::scan::kEnd).UntilWaiting().Key(13);
  EXPECT_EQ(Run({"menu", "Copy", "Move", "Delete"}), std::make_pair(0, std::string("3\tDelete\n")));
  // "Delete" has 6 characters, and the blanks and frame add 4, so the box fills the 10 columns
  // from 36 to 45.
  EXPECT_EQ(Picture(11, 36, 15, 45),
            "┌────────┐\n"
            "│ Copy   │\n"
            "│ Move   │\n"
            "│ Delete │\n"
            "└────────┘");
}

TEST_F(MenuCommandTest, MenuGoesWhereAtSays) {
  host_.Key(27);
  // --at gives the column before the row, the reverse of RowText. Two items of 3 characters need 7
  // columns and 4 rows: columns 70 to 76, rows 20 to 23.
  Run({"menu", "--at", "70,20", "--frame", "1", "One", "Two"});
  EXPECT_EQ(RowText(20, 70, 76), "╔═════╗");
  EXPECT_EQ(RowText(23, 70, 76), "╚═════╝");
}

// The parser hands a mistake back as an outcome with its message, and it checks the fit as well as
// the syntax, so a menu that cannot be drawn is refused before anything runs.
TEST(MenuCommandLineTest, MistakesGiveOneLineErrors) {
  struct Case {
    Args args;
    std::string error;
  };
  const std::string items26 = "Big=" + std::string(25, ',');  // 26 empty items
  // A box is 4 columns wider and 2 rows taller than its items. "Long item" at column 75 needs 13
  // columns and ends at 87; one item below a bar on row 24 needs rows 25 to 27.
  const Case cases[] = {
      {{"menubar"}, "expected at least one --menu TITLE=ITEM,..."},
      {{"menubar", "--menu", "File"}, "--menu: expected TITLE=ITEM,ITEM,..., got \"File\""},
      {{"menubar", "--menu", "F=a", "stray"},
       "unexpected argument \"stray\"; menus come with --menu"},
      {{"menubar", "--menu", items26}, "menu \"Big\" has 26 items, at most 25"},
      {{"menubar", "--row", "24", "--menu", "F=a"}, "menu \"F\" needs rows 25 to 27, past row 25"},
      {{"menubar", "--bar", "1,10", "--menu", "F=" + std::string(20, 'x')},
       "menu \"F\" needs a box 24 columns wide, wider than the bar's 10"},
      {{"menubar", "--bar", "10,5", "--menu", "F=a"},
       "--bar: expected LEFT,RIGHT with 1 <= LEFT <= RIGHT <= 80, got \"10,5\""},
      {{"menubar", "--row", "26", "--menu", "F=a"},
       "--row: expected a whole number from 1 to 25, got \"26\""},
      {{"menubar", "--marker", "ab", "--menu", "F=a"},
       "--marker: expected one character, got \"ab\""},
      {{"menubar", "--align", "X", "--menu", "F=a"}, "--align: expected L, C or R, got \"X\""},
      {{"menubar", "--hot", "4", "--menu", "F=a"},
       "--hot: expected FORE,BACK with FORE from 0 to 31 and BACK from 0 to 7, got \"4\""},
      {{"menubar", "--box", "1,1,9,9", "--menu", "F=a"}, "unknown option \"--box\""},
      {{"menu"}, "expected at least one ITEM"},
      {{"menu", "--at", "75,1", "Long item"},
       "the menu's box needs columns 75 to 87, past column 80"},
      {{"menu", "--at", "1,23", "a", "b"}, "the menu's box needs rows 23 to 26, past row 25"},
      {{"menu", "--at", "1,21", "a", "b", "c", "d"},
       "the menu's box needs rows 21 to 26, past row 25"},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.outcome, CommandLine::Outcome::kError) << c.args.back();
    EXPECT_EQ(line.error, c.error) << c.args.back();
  }
  // The number of items is checked before the rows: 26 items would not fit on the screen either,
  // but the message is about the count.
  Args many{"menu"};
  for (int i = 0; i < 26; ++i) many.push_back("x");
  EXPECT_EQ(ParseCommandLine(many).error, "26 items, at most 25");
  // Down to 23 items, which with the two frame rows fill all 25 rows. A menu of 24 would pass the
  // limit of 25 items and still be too tall.
  many.pop_back();
  many.pop_back();
  many.pop_back();
  EXPECT_EQ(ParseCommandLine(many).outcome, CommandLine::Outcome::kRun) << "23 items fill rows";
}

}  // namespace
}  // namespace txwcmd
