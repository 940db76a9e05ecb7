/*
 * Holds the dialog and whiptail personalities to tables of expected results: how a text is split
 * into lines, how chosen tags are quoted, where a box goes and which exit status an answer gives.
 * Nothing is drawn. Each test passes its options, or a lambda that looks up settings by name,
 * straight to a function and compares the returned value, so no state passes between tests. The
 * loops use EXPECT_EQ with the case's name or input as the message, so one wrong row doesn't hide
 * the rows after it.
 */
#include "app/txw/compat/peer_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/txw/compat/peer_status.h"
#include "app/txw/compat/peer_text.h"

namespace txwcmd {
namespace {

constexpr Personality kDialog = Personality::kDialog;
constexpr Personality kWhiptail = Personality::kWhiptail;

// For dialog, whether the text has a backslash and "n" in it decides the other rules. With one,
// real newlines become blanks and runs of blanks stay; without one, newlines stay and runs of
// blanks shrink to one. An option can therefore matter for one text and do nothing for the other,
// which is why both texts are tried with most options.
TEST(PeerTextTest, EachProgramsRulesForNewlinesAndBlanks) {
  PeerOptions crWrap, noCollapse, trim, trimCrWrap, both, colors;
  colors.colors = true;
  crWrap.crWrap = true;
  noCollapse.noCollapse = true;
  trim.trim = true;
  trimCrWrap.trim = trimCrWrap.crWrap = true;
  both.crWrap = both.noCollapse = true;
  PeerOptions noNlExpand, noNlExpandTrim;
  noNlExpand.noNlExpand = noNlExpandTrim.noNlExpand = noNlExpandTrim.trim = true;
  // A text with a backslash and "n" in it, and one without, as real dialog shows them.
  const std::string escaped = "one\\ntwo  three\nfour\tfive   six\n  seven";
  // The leading blanks and the tab make collapsing visible: "  c\td" comes out as " c d" by
  // default and as "  c   d" with noCollapse.
  const std::string plain = "a   b\n  c\td";
  const struct {
    const char* name;
    Personality personality;
    PeerOptions options;
    std::string text;
    std::size_t width;
    // Tabs that are kept lead to offsets 6 and 14 in the line, not 8 and 16: "ab" gets four
    // blanks, and the nine letters "abcdefghi" get five.
    std::vector<std::string> lines;
  } cases[] = {
      {"backslash n in both", kWhiptail, {}, "one\\ntwo", 20, {"one", "two"}},
      {"backslash n in dialog", kDialog, {}, "one\\ntwo", 20, {"one", "two"}},
      {"whiptail keeps a newline", kWhiptail, {}, "one\ntwo", 20, {"one", "two"}},
      {"whiptail keeps blanks", kWhiptail, {}, "a   b", 20, {"a   b"}},
      {"dialog with backslash n joins lines, keeps blanks",
       kDialog,
       {},
       escaped,
       40,
       {"one", "two  three four five   six   seven"}},
      {"--cr-wrap keeps the lines",
       kDialog,
       crWrap,
       escaped,
       40,
       {"one", "two  three", "four five   six", "  seven"}},
      {"--trim does nothing there",
       kDialog,
       trimCrWrap,
       escaped,
       40,
       {"one", "two  three", "four five   six", "  seven"}},
      {"--no-collapse keeps the tab",
       kDialog,
       both,
       escaped,
       40,
       {"one", "two  three", "four  five   six", "  seven"}},
      {"dialog without backslash n keeps lines, collapses blanks",
       kDialog,
       {},
       plain,
       40,
       {"a b", " c d"}},
      {"--cr-wrap changes nothing there", kDialog, crWrap, plain, 40, {"a b", " c d"}},
      {"--no-collapse keeps blanks", kDialog, noCollapse, plain, 40, {"a   b", "  c   d"}},
      {"--trim joins lines", kDialog, trim, plain, 40, {"a b c d"}},
      {"--trim --cr-wrap keeps them", kDialog, trimCrWrap, plain, 40, {"a b", " c d"}},
      {"--no-nl-expand shows backslash n",
       kDialog,
       noNlExpand,
       escaped,
       40,
       {"one\\ntwo three", "four five six", " seven"}},
      {"--no-nl-expand --trim joins the lines",
       kDialog,
       noNlExpandTrim,
       "a\\nb\n c",
       40,
       {"a\\nb c"}},
      {"dialog's tab stops",
       kDialog,
       noCollapse,
       "ab\tc\n\tc\nabcdefghi\tj",
       40,
       {"ab    c", "      c", "abcdefghi     j"}},
      {"wrapped at blanks", kWhiptail, {}, "one two three", 8, {"one two", "three"}},
      {"UTF-8 to the PC's characters", kWhiptail, {}, "caf\xC3\xA9", 20, {"caf\x82"}},
      {"--colors drops the escapes",
       kDialog,
       colors,
       "\\Z1red\\Zn \\Zbbold\\ZB \\Zrrev\\ZR",
       20,
       {"red bold rev"}},
      // As dialog, any character after \Z goes with it, but a \Z that ends the text stays.
      {"--colors drops every pair", kDialog, colors, "a\\Z9b\\Zxc\\Z\\Z1d\\Z", 20, {"abcZ1d\\Z"}},
      {"without --colors they stay", kDialog, {}, "\\Z1red", 20, {"\\Z1red"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PeerTextLines(c.personality, c.options, c.text, c.width), c.lines) << c.name;
  }
}

// The whiptail form wraps each tag in double quotes and leaves quotes inside it alone, so `say
// "x"` becomes `"say "x""`. With separateOutput, dialog quotes nothing and ends each tag, the last
// one too, with a newline. No tags give an empty answer rather than an empty pair of quotes.
TEST(PeerTextTest, CheckListAnswersAsEachProgramWritesThem) {
  PeerOptions separate, single;
  separate.separateOutput = true;
  single.singleQuoted = true;
  const std::vector<std::string> tags{"a", "b c", "it's", "say \"x\""};
  EXPECT_EQ(PeerCheckListAnswer(kWhiptail, {}, tags), "\"a\" \"b c\" \"it's\" \"say \"x\"\"");
  EXPECT_EQ(PeerCheckListAnswer(kDialog, separate, tags), "a\nb c\nit's\nsay \"x\"\n");
  EXPECT_EQ(PeerCheckListAnswer(kWhiptail, {}, {}), "");
  // dialog's quoting of one tag, as the real program writes each.
  const struct {
    // A tag is quoted only when it needs it. The double-quoted form puts a backslash before shell
    // characters such as $, * and ;, while the single-quoted form does so only for ' and the
    // backslash. The need differs too: it's stays bare in the first form and a"b in the second. An
    // empty tag still gets its quotes, or it would vanish from the answer.
    std::string tag, doubleQuoted, singleQuoted;
  } cases[] = {
      {"ab", "ab", "ab"},
      {"", "\"\"", "''"},
      {"b c", "\"b c\"", "'b c'"},
      {"a\tb", "\"a\tb\"", "'a\tb'"},
      {"it's", "it's", "'it\\'s'"},
      {"say \"x\"", "\"say \\\"x\\\"\"", "'say \"x\"'"},
      {"a\"b", "\"a\\\"b\"", "a\"b"},
      {"a\\b", "\"a\\\\b\"", "'a\\\\b'"},
      {"a$b", "\"a\\$b\"", "'a$b'"},
      {"a*b", "\"a\\*b\"", "'a*b'"},
      {"a;b", "\"a\\;b\"", "'a;b'"},
      {"a#b", "\"a\\#b\"", "'a#b'"},
      {"a`b", "\"a\\`b\"", "'a`b'"},
      {"a{b}", "\"a\\{b\\}\"", "'a{b}'"},
      {"a|b&c", "\"a\\|b\\&c\"", "'a|b&c'"},
      {"a(b)", "\"a\\(b\\)\"", "'a(b)'"},
      {"a<b>", "\"a\\<b\\>\"", "'a<b>'"},
      {"a?[b]", "\"a\\?\\[b\\]\"", "'a?[b]'"},
      {"a^b~", "\"a\\^b\\~\"", "'a^b~'"},
      {"a!%+,-./:=@_b", "a!%+,-./:=@_b", "a!%+,-./:=@_b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PeerCheckListAnswer(kDialog, {}, {c.tag}), c.doubleQuoted) << c.tag;
    EXPECT_EQ(PeerCheckListAnswer(kDialog, single, {c.tag}), c.singleQuoted) << c.tag;
  }
}

TEST(PeerLayoutTest, SizesAskedForAreFittedToTheScreen) {
  const struct {
    // An asked size of 0 takes the fitting size and -1 takes all the room. Any other size is used
    // as asked but kept between least and room: 5 is raised to 10, and 200 is cut to 80. The
    // fitting size is cut as well, so a fit of 100 in a room of 24 gives 24.
    int asked, fit, least, room, size;
  } cases[] = {
      {0, 30, 10, 80, 30},   {40, 30, 10, 80, 40}, {-1, 30, 10, 80, 80},
      {200, 30, 10, 80, 80}, {5, 30, 10, 80, 10},  {0, 100, 10, 24, 24},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SideSize(c.asked, c.fit, c.least, c.room), c.size) << c.asked << " fit " << c.fit;
  }
}

TEST(PeerLayoutTest, BoxesAreCentredUnlessPlaced) {
  // begin holds the row before the column, both counted from 0, so {2, 10} puts the corner at
  // column 11, row 3.
  PeerOptions under, begin, beyond, topLeft;
  under.backtitle = "B";
  begin.begin = std::pair<int, int>{2, 10};
  beyond.begin = std::pair<int, int>{20, 70};
  topLeft.topLeft = true;
  topLeft.backtitle = "B";
  const struct {
    const char* name;
    PeerOptions options;
    // The numbers are left, top, right and bottom, counted from 1 with both ends included. Ten
    // rows by 40 columns leave 40 columns and 15 rows of an 80 by 25 screen, so the centred box
    // starts at column 20 + 1 = 21 and row 7 + 1 = 8. A corner that would push the box off the
    // screen is moved back until the box ends at column 80 and row 25.
    Box box;
  } cases[] = {
      {"centred", {}, {21, 8, 60, 17}},
      {"below the back title", under, {21, 9, 60, 18}},
      {"at --begin, from 0", begin, {11, 3, 50, 12}},
      {"kept on the screen", beyond, {41, 16, 80, 25}},
      {"--topleft below the back title", topLeft, {1, 2, 40, 11}},
  };
  for (const auto& c : cases) EXPECT_EQ(PeerBoxPlace(c.options, {10, 40}), c.box) << c.name;
  // The back title keeps row 1, so a box of 24 rows still fits exactly, in rows 2 to 25.
  EXPECT_EQ(PeerBoxPlace(under, {24, 80}), (Box{1, 2, 80, 25}));
}

TEST(PeerStatusTest, DialogsSettingsChangeTheStatuses) {
  const auto settings = [](std::string_view name) -> std::string {
    if (name == "DIALOG_CANCEL") return "7";
    if (name == "DIALOG_ESC") return "9";
    if (name == "DIALOG_ERROR") return "254";
    if (name == "DIALOG_OK") return "x";  // not a number: left as it is
    // 300 is more than an exit status can hold, so answer 2 keeps its own number, just as it would
    // with no setting.
    if (name == "DIALOG_HELP") return "300";
    return "";
  };
  const struct {
    Personality personality;
    int answer;
    // Tells apart two outcomes that share the answer 255: Esc takes DIALOG_ESC, here 9, and an
    // error takes DIALOG_ERROR, here 254.
    bool error;
    int status;
  } cases[] = {
      {kDialog, 0, false, 0},    {kDialog, 1, false, 7},       {kDialog, 255, false, 9},
      {kDialog, 255, true, 254}, {kDialog, 2, false, 2},       {kDialog, 3, false, 3},
      {kWhiptail, 1, false, 1},  {kWhiptail, 255, false, 255},
  };
  for (const auto& c : cases) {
    // The same settings are passed for whiptail, whose answers must come through unchanged.
    EXPECT_EQ(PeerExitStatus(c.personality, c.answer, c.error, settings), c.status)
        << c.answer << (c.error ? " error" : "");
  }
}

TEST(PeerStatusTest, AnItemsHelpGivesDialogItemHelpOrElseHelps) {
  const struct {
    // DIALOG_ITEM_HELP wins when it holds a number, then DIALOG_HELP, and with neither the status
    // is 2, not the answer 4 itself. The row with "4" shows that 4 is still possible when it is
    // asked for.
    const char* itemHelp;
    const char* help;
    int status;
  } cases[] = {{"9", "7", 9}, {"4", "", 4}, {"", "7", 7}, {"", "", 2}, {"x", "", 2}};
  for (const auto& c : cases) {
    const auto settings = [&](std::string_view name) -> std::string {
      if (name == "DIALOG_ITEM_HELP") return c.itemHelp;
      return name == "DIALOG_HELP" ? c.help : "";
    };
    EXPECT_EQ(PeerExitStatus(kDialog, 4, false, settings), c.status) << c.itemHelp << c.help;
  }
}

TEST(PeerStatusTest, ATimeoutCountsAsEscUnlessDialogTimeoutIsSet) {
  const struct {
    // An empty, non-numeric or too large value counts as unset, so the status falls back to
    // DIALOG_ESC, 9, and no notice is given. "0" is a valid setting, although its status equals
    // that of OK.
    const char* timeoutSetting;
    int status;
    const char* notice;
  } cases[] = {
      {"", 9, ""},
      {"x", 9, ""},
      {"300", 9, ""},
      {"5", 5, "\ntimeout\n"},
      {"7", 7, "\ntimeout\n"},
      {"0", 0, "\ntimeout\n"},
  };
  for (const auto& c : cases) {
    const auto settings = [&](std::string_view name) -> std::string {
      if (name == "DIALOG_ESC") return "9";
      return name == "DIALOG_TIMEOUT" ? c.timeoutSetting : "";
    };
    EXPECT_EQ(PeerExitStatus(kDialog, 5, false, settings), c.status) << c.timeoutSetting;
    EXPECT_EQ(PeerTimeoutNotice(kDialog, 5, settings), c.notice) << c.timeoutSetting;
    // The notice belongs to answer 5 alone: a real Esc gives none, even while DIALOG_TIMEOUT is
    // set.
    EXPECT_EQ(PeerTimeoutNotice(kDialog, 255, settings), "") << c.timeoutSetting;
  }
}

}  // namespace
}  // namespace txwcmd
