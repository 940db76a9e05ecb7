#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/txw/commands/list_window.h"
#include "app/txw/commands/pick.h"
#include "app/txw/commands/play.h"
#include "app/txw/commands/view.h"
#include "tests/lib/txwinlib/dialog_fixture.h"

namespace txwcmd {
namespace {

std::string UsageErrorOf(const std::function<void()>& parse) {
  try {
    parse();
  } catch (const UsageError& error) {
    return error.message;
  }
  return "no error";
}

TEST(PlaceListTest, CentredOrAtTheCornerAndNeverMoreRowsThanItems) {
  struct Case {
    const char* name;
    std::optional<int16_t> rows, width;
    std::optional<Cell> at;
    std::size_t count, longest;
    ListPlace place;
    std::string title = "";
  };
  const Case cases[] = {
      // 18 rows of 20 columns: a box of 20 rows and 24 columns, centred.
      {"many items", {}, {}, {}, 100, 20, {4, 21, 30, 20}},
      {"three items", {}, {}, {}, 3, 5, {12, 14, 37, 5}},
      {"rows asked for", 5, {}, {}, 100, 20, {11, 15, 30, 20}},
      {"more rows than items", 10, {}, {}, 4, 20, {11, 14, 30, 20}},
      {"width asked for", {}, 10, {}, 3, 40, {12, 14, 35, 10}},
      {"at a corner, column first", {}, {}, Cell{2, 3}, 3, 5, {4, 6, 3, 5}},
      {"a long item is cut to the screen", {}, {}, {}, 1, 200, {13, 13, 2, 76}},
      // The frame takes a title one character shorter than the width.
      {"widened for the title", {}, {}, {}, 2, 7, {12, 13, 32, 15}, "Choose an area"},
      {"wide enough for the title", {}, {}, {}, 2, 15, {12, 13, 32, 15}, "Choose an area"},
      {"a title and the width asked for", {}, 20, {}, 2, 7, {12, 13, 30, 20}, "Choose an area"},
  };
  for (const Case& c : cases) {
    ListOptions options;
    options.rows = c.rows;
    options.width = c.width;
    options.at = c.at;
    options.title = c.title;
    const ListPlace place = PlaceList(options, c.count, c.longest, 18);
    EXPECT_EQ(place, c.place) << c.name << ": rows " << place.top << "-" << place.bottom
                              << ", column " << place.left << ", width " << place.width;
  }
  ListOptions tooWide;
  tooWide.at = Cell{10, 20};
  tooWide.width = 70;
  EXPECT_EQ(UsageErrorOf([&] { PlaceList(tooWide, 3, 5, 18); }),
            "the list of 3 rows of 70 columns does not fit on the screen at 10,20");
  ListOptions titled;
  titled.title = "Choose an area";
  titled.width = 14;
  EXPECT_EQ(UsageErrorOf([&] { PlaceList(titled, 3, 5, 18); }),
            "--title: 14 characters need a list of 15 columns or more, and 14 fit");
  titled.width.reset();
  titled.title = std::string(76, 'x');
  EXPECT_EQ(UsageErrorOf([&] { PlaceList(titled, 3, 5, 18); }),
            "--title: 76 characters need a list of 77 columns or more, and 76 fit");
}

TEST(ParsePickTest, ItemsFromTheArgumentsOrStandardInput) {
  std::istringstream none;
  PickRequest r = ParsePick({"--rows", "2", "--highlight", "14,4", "one", "", "two\xc3\xa9"}, none);
  EXPECT_EQ(r.items, (std::vector<std::string>{"one", "two\xc3\xa9"})) << "empty items left out";
  EXPECT_EQ(r.screen, (std::vector<std::string>{"one ", "two\x82"})) << "as wide as the longest";
  EXPECT_EQ(r.options.hiFore, 14);
  EXPECT_EQ(r.options.hiBack, 4);
  EXPECT_EQ(r.place.bottom - r.place.top + 1, 2);

  std::istringstream lines("alpha\r\n\tbeta\n\ngamma");
  r = ParsePick({"--width", "6"}, lines);
  EXPECT_EQ(r.items, (std::vector<std::string>{"alpha", "\tbeta", "gamma"}));
  EXPECT_EQ(r.screen, (std::vector<std::string>{"alpha ", "      ", "gamma "}))
      << "tabs expanded, cut or padded to the width";
}

TEST(ParsePickTest, BadCommandLinesAreOneLineErrors) {
  struct Case {
    std::vector<std::string> args;
    std::string stdinText;
    const char* error;
  };
  const Case cases[] = {
      {{}, "", "no items to pick from"},
      {{"--rows", "0", "a"}, "", "--rows: expected a whole number from 1 to 23, got \"0\""},
      {{"--highlight", "3", "a"},
       "",
       "--highlight: expected FORE,BACK with FORE from 0 to 31 and BACK from 0 to 7, got \"3\""},
      {{"--box", "1,1,20,10", "a"}, "", "--box: give --at, --rows and --width for a list"},
      {{"--frob", "a"}, "", "unknown option \"--frob\""},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.stdinText);
    EXPECT_EQ(UsageErrorOf([&] { ParsePick(c.args, in); }), c.error);
  }
  std::string many;
  for (int i = 0; i < 32768; ++i) many += "x\n";
  std::istringstream in(many);
  EXPECT_EQ(UsageErrorOf([&] { ParsePick({}, in); }), "32768 items are too many (at most 32767)");
}

TEST(ParseViewTest, TheLinesOfStandardInputCutToTheWidth) {
  std::istringstream in("a\tb\nlonger line\n");
  const ViewRequest r = ParseView({"--width", "6", "-"}, in);
  EXPECT_EQ(r.lines, (std::vector<std::string>{"a     ", "longer"}));
  std::istringstream empty;
  EXPECT_EQ(ParseView({}, empty).lines, (std::vector<std::string>{""}));
  EXPECT_EQ(UsageErrorOf([&] { ParseView({"/nonexistent/file"}, empty); }),
            "cannot read \"/nonexistent/file\": No such file or directory");
  EXPECT_EQ(UsageErrorOf([&] {
              ParseView({"a", "b"}, empty);
            }),
            "expected one FILE, or none for standard input");
}

TEST(ParseViewTest, MoreLinesThanTheListCountsEndWithHowManyWereLeftOut) {
  std::string text;
  for (int i = 1; i <= 40000; ++i) text += std::to_string(i) + "\n";
  std::istringstream in(text);
  const ViewRequest r = ParseView({}, in);
  ASSERT_EQ(r.lines.size(), kMaxViewLines);
  EXPECT_EQ(r.lines[kMaxViewLines - 2], "32766");
  EXPECT_EQ(r.lines.back(), "(7234 more lines not shown)");
}

TEST(ParsePlayTest, AMalformedStringNamesItsPosition) {
  EXPECT_EQ(ParsePlay({"O6", "C"}), (std::vector<std::string>{"O6", "C"}));
  EXPECT_EQ(UsageErrorOf([] { ParsePlay({"C D Q"}); }),
            "\"C D Q\", position 5: unknown command 'Q'");
  EXPECT_EQ(UsageErrorOf([] {
              ParsePlay({"O6", "B+"});
            }),
            "\"B+\", position 1: the note is outside octaves 0 to 6")
      << "checked with the octave the string before left";
  EXPECT_EQ(UsageErrorOf([] { ParsePlay({}); }), "expected at least one STRING of music");
}

class ListCommandsRunTest : public txwtest::DialogTest {};

TEST_F(ListCommandsRunTest, PickGivesTheItemAsGivenOrGivesUp) {
  std::istringstream none;
  const PickRequest request = ParsePick({"caf\xc3\xa9", "tea"}, none);
  std::string item;
  host_.ExtendedKey(80).Key(13);
  EXPECT_EQ(RunPick(request, item), 0);
  EXPECT_EQ(item, "tea");
  host_.UntilWaiting().Key(13);
  EXPECT_EQ(RunPick(request, item), 0);
  EXPECT_EQ(item, "caf\xc3\xa9") << "UTF-8 as given, not the screen's code page";
  item.clear();
  host_.UntilWaiting().Key(27);
  EXPECT_EQ(RunPick(request, item), 255) << "Esc";
  EXPECT_EQ(item, "");
  host_.UntilWaiting().Key('T').UntilWaiting().Click(20, 5, 1);
  EXPECT_EQ(RunPick(request, item), 1) << "a right click, after a key";
  EXPECT_EQ(item, "");
}

TEST_F(ListCommandsRunTest, ViewClosesWithEscOrARightClick) {
  std::istringstream text("one\ntwo\n");
  const ViewRequest request = ParseView({}, text);
  host_.UntilWaiting().Key(27);
  EXPECT_EQ(RunView(request), 255) << "Esc";
  host_.UntilWaiting().ExtendedKey(80).UntilWaiting().Click(20, 5, 1);
  EXPECT_EQ(RunView(request), 0) << "a right click, after a key";
}

TEST_F(ListCommandsRunTest, PlaySoundsEveryStringAndWaitsForTheBackground) {
  EXPECT_EQ(RunPlay({"MB L4 C", "D"}), 0);
  EXPECT_EQ(host_.Notes().size(), 2u);
  EXPECT_EQ(host_.Elapsed(), std::chrono::milliseconds(1000));
}

}  // namespace
}  // namespace txwcmd
