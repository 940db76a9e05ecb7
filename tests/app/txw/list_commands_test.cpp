/*
 * Checks the pick, view and play commands in two stages. First the parse functions turn arguments
 * and an input descriptor into a request or a one-line UsageError; then the run functions show or
 * play that request on a scripted machine. Descriptors come from temporary files, pipes, a
 * terminal or a device, as the kind of input changes how much can be read and counted. A view of a
 * large file may still be splitting its lines when ParseView returns, so several tests look at its
 * text while that goes on.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/txw/commands/list_window.h"
#include "app/txw/commands/pick.h"
#include "app/txw/commands/play.h"
#include "app/txw/commands/view.h"
#include "tests/lib/txwinlib/dialog_fixture.h"
#include "tests/support/input_source.h"
#include "tests/support/temp_tree.h"
#include "tests/support/unprivileged.h"

namespace txwcmd {
namespace {

using txwtest::FileWith;
using txwtest::PipeWith;

// Gives the message of a refused command line as text, so that a table can list refused and
// accepted lines side by side, the latter as "no error". Only UsageError is caught; another
// exception escapes and fails the test.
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
    // Top row, bottom row, left column and width, in that order. The item text starts one column
    // right of the left column, and the frame stands one column left of it.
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
    // The 18 is the number of rows used when none are asked for. With three items of 5 columns the
    // framed box is 5 rows by 9 columns. Its corner is at row (25 - 5) / 2 + 1 = 11 and column (80
    // - 9) / 2 + 1 = 36, which puts the first item on row 12 and the left column at 37.
    const ListPlace place = PlaceList(options, c.count, c.longest, 18);
    EXPECT_EQ(place, c.place) << c.name << ": rows " << place.top << "-" << place.bottom
                              << ", column " << place.left << ", width " << place.width;
  }
  ListOptions tooWide;
  tooWide.at = Cell{10, 20};
  // The frame and the blanks inside it add 4 columns, so from column 10 the box would reach column
  // 83. The rows alone would fit.
  tooWide.width = 70;
  EXPECT_EQ(UsageErrorOf([&] { PlaceList(tooWide, 3, 5, 18); }),
            "the list of 3 rows of 70 columns does not fit on the screen at 10,20");
  ListOptions titled;
  titled.title = "Choose an area";
  // A width that was asked for is not widened for the title: one column too few is an error, where
  // an unset width would have grown to 15.
  titled.width = 14;
  EXPECT_EQ(UsageErrorOf([&] { PlaceList(titled, 3, 5, 18); }),
            "--title: 14 characters need a list of 15 columns or more, and 14 fit");
  titled.width.reset();
  // Without a width the screen is the limit: 80 columns less 4 for the frame and its blanks leave
  // 76, one fewer than this title needs.
  titled.title = std::string(76, 'x');
  EXPECT_EQ(UsageErrorOf([&] { PlaceList(titled, 3, 5, 18); }),
            "--title: 76 characters need a list of 77 columns or more, and 76 fit");
}

// The numbers 1 to count, a line each.
std::string NumberLines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += std::to_string(i) + "\n";
  return text;
}

// Each item of a request without --tags as the list shows it.
std::vector<std::string> Shown(const PickRequest& r) {
  std::vector<std::string> shown;
  // ShownItem counts items from 1, not from 0 as the vector does.
  for (int i = 1; i <= static_cast<int>(r.items.size()); ++i) shown.push_back(ShownItem(r, i));
  return shown;
}

TEST(ParsePickTest, AnItemsFirstCharacterIsThatOfItsScreenText) {
  // The first byte of an item is often not what the screen shows: a tab becomes blanks, the two
  // bytes of \xc3\xa9 become \x82, and a control character becomes a question mark. The lone "\r"
  // shows nothing of its own, so its first character is the padding. ShownFirst has to agree with
  // ShownItem in all of these.
  const PickRequest r =
      ParsePick({"--width", "3", "apple", "\tbeta", "\xc3\xa9t\xc3\xa9", "\x01z", "\r"}, -1);
  const std::vector<std::string> shown = Shown(r);
  EXPECT_EQ(shown, (std::vector<std::string>{"app", "   ", "\x82t\x82", "?z ", "   "}));
  for (std::size_t i = 0; i < shown.size(); ++i)
    EXPECT_EQ(ShownFirst(r, static_cast<int>(i) + 1), shown[i].front()) << shown[i];
}

TEST(ParsePickTest, TheListIsAsWideAsTheLongestScreenText) {
  // Sixteen letters and a character of two bytes or a tab, at every place in and around a
  // word of eight bytes.
  for (std::size_t at = 0; at <= 16; ++at) {
    struct Case {
      const char* inserted;
      std::size_t width;
    };
    // A tab leads to the next multiple of 8, and the letters after it follow from there. At 5 the
    // stop is 8 and 11 letters remain, so the width is 19; at 8 the stop is 16 and the width is
    // 24.
    const std::size_t tabStop = (at / 8 + 1) * 8;
    for (const Case c : {Case{"\xc3\xa9", 17}, Case{"\t", tabStop + 16 - at}, Case{"", 16}}) {
      std::string item(16, 'a');
      item.insert(at, c.inserted);
      // The short item comes first and is never the widest, so the width has to come from the
      // second one.
      const PickRequest r = ParsePick({"short", item}, -1);
      EXPECT_EQ(static_cast<std::size_t>(r.place.width), c.width) << "at " << at << ": " << item;
    }
  }
}

TEST(ParsePickTest, ItemsFromTheArgumentsOrStandardInput) {
  PickRequest r = ParsePick({"--rows", "2", "--highlight", "14,4", "one", "", "two\xc3\xa9"}, -1);
  // The items stay as they were given, in UTF-8; only the text made for the screen is converted.
  EXPECT_EQ(r.items, (std::vector<std::string_view>{"one", "two\xc3\xa9"}))
      << "empty items left out";
  EXPECT_EQ(Shown(r), (std::vector<std::string>{"one ", "two\x82"})) << "as wide as the longest";
  EXPECT_EQ(r.options.hiFore, 14);
  EXPECT_EQ(r.options.hiBack, 4);
  EXPECT_EQ(r.place.bottom - r.place.top + 1, 2);

  const std::string lines = "alpha\r\n\tbeta\n\ngamma";
  // A file and a pipe must give the same items. The text has a CR LF ending, an empty line to
  // leave out and a last line without a newline.
  for (const bool fromPipe : {false, true}) {
    const FileWith file(lines);
    const PipeWith pipe(lines);
    r = ParsePick({"--width", "6"}, fromPipe ? pipe.fd() : file.fd());
    EXPECT_EQ(r.items, (std::vector<std::string_view>{"alpha", "\tbeta", "gamma"})) << fromPipe;
    EXPECT_EQ(Shown(r), (std::vector<std::string>{"alpha ", "      ", "gamma "}))
        << "tabs expanded, cut or padded to the width";
  }
  const PickRequest copy = r;
  // The items are string_views, so the copy has to keep their bytes alive by itself once the first
  // request is cleared.
  r = {};
  EXPECT_EQ(copy.items[2], "gamma") << "a copy keeps what its items are in";
}

TEST(ParsePickTest, BadCommandLinesAreOneLineErrors) {
  struct Case {
    std::vector<std::string> args;
    std::string stdinText;
    const char* error;
  };
  // Exactly the longest item allowed. One more byte is refused, but the carriage return of a CR LF
  // ending doesn't count towards the length. The line number in the message does count empty
  // lines, though they give no item.
  const std::string longest(kMaxPickItemBytes, 'x');
  const Case cases[] = {
      {{}, "", "no items to pick from"},
      {{"--rows", "0", "a"}, "", "--rows: expected a whole number from 1 to 23, got \"0\""},
      {{"--highlight", "3", "a"},
       "",
       "--highlight: expected FORE,BACK with FORE from 0 to 31 and BACK from 0 to 7, got \"3\""},
      {{"--box", "1,1,20,10", "a"}, "", "--box: give --at, --rows and --width for a list"},
      {{"--frob", "a"}, "", "unknown option \"--frob\""},
      {{}, "a\n" + longest + "x\nb\n", "line 2 of standard input is longer than 65536 bytes"},
      {{}, "a\n\n" + longest + "xyz", "line 3 of standard input is longer than 65536 bytes"},
      {{}, "a\n" + longest + "\r\n", "no error"},
  };
  for (const Case& c : cases) {
    const FileWith in(c.stdinText);
    EXPECT_EQ(UsageErrorOf([&] { ParsePick(c.args, in.fd()); }), c.error) << c.stdinText.size();
  }
}

TEST(ParsePickTest, StandardInputIsReadOnlyToOneItemPastTheLimit) {
  std::string many;
  for (int i = 0; i < 40000; ++i) many += "y\n";
  const FileWith in(many);
  EXPECT_EQ(UsageErrorOf([&] { ParsePick({}, in.fd()); }),
            "more than 32767 items are too many (at most 32767)");
  // The 32768th item ends after 65536 of the 80000 bytes, so the read position shows whether the
  // rest was left alone. An endless input would otherwise never be refused.
  EXPECT_LT(lseek(in.fd(), 0, SEEK_CUR), static_cast<off_t>(many.size()))
      << "reading stopped at the item past the limit";
  // The limit itself is accepted: 32767 lines give 32767 items.
  const FileWith most(NumberLines(static_cast<int>(kMaxPickItems)));
  EXPECT_EQ(ParsePick({}, most.fd()).items.back(), "32767");
  std::vector<std::string> args(kMaxPickItems + 1, "x");
  // The arguments are all there to be counted, so this message gives the exact number, where the
  // one for standard input can only say "more than".
  EXPECT_EQ(UsageErrorOf([&] { ParsePick(args, -1); }), "32768 items are too many (at most 32767)");
}

// What standard input cannot be for pick and view: a terminal, or a descriptor that cannot be
// read.
TEST(ListInputTest, ATerminalOrAnUnreadableStandardInputIsRefused) {
  int master = -1, terminal = -1;
  // A pseudo-terminal gives a descriptor that really is a terminal, so the test doesn't depend on
  // how it was started.
  ASSERT_EQ(openpty(&master, &terminal, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(UsageErrorOf([&] { ParsePick({}, terminal); }),
            "no ITEM given and standard input is a terminal: give the items as arguments or as "
            "lines on standard input");
  EXPECT_EQ(UsageErrorOf([&] { ParseView({}, terminal); }),
            "no FILE given and standard input is a terminal: name a FILE or pipe the text in");
  EXPECT_EQ(UsageErrorOf([&] { ParseView({"-"}, terminal); }),
            "no FILE given and standard input is a terminal: name a FILE or pipe the text in");
  EXPECT_EQ(UsageErrorOf([&] { ParsePick({"--tags"}, terminal); }),
            "no ITEM given and standard input is a terminal: give the items as arguments or as "
            "lines on standard input");
  // With an item among the arguments standard input isn't needed, so a terminal there is no
  // mistake.
  EXPECT_EQ(UsageErrorOf([&] { ParsePick({"item"}, terminal); }), "no error");
  close(master);
  close(terminal);

  // The descriptor is open but not for reading, so read() fails with EBADF, whose text is "Bad
  // file descriptor".
  const int writeOnly = open("/dev/null", O_WRONLY | O_CLOEXEC);
  EXPECT_EQ(UsageErrorOf([&] { ParsePick({}, writeOnly); }),
            "cannot read standard input: Bad file descriptor");
  EXPECT_EQ(UsageErrorOf([&] { ParseView({}, writeOnly); }),
            "cannot read standard input: Bad file descriptor");
  close(writeOnly);
}

TEST(ParseViewTest, FilesThatCannotBeShownAreOneLineErrors) {
  const std::string folder = ::testing::TempDir();
  const FileWith empty("");
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const Case cases[] = {
      {{"/nonexistent/file"}, "cannot read \"/nonexistent/file\": No such file or directory"},
      {{folder}, "cannot read \"" + folder + "\": Is a directory"},
      {{"a", "b"}, "expected one FILE, or none for standard input"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UsageErrorOf([&] { ParseView(c.args, empty.fd()); }), c.error);

  const txwtest::TempTree tree;
  const std::string secret = tree.File("secret", "text").string();
  // Other users must be able to enter the folder, so that it is the file's own permissions that
  // stop the reading.
  std::filesystem::permissions(tree.Root(), std::filesystem::perms(0755));
  std::filesystem::permissions(secret, std::filesystem::perms::none);
  // Root may read a file whatever its mode, so the check runs without privileges. The messages are
  // compared inside the callback, which passes the result out as 0 or 1.
  EXPECT_EQ(txwtest::RunUnprivileged([&] {
              return UsageErrorOf([&] { ParseView({secret}, -1); }) ==
                             "cannot read \"" + secret + "\": Permission denied"
                         ? 0
                         : 1;
            }),
            0);
}

// Lines of the view, as it shows them cut to 30 columns.
std::vector<std::string> ViewLines(const ViewRequest& r, const std::vector<std::size_t>& which) {
  std::vector<std::string> lines;
  for (const std::size_t index : which) lines.push_back(r.text->Line(index, 30));
  return lines;
}

TEST(ParseViewTest, TheLinesOfAFileOrAPipeAsShown) {
  // A line of this length stays whole; one byte more and it is split into pieces that each count
  // as a line of the view.
  const std::string longest(kMaxViewLineBytes, 'x');
  struct Case {
    const char* name;
    std::string text;
    std::size_t count;
    std::vector<std::size_t> which;
    std::vector<std::string> lines;
  };
  // When there are too many lines, the last place goes to a count of those left out, so 40000
  // lines show 32766 and report 7234. Pieces are counted as lines too: 32767 numbers, two pieces,
  // an empty line and "last" make 32771, which leaves 5.
  const Case cases[] = {
      {"empty", "", 1, {1}, {""}},
      {"tabs, UTF-8, CR LF", "a\tb\r\ncaf\xc3\xa9\n", 2, {1, 2}, {"a       b", "caf\x82"}},
      {"no newline at the end", "one\ntwo", 2, {2}, {"two"}},
      {"a line of the longest length", longest + "\nend\n", 2, {2}, {"end"}},
      {"a longer line in pieces",
       longest + "yz\nend",
       3,
       {1, 2, 3},
       {longest.substr(0, 30), "yz", "end"}},
      {"a line across two reads",
       std::string(65530, 'a') + "\nstraddles\nend",
       3,
       {2, 3},
       {"straddles", "end"}},
      {"as many lines as the list holds",
       NumberLines(32767),
       32767,
       {32766, 32767},
       {"32766", "32767"}},
      {"more lines",
       NumberLines(40000),
       32767,
       {32766, 32767},
       {"32766", "(7234 more lines not shown)"}},
      {"more lines, one of them in pieces",
       NumberLines(32767) + longest + "z\n\nlast",
       32767,
       {32767},
       {"(5 more lines not shown)"}},
  };
  for (const Case& c : cases) {
    const FileWith file(c.text);
    const ViewRequest r = ParseView({"--width", "30"}, file.fd());
    EXPECT_EQ(r.text->Count(), c.count) << c.name;
    std::vector<std::string> lines = ViewLines(r, c.which);
    EXPECT_EQ(lines, c.lines) << c.name;

    // From a pipe the same lines, but those left out are neither read nor counted.
    const PipeWith pipe(c.text);
    const ViewRequest piped = ParseView({"--width", "30"}, pipe.fd());
    // The count is compared first, which also keeps front() away from the empty line of the first
    // case. A text of exactly 32767 lines ends in a number, not a bracket, and so keeps its last
    // line.
    if (c.count == kMaxViewLines && c.lines.back().front() == '(')
      lines.back() = "(more lines not shown)";
    EXPECT_EQ(ViewLines(piped, c.which), lines) << c.name << " from a pipe";
  }
}

TEST(ParseViewTest, TheWindowIsAsWideAsTheLongestLineTheCountLineIncluded) {
  std::string narrow;
  for (int i = 0; i < 40000; ++i) narrow += "x\n";
  // Lines of 49 characters up to a line of 60 that runs on from one 64 KiB read to the next.
  std::string acrossReads;
  while (acrossReads.size() < 65500) acrossReads += std::string(49, 'f') + "\n";
  // The loop stops at 1310 lines of 50 bytes, 65500 in all. The 60 letters therefore start 36
  // bytes before the 65536 boundary, and a width taken from one side of it would be too small.
  acrossReads += std::string(60, 'g') + "\n";
  struct Case {
    const char* name;
    std::string text;
    int16_t width;
  };
  const Case cases[] = {
      {"printable ASCII", "abc\nabcde\n", 5},
      {"a tab to the next stop", "abc\na\tb\n", 9},
      {"UTF-8, a character a column", "caf\xc3\xa9\nabc\n", 4},
      {"a carriage return before the newline", "abcd\r\nab\n", 4},
      {"a line across two reads", acrossReads, 60},
      {"the count line, (7234 more lines not shown)", narrow, 27},
      {"a line wider than the screen", std::string(200, 'w') + "\n" + narrow, 76},
  };
  for (const Case& c : cases) {
    const FileWith file(c.text);
    // No width is asked for, so it follows from the text. The line of 200 is cut to 76, the most
    // that fits on the screen.
    EXPECT_EQ(PlaceView(ParseView({}, file.fd())).width, c.width) << c.name;
  }
}

// A file larger than a few reads is split again on a thread of its own while the window is set
// up; the lines are those of the same text split at once from a pipe, whichever split ends
// first. Several texts, as which one that is depends on the timing.
TEST(ParseViewTest, ALargeFileGivesTheLinesAPipeGives) {
  std::string text = "caf\xc3\xa9\ta\r\n";
  // The widest line, 40 characters, is put at 30000, far past what the first window shows, so a
  // width taken from the first lines alone would be wrong.
  for (int i = 2; i <= 60000; ++i)
    text += i == 30000 ? std::string(40, 'w') + "\n" : std::to_string(i) + "\n";
  const std::vector<std::size_t> which = {1, 2, 29999, 30000, 32766};
  for (int run = 0; run < 8; ++run) {
    const FileWith file(text);
    const ViewRequest fromFile = ParseView({}, file.fd());
    const PipeWith pipe(text);
    const ViewRequest piped = ParseView({}, pipe.fd());
    // FirstCount covers just enough lines for the tallest window, while Count covers the whole
    // list, up to its limit.
    EXPECT_EQ(fromFile.text->FirstCount(), kMostViewRows);
    EXPECT_EQ(fromFile.text->Count(), kMaxViewLines);
    EXPECT_EQ(ViewLines(fromFile, which), ViewLines(piped, which));
    EXPECT_EQ(ViewLines(fromFile, {1, 32766}), (std::vector<std::string>{"caf\x82    a", "32766"}));
    EXPECT_EQ(PlaceView(fromFile).width, 40) << "the longest line, far down";
    EXPECT_EQ(PlaceView(piped).width, 40);
    // The last place is the count line: 60000 lines less the 32766 shown are 27234.
    EXPECT_EQ(fromFile.text->Line(kMaxViewLines, 30), "(27234 more lines not shown)");
  }
}

// The lines already found stay, and the count keeps to the list's limits, when the file is cut
// short or grows before the rest of it has been read.
TEST(ParseViewTest, AFileThatShrinksOrGrowsWhileOpenKeepsItsFirstLines) {
  {
    const FileWith file(NumberLines(60000));
    const ViewRequest r = ParseView({}, file.fd());
    // Cuts the file while the rest may still be being split. How much was read by then depends on
    // timing, so the checks below accept a range of counts rather than one number.
    ASSERT_EQ(ftruncate(file.fd(), 0), 0);
    const std::size_t count = r.text->Count();
    EXPECT_GE(count, r.text->FirstCount());
    EXPECT_LE(count, kMaxViewLines);
    // Stops before the last place, which may hold the count of lines left out. A line whose bytes
    // are gone may be empty but must not show another line's number.
    for (std::size_t i = 1; i < std::min(count, kMaxViewLines); ++i) {
      const std::string line = r.text->Line(i, 30);
      EXPECT_TRUE(line.empty() || line == std::to_string(i)) << i << ": " << line;
    }
    EXPECT_LE(PlaceView(r).bottom - PlaceView(r).top + 1, static_cast<int>(count));
  }
  {
    const std::string wide(10000, 'x');
    std::string text;
    for (int i = 0; i < 30; ++i) text += wide + "\n";
    const FileWith file(text);
    const ViewRequest r = ParseView({"--width", "30"}, file.fd());
    const std::string more = NumberLines(40000);
    // pwrite appends at the old end without moving the descriptor's read position, so only the
    // size of the file changes under the reader.
    ASSERT_EQ(pwrite(file.fd(), more.data(), more.size(), static_cast<off_t>(text.size())),
              static_cast<ssize_t>(more.size()));
    const std::size_t count = r.text->Count();
    // The added lines may or may not be seen, but the 30 that were there at the start must be.
    EXPECT_GE(count, 30u);
    EXPECT_LE(count, kMaxViewLines);
    for (std::size_t i = 1; i <= 30; ++i) EXPECT_EQ(r.text->Line(i, 30), wide.substr(0, 30)) << i;
  }
}

TEST(ParseViewTest, AnEndlessDeviceShowsItsFirstLinesInBoundedMemory) {
  // The device never ends and holds no newline, so lines come about only by cutting at the longest
  // length, and reading has to stop by itself once the list is full.
  const ViewRequest r = ParseView({"--width", "10", "/dev/zero"}, -1);
  EXPECT_EQ(r.text->Count(), kMaxViewLines);
  EXPECT_EQ(r.text->Line(1, 10), "??????????") << "NUL has no glyph";
  EXPECT_EQ(r.text->Line(kMaxViewLines, 30), "(more lines not shown)");
}

TEST(ParsePlayTest, AMalformedStringNamesItsPosition) {
  EXPECT_EQ(ParsePlay({"O6", "C"}), (std::vector<std::string>{"O6", "C"}));
  // Positions count from 1 and include the blanks, so the Q in "C D Q" is at 5.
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
  const PickRequest request = ParsePick({"caf\xc3\xa9", "tea"}, -1);
  std::string item;
  // Down (80) moves from the first item to "tea", and Enter (13) takes it. The keys are queued
  // first because RunPick returns only when the list closes.
  host_.ExtendedKey(80).Key(13);
  EXPECT_EQ(RunPick(request, item), 0);
  EXPECT_EQ(item, "tea");
  // The same request is run again and starts at its first item, not where the last run ended.
  host_.UntilWaiting().Key(13);
  EXPECT_EQ(RunPick(request, item), 0);
  EXPECT_EQ(item, "caf\xc3\xa9") << "UTF-8 as given, not the screen's code page";
  // Emptied by hand because it still holds the last pick; the check after Esc then shows that
  // giving up writes nothing to it.
  item.clear();
  host_.UntilWaiting().Key(27);
  EXPECT_EQ(RunPick(request, item), 255) << "Esc";
  EXPECT_EQ(item, "");
  host_.UntilWaiting().Key('T').UntilWaiting().Click(20, 5, 1);
  // A right click gives 1 and Esc 255, so a caller can tell the two ways of giving up apart.
  EXPECT_EQ(RunPick(request, item), 1) << "a right click, after a key";
  EXPECT_EQ(item, "");
}

TEST_F(ListCommandsRunTest, ViewClosesWithEscOrARightClick) {
  const FileWith text("one\ntwo\n");
  const ViewRequest request = ParseView({}, text.fd());
  host_.UntilWaiting().Key(27);
  EXPECT_EQ(RunView(request, PlaceView(request)), 255) << "Esc";
  host_.UntilWaiting().ExtendedKey(80).UntilWaiting().Click(20, 5, 1);
  // Unlike in pick, a right click is an ordinary way to close a view, so its status is 0.
  EXPECT_EQ(RunView(request, PlaceView(request)), 0) << "a right click, after a key";
}

TEST_F(ListCommandsRunTest, ViewDrawsTheLinesOfAFileAsItMovesToThem) {
  const FileWith file(NumberLines(40000));
  const ViewRequest request = ParseView({"--rows", "3", "--no-mouse"}, file.fd());
  const ListPlace place = PlaceView(request);
  const int row = place.top, left = place.left;
  host_.UntilWaiting()
      .Check([&] { EXPECT_EQ(RowText(row, left + 1, left + 5), "1    "); })
      .ExtendedKey(79)
      .UntilWaiting()
      .Check([&] {
        EXPECT_EQ(RowText(row, left + 1, left + 5), "32765");
        EXPECT_EQ(RowText(row + 2, left + 1, left + 27), "(7234 more lines not shown)");
      })
      .Key(27);
  EXPECT_EQ(RunView(request, place), 255);
}

// Keys typed before the window opens on a large file, while its lines are still being split,
// move over all the lines the list holds.
TEST_F(ListCommandsRunTest, KeysTypedAtOnceOnALargeFileMoveOverAllItsLines) {
  const FileWith file(NumberLines(60000));
  const ViewRequest request = ParseView({"--rows", "3", "--no-mouse"}, file.fd());
  // Still empty while the script is built. The checks hold it by reference and read it only during
  // the run, after PlaceView has filled it in.
  ListPlace place;
  const auto top = [&](int row) {
    return RowText(place.top + row, place.left + 1, place.left + 28);
  };
  // No wait comes before these two PgDn keys (81), so they are ready before the window opens. Each
  // moves a three-row window by two rows, from 1 to 3 to 5.
  host_.ExtendedKey(81)
      .ExtendedKey(81)
      .UntilWaiting()
      .Check([&] { EXPECT_EQ(top(0), "5" + std::string(27, ' ')) << "two pages down"; })
      .ExtendedKey(79)
      .UntilWaiting()
      .Check([&] {
        EXPECT_EQ(top(0), "32765" + std::string(23, ' '));
        EXPECT_EQ(top(2), "(27234 more lines not shown)");
      })
      .Key(27);
  place = PlaceView(request);
  EXPECT_EQ(RunView(request, place), 255);
}

TEST_F(ListCommandsRunTest, PlaySoundsEveryStringAndWaitsForTheBackground) {
  EXPECT_EQ(RunPlay({"MB L4 C", "D"}), 0);
  EXPECT_EQ(host_.Notes().size(), 2u);
  // MB asks for background playing, yet RunPlay returns only after both quarter notes, 500 ms
  // each, have sounded. The second string has no length of its own and keeps the L4 of the first.
  EXPECT_EQ(host_.Elapsed(), std::chrono::milliseconds(1000));
}

}  // namespace
}  // namespace txwcmd
