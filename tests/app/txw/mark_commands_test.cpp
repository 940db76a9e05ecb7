/*
 * Parses the items of check lists, radio lists and tagged picks into requests, then runs those
 * requests as dialogs. The parse tests draw nothing: items come from the argument list, with -1 as
 * the descriptor, or from a descriptor in the place of standard input. The run tests queue keys
 * and clicks on the headless host before they call the command, which takes them as its input and
 * gives back an exit status and the chosen tags. One parsed request serves several runs, so a run
 * must leave it unchanged.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/txw/commands/mark_items.h"
#include "app/txw/commands/pick.h"
#include "platform/keyboard/keyboard.h"
#include "tests/lib/txwinlib/dialog_fixture.h"
#include "tests/support/input_source.h"

namespace txwcmd {
namespace {

using Args = std::vector<std::string>;

// Turns a thrown UsageError into its message, and a normal return into "no error", so that input
// accepted by mistake shows as a plain mismatch of strings. An exception of another type passes
// through and fails the test.
std::string UsageErrorOf(const std::function<void()>& parse) {
  try {
    parse();
  } catch (const UsageError& error) {
    return error.message;
  }
  return "no error";
}

TEST(ParseMarkItemsTest, TriplesOrLinesInTwoColumns) {
  // The tag column is as wide as the longest tag on the screen, here 4, and two blanks follow it;
  // the tag "a" is therefore followed by 3 + 2 = 5 blanks. Tags stay in UTF-8 for printing, while
  // the screen text holds the accented letter as the single code page 437 byte 0x82.
  MarkRequest r =
      ParseMarkItems("check", {"a", "Apples", "on", "caf\xc3\xa9", "Coffee", "OFF"}, -1);
  EXPECT_EQ(r.tags, (Args{"a", "caf\xc3\xa9"}));
  EXPECT_EQ(r.screen, (Args{"a     Apples", "caf\x82  Coffee"}));
  // A mark is -1 for on and 0 for off; the state word may be in capitals.
  EXPECT_EQ(r.marks, (std::vector<int16_t>{-1, 0}));
  // The items alone need 4 + 2 + 6 = 12 columns.
  EXPECT_EQ(r.place.width, 15) << "wide enough for the buttons";
  EXPECT_EQ(r.place, (ListPlace{10, 11, 30, 15})) << "centred: a box of 8 rows, 23 columns";

  // The first line ends in CR LF: the CR must go before the last field is compared with "on".
  const txwtest::FileWith lines("1\tOne\ton\r\n2\t\toff\n");
  r = ParseMarkItems("radio", {"--rows", "1"}, lines.fd());
  EXPECT_EQ(r.tags, (Args{"1", "2"}));
  EXPECT_EQ(r.screen, (Args{"1  One", "2  "})) << "an empty text is allowed";
  EXPECT_EQ(r.marks, (std::vector<int16_t>{-1, 0}));
  EXPECT_EQ(r.place.bottom - r.place.top + 1, 1);

  // The title has 29 characters but the list needs just 26 columns, because the box around it is
  // wider than the list itself.
  r = ParseMarkItems("check", {"--title", "A title longer than the items", "a", "b", "on"}, -1);
  EXPECT_EQ(r.place.width, 26) << "widened for its title";
}

TEST(ParseMarkItemsTest, BadInputIsOneLineError) {
  struct Case {
    Args args;
    std::string stdinText;
    const char* error;
  };
  // A blank line is an error, not skipped. Once a line has its two tabs, an empty tag or state
  // gets the same message as in the arguments, without a line number. A --width that was given is
  // not widened for the title but refused. At column 70 a list of 15 columns would end at column
  // 84, past the screen's 80.
  const Case cases[] = {
      {{}, "", "check: no items to choose from"},
      {{"a", "b"}, "", "check: items are TAG TEXT on|off triples, got 2 arguments"},
      {{"", "b", "on"}, "", "check: an item has an empty tag"},
      {{"a", "b", "yes"}, "", "check: expected on or off, got \"yes\""},
      {{}, "a\tb\ton\n\tb\toff\n", "check: an item has an empty tag"},
      {{}, "a\tb on\n", "check: line 1: expected TAG<TAB>TEXT<TAB>on|off, got \"a\tb on\""},
      {{}, "a\tb\ton\n\n", "check: line 2: expected TAG<TAB>TEXT<TAB>on|off, got \"\""},
      {{}, "a\tb\t\n", "check: expected on or off, got \"\""},
      {{"--width", "10", "a", "b", "on"},
       "",
       "--width: at least 15 columns, to hold the buttons, got 10"},
      {{"--width", "15", "--title", "A title longer than the items", "a", "b", "on"},
       "",
       "--title: \"A title longer than the items\" needs a --width of at least 26"},
      {{"--at", "70,2", "a", "b", "on"},
       "",
       "the list of 1 rows of 15 columns does not fit on the screen at 70,2"},
      {{"--box", "1,1,30,10", "a", "b", "on"},
       "",
       "--box: give --at, --rows and --width for a list"},
  };
  for (const Case& c : cases) {
    const txwtest::FileWith in(c.stdinText);
    EXPECT_EQ(UsageErrorOf([&] { ParseMarkItems("check", c.args, in.fd()); }), c.error);
  }
  // The pipe carries 32769 items, two more than the limit, which is the largest int16_t.
  std::string many;
  for (int i = 0; i < 32768; ++i) many += "x\ty\toff\n";
  const txwtest::PipeWith endless(many + "x\ty\toff\n");
  EXPECT_EQ(UsageErrorOf([&] { ParseMarkItems("check", {}, endless.fd()); }),
            "check: more than 32767 items");
  // The line has 2 + 70000 + 4 bytes before its newline. Its length is reported before its fields
  // matter, so the message names standard input and not the command.
  const txwtest::FileWith longLine("x\t" + std::string(70000, 'y') + "\toff\n");
  EXPECT_EQ(UsageErrorOf([&] { ParseMarkItems("check", {}, longLine.fd()); }),
            "line 1 of standard input is longer than 65536 bytes");
}

TEST(ParsePickTest, TagsComeInPairsOrTabbedLines) {
  // The items are string views, read here after the argument list of the call is gone, so they
  // must refer to text that outlives it.
  PickRequest r = ParsePick({"--tags", "1", "Read", "net", "Network"}, -1);
  EXPECT_EQ(r.tags, (Args{"1", "net"}));
  EXPECT_EQ(r.items, (std::vector<std::string_view>{"Read", "Network"}));
  EXPECT_EQ(r.tagWidth, 3);
  // 3 + 2 + 7 columns.
  EXPECT_EQ(r.place.width, 12) << "tag, two blanks, item";

  const txwtest::FileWith lines("x\tone\ty\n");
  // The first tab alone divides a line, so later ones belong to the item.
  r = ParsePick({"--tags"}, lines.fd());
  EXPECT_EQ(r.tags, (Args{"x"}));
  EXPECT_EQ(r.items, (std::vector<std::string_view>{"one\ty"}))
      << "the item is the rest of the line";

  const struct {
    Args args;
    std::string stdinText;
    const char* error;
  } cases[] = {
      {{"--tags", "a"}, "", "--tags: items are TAG ITEM pairs, got 1 arguments"},
      {{"--tags", "", "b"}, "", "--tags: an item has an empty tag"},
      {{"--tags"}, "a b\n", "--tags: line 1: expected TAG<TAB>ITEM, got \"a b\""},
      {{"--tags"}, "", "no items to pick from"},
  };
  for (const auto& c : cases) {
    const txwtest::FileWith in(c.stdinText);
    EXPECT_EQ(UsageErrorOf([&] { ParsePick(c.args, in.fd()); }), c.error);
  }
}

class MarkCommandsRunTest : public txwtest::DialogTest {};

// The tags come out one a line in list order, and nothing is printed unless the status is 0. Enter
// gives 0, Cancel and a right click 1, Esc 255.
TEST_F(MarkCommandsRunTest, CheckAndRadioPrintTheMarkedTagsAndTheirStatus) {
  struct Case {
    const char* name;
    txw::MarkRule rule;
    std::function<void(host::HeadlessHost&)> script;
    int status;
    const char* output;
  };
  // The returned script keeps the pointer, not a copy, so the text has to be a string literal or
  // something else that lives as long.
  const auto typed = [](const char* text) {
    return [text](host::HeadlessHost& h) { h.UntilWaiting().Type(text); };
  };
  // Space on all three items turns on, off, on into off, on, off and leaves "b". Two tabs lead
  // from the list to Cancel.
  const Case cases[] = {
      {"check: Enter", txw::MarkRule::kCheck, typed("\r"), 0, "a\nc\xc3\xa9\n"},
      {"check: Space on the first", txw::MarkRule::kCheck, typed(" \r"), 0, "c\xc3\xa9\n"},
      {"check: Space on all", txw::MarkRule::kCheck,
       [](host::HeadlessHost& h) {
         h.UntilWaiting()
             .Type(" ")
             .ExtendedKey(pc::scan::kDown)
             .Type(" ")
             .ExtendedKey(pc::scan::kDown);
         h.Type(" \r");
       },
       0, "b\n"},
      {"check: Cancel", txw::MarkRule::kCheck, typed("\t\t\r"), 1, ""},
      {"check: Esc", txw::MarkRule::kCheck, typed("\x1B"), 255, ""},
      {"check: a right click", txw::MarkRule::kCheck,
       [](host::HeadlessHost& h) { h.UntilWaiting().Click(24, 70, 1); }, 1, ""},
      {"radio: the first on", txw::MarkRule::kRadio, typed("\r"), 0, "a\n"},
      {"radio: Down, Space", txw::MarkRule::kRadio,
       [](host::HeadlessHost& h) { h.UntilWaiting().ExtendedKey(pc::scan::kDown).Type(" \r"); }, 0,
       "b\n"},
      {"radio: Esc", txw::MarkRule::kRadio, typed(" \x1B"), 255, ""},
  };
  // Two items are on, which a radio list cannot show: it keeps the first, so Enter prints "a"
  // alone.
  const MarkRequest request =
      ParseMarkItems("check", {"a", "A", "on", "b", "B", "off", "c\xc3\xa9", "C", "on"}, -1);
  for (const Case& c : cases) {
    std::string output;
    // The script comes first, since the run blocks until its input ends the dialog.
    c.script(host_);
    EXPECT_EQ(RunMarkItems(request, c.rule, output), c.status) << c.name;
    EXPECT_EQ(output, c.output) << c.name;
  }
}

TEST_F(MarkCommandsRunTest, PickWithTagsGivesTheTagAsGiven) {
  const PickRequest request = ParsePick({"--tags", "caf\xc3\xa9", "Coffee", "T", "Tea"}, -1);
  std::string tag;
  // The check waits until the list is drawn. It sees the accented letter in one column, then the
  // two blanks that follow the tag column.
  host_.UntilWaiting().Check([&] { EXPECT_EQ(RowText(12, 35, 42), "caf\u00e9  Co"); });
  host_.Type("T\r");
  EXPECT_EQ(RunPick(request, tag), 0);
  EXPECT_EQ(tag, "T");
  // Enter alone takes the first item again: the pick of the run before is not remembered.
  host_.UntilWaiting().Key(13);
  EXPECT_EQ(RunPick(request, tag), 0);
  EXPECT_EQ(tag, "caf\xc3\xa9");
  // Emptied first, so that the tag of the run before cannot be taken for output of the Esc run.
  tag.clear();
  host_.UntilWaiting().Key(27);
  EXPECT_EQ(RunPick(request, tag), 255);
  EXPECT_EQ(tag, "");
}

}  // namespace
}  // namespace txwcmd
