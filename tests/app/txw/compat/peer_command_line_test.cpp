/*
 * Exercises the reading of argument lists written for dialog and whiptail, going from a program
 * name to a personality and from a personality plus arguments to boxes, an error or text to print.
 * Most tests are tables: a row holds the input and the expected values, and a loop hands the input
 * to ParsePeerCommandLine and compares the fields of the returned value. Lines that must give one
 * box go through OneBox, which checks the outcome first and then hands back that box. The tests
 * share no state, so they can run in any order. The expected texts and statuses are exact, so a
 * reworded message in the parser needs the same change here.
 */
#include "app/txw/compat/peer_command_line.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace txwcmd {
namespace {

using Args = std::vector<std::string>;
using Outcome = PeerCommandLine::Outcome;
// The tables use these two aliases in their personality columns. The third personality, kTxw, has
// none because only the program name test mentions it.
constexpr Personality kDialog = Personality::kDialog;
constexpr Personality kWhiptail = Personality::kWhiptail;

// Used for failure messages alone. Anything but kDialog comes out as "whiptail", kTxw included, so
// it suits only tables that hold the two aliased personalities.
const char* NameOf(Personality p) {
  return p == kDialog ? "dialog" : "whiptail";
}

// The name is what follows the last slash, and it must match whole, with or without a "txw-"
// prefix. So /opt/dialog/bin/txw is not dialog, because the match is in a directory, and neither
// xdialog nor dialog-old counts, because each only contains the word. Every name in the table that
// fits neither program gives kTxw.
TEST(PersonalityTest, TheProgramsNameChoosesTheCommandLine) {
  const struct {
    const char* path;
    Personality personality;
  } cases[] = {
      {"dialog", kDialog},
      {"/usr/share/txw/compat/dialog", kDialog},
      {"txw-dialog", kDialog},
      {"whiptail", kWhiptail},
      {"/usr/bin/txw-whiptail", kWhiptail},
      {"txw", Personality::kTxw},
      {"/opt/dialog/bin/txw", Personality::kTxw},
      {"xdialog", Personality::kTxw},
      {"dialog-old", Personality::kTxw},
  };
  // The path is streamed into the failure message because the loop reports every row from the same
  // source line.
  for (const auto& c : cases) EXPECT_EQ(PersonalityOf(c.path), c.personality) << c.path;
}

// The one box of a command line that must parse.
BoxRequest OneBox(Personality p, const Args& args) {
  // The parse result is kept whole so that the error text is at hand for the message if the
  // outcome is not kRun.
  const PeerCommandLine line = ParsePeerCommandLine(p, args);
  // These are EXPECT and not ASSERT checks because a GoogleTest ASSERT returns without a value,
  // which a function that returns a BoxRequest cannot do. A failure is recorded and the function
  // goes on.
  EXPECT_EQ(line.outcome, Outcome::kRun) << line.text;
  EXPECT_EQ(line.boxes.size(), 1U);
  // A failed parse has no box to index, so a default one is returned. The caller's loop can then
  // go on to its other rows instead of reading past the end of an empty vector.
  return line.boxes.empty() ? BoxRequest{} : line.boxes[0];
}

// Each row's options are put in front of one fixed message box, and the row's predicate looks at
// the options that box ended up with. A predicate sees just the fields it names. The exception is
// --fixed-font, which must leave the options equal to a default PeerOptions, so it is accepted and
// changes nothing.
TEST(PeerCommandLineTest, EachCommonOptionInEachSpelling) {
  const struct {
    Personality personality;
    Args options;
    // Every lambda has a type of its own, so std::function is what lets them share one column.
    // Their auto& parameter becomes a const reference here, so a predicate can read the options
    // but not change them.
    std::function<bool(const PeerOptions&)> holds;
  } cases[] = {
      {kDialog, {"--title", "T"}, [](auto& o) { return o.title == "T"; }},
      {kWhiptail, {"--title", "T"}, [](auto& o) { return o.title == "T"; }},
      {kWhiptail, {"--title=T=U"}, [](auto& o) { return o.title == "T=U"; }},
      {kDialog, {"--backtitle", "B"}, [](auto& o) { return o.backtitle == "B"; }},
      {kWhiptail, {"--backtitle", "B"}, [](auto& o) { return o.backtitle == "B"; }},
      {kDialog, {"--clear"}, [](auto& o) { return o.clear; }},
      {kWhiptail, {"--defaultno"}, [](auto& o) { return o.defaultNo; }},
      {kDialog, {"--defaultno"}, [](auto& o) { return o.defaultNo; }},
      {kWhiptail, {"--default-item", "b"}, [](auto& o) { return o.defaultItem == "b"; }},
      {kWhiptail, {"--fb"}, [](auto& o) { return o.fullButtons; }},
      {kWhiptail, {"--fullbuttons"}, [](auto& o) { return o.fullButtons; }},
      {kWhiptail, {"--nocancel"}, [](auto& o) { return o.noCancel; }},
      {kDialog, {"--nocancel"}, [](auto& o) { return o.noCancel; }},
      {kDialog, {"--no-cancel"}, [](auto& o) { return o.noCancel; }},
      {kWhiptail, {"--yes-button", "Y"}, [](auto& o) { return o.yesLabel == "Y"; }},
      {kDialog, {"--yes-label", "Y"}, [](auto& o) { return o.yesLabel == "Y"; }},
      {kWhiptail, {"--no-button", "N"}, [](auto& o) { return o.noLabel == "N"; }},
      {kDialog, {"--no-label", "N"}, [](auto& o) { return o.noLabel == "N"; }},
      {kWhiptail, {"--ok-button", "K"}, [](auto& o) { return o.okLabel == "K"; }},
      {kDialog, {"--ok-label", "K"}, [](auto& o) { return o.okLabel == "K"; }},
      {kWhiptail, {"--cancel-button", "C"}, [](auto& o) { return o.cancelLabel == "C"; }},
      {kDialog, {"--cancel-label", "C"}, [](auto& o) { return o.cancelLabel == "C"; }},
      {kDialog,
       {"--extra-button", "--extra-label", "E"},
       [](auto& o) { return o.extraButton && o.extraLabel == "E"; }},
      {kDialog,
       {"--help-button", "--help-label", "H"},
       [](auto& o) { return o.helpButton && o.helpLabel == "H"; }},
      {kDialog,
       {"--help-status", "--help-tags"},
       [](auto& o) { return o.helpStatus && o.helpTags; }},
      {kDialog, {"--default-button", "no"}, [](auto& o) { return o.defaultButton == "no"; }},
      {kWhiptail, {"--noitem"}, [](auto& o) { return o.noItems; }},
      {kDialog, {"--no-items"}, [](auto& o) { return o.noItems; }},
      {kWhiptail, {"--notags"}, [](auto& o) { return o.noTags; }},
      {kDialog, {"--no-tags"}, [](auto& o) { return o.noTags; }},
      {kWhiptail, {"--separate-output"}, [](auto& o) { return o.separateOutput; }},
      {kDialog, {"--separate-output"}, [](auto& o) { return o.separateOutput; }},
      {kWhiptail, {"--output-fd", "5"}, [](auto& o) { return o.outputFd == 5; }},
      {kDialog, {"--output-fd", "7"}, [](auto& o) { return o.outputFd == 7; }},
      {kDialog, {}, [](auto& o) { return o.outputFd == 2; }},
      {kDialog, {"--stdout"}, [](auto& o) { return o.outputFd == 1; }},
      {kDialog, {"--stdout", "--stderr"}, [](auto& o) { return o.outputFd == 2; }},
      {kWhiptail, {"--scrolltext"}, [](auto& o) { return o.scrollText; }},
      {kWhiptail, {"--topleft"}, [](auto& o) { return o.topLeft; }},
      {kDialog,
       {"--begin", "2", "10"},
       [](auto& o) {
         // --begin takes two arguments and keeps their order: 2 is the first of the pair and 10
         // the second.
         return o.begin == std::pair<int, int>{2, 10};
       }},
      {kDialog, {"--no-shadow"}, [](auto& o) { return !o.shadow; }},
      {kDialog, {"--no-shadow", "--shadow"}, [](auto& o) { return o.shadow; }},
      {kDialog,
       {"--cr-wrap", "--no-collapse", "--trim"},
       [](auto& o) { return o.crWrap && o.noCollapse && o.trim; }},
      {kDialog,
       {"--colors", "--ascii-lines", "--keep-tite"},
       [](auto& o) { return o.colors && o.asciiLines && o.keepTite; }},
      {kDialog,
       {"--timeout", "30", "--sleep", "2"},
       [](auto& o) { return o.timeout == 30 && o.sleep == 2; }},
      {kDialog, {"--single-quoted"}, [](auto& o) { return o.singleQuoted; }},
      {kDialog, {"--max-input", "5"}, [](auto& o) { return o.maxInput == 5; }},
      {kDialog, {"--input-fd", "3"}, [](auto& o) { return o.inputFd == 3; }},
      {kDialog, {}, [](auto& o) { return o.widgetSeparator == "\t"; }},
      {kDialog, {"--separate-widget", ";"}, [](auto& o) { return o.widgetSeparator == ";"; }},
      {kDialog, {"--fixed-font"}, [](auto& o) { return o == PeerOptions{}; }},
  };
  // Rows with no options pin the defaults: answers go to descriptor 2 and the widget separator is
  // a tab. Where two options contradict each other the later one wins, so --stdout then --stderr
  // gives 2, and --no-shadow then --shadow leaves the shadow on.
  for (const auto& c : cases) {
    // A copy is needed because the row is const and the box arguments are appended to it.
    Args args = c.options;
    // The box comes last because a dialog option belongs to the box it precedes. The row
    // {"--begin", "2", "10"} thus becomes --begin 2 10 --msgbox Hello 8 40.
    for (const char* a : {"--msgbox", "Hello", "8", "40"}) args.emplace_back(a);
    const BoxRequest box = OneBox(c.personality, args);
    EXPECT_TRUE(c.holds(box.options)) << NameOf(c.personality) << " " << c.options[0];
  }
}

// Each row gives every expected field, so a box that has no list, initial text or percentage must
// leave them at 0 or empty. That catches an argument landing in the wrong field as well as one
// that is lost.
TEST(PeerCommandLineTest, EachBoxWithItsArguments) {
  const struct {
    Personality personality;
    Args args;
    BoxKind kind;
    // These are the values after the parser has normalised them, not the raw arguments. For
    // dialog's --menu Pick -3 40 -5 the height -3 becomes -1, the width stays 40 and the list
    // height -5 becomes 0. A size of 0 is kept as 0 and so stays distinct from -1.
    int height, width, listHeight;
    std::string init;
    // dialog may leave the gauge's percentage out, which gives 0. whiptail must be given it, and
    // its missing percentage is one of the rows in the table of mistakes.
    int percent;
    // How many arguments make one entry depends on the box and the options. A checklist takes
    // three, --item-help adds a fourth for the help text, and dialog's --no-items removes the
    // item, so "a off b on" is two entries. whiptail's --noitem menu still reads pairs: "a Apple b
    // Bean" gives two entries with empty items, not four tags. The status word is matched in
    // either case, as ON and on both show.
    std::vector<ListEntry> entries;
  } cases[] = {
      {kDialog, {"--msgbox", "Hi", "8", "40"}, BoxKind::kMsgBox, 8, 40, 0, "", 0, {}},
      {kWhiptail, {"--yesno", "--", "-Sure?", "0", "0"}, BoxKind::kYesNo, 0, 0, 0, "", 0, {}},
      {kDialog, {"--infobox", "Wait", "-1", "-1"}, BoxKind::kInfoBox, -1, -1, 0, "", 0, {}},
      // dialog reads any negative size as the screen's, a negative list height as "fit".
      {kDialog, {"--msgbox", "Hi", "-2", "-40"}, BoxKind::kMsgBox, -1, -1, 0, "", 0, {}},
      {kDialog,
       {"--menu", "Pick", "-3", "40", "-5", "a", "Apple"},
       BoxKind::kMenu,
       -1,
       40,
       0,
       "",
       0,
       {{"a", "Apple", false}}},
      {kWhiptail,
       {"--inputbox", "Name", "8", "40", "Ann"},
       BoxKind::kInputBox,
       8,
       40,
       0,
       "Ann",
       0,
       {}},
      {kDialog, {"--passwordbox", "PIN", "8", "40"}, BoxKind::kPasswordBox, 8, 40, 0, "", 0, {}},
      // whiptail passes over arguments after those its box takes; dialog refuses them.
      {kWhiptail,
       {"--inputbox", "Name", "8", "40", "Ann", "extra"},
       BoxKind::kInputBox,
       8,
       40,
       0,
       "Ann",
       0,
       {}},
      {kWhiptail, {"--yesno", "Sure?", "8", "40", "a", "b"}, BoxKind::kYesNo, 8, 40, 0, "", 0, {}},
      {kWhiptail, {"--textbox", "/etc/motd", "20", "60"}, BoxKind::kTextBox, 20, 60, 0, "", 0, {}},
      {kDialog,
       {"--menu", "Pick", "15", "50", "4", "a", "Apple", "b", "Bean"},
       BoxKind::kMenu,
       15,
       50,
       4,
       "",
       0,
       {{"a", "Apple", false}, {"b", "Bean", false}}},
      {kWhiptail,
       {"--checklist", "Pick", "15", "50", "4", "a", "Apple", "ON", "b", "Bean", "off"},
       BoxKind::kCheckList,
       15,
       50,
       4,
       "",
       0,
       {{"a", "Apple", true}, {"b", "Bean", false}}},
      {kDialog,
       {"--no-items", "--radiolist", "Pick", "15", "50", "4", "a", "off", "b", "on"},
       BoxKind::kRadioList,
       15,
       50,
       4,
       "",
       0,
       {{"a", "", false}, {"b", "", true}}},
      // whiptail's menu still takes the items with --noitem, and hides them.
      {kWhiptail,
       {"--noitem", "--menu", "Pick", "15", "50", "4", "a", "Apple", "b", "Bean"},
       BoxKind::kMenu,
       15,
       50,
       4,
       "",
       0,
       {{"a", "", false}, {"b", "", false}}},
      {kWhiptail, {"--gauge", "Copying", "6", "50", "40"}, BoxKind::kGauge, 6, 50, 0, "", 40, {}},
      {kDialog, {"--gauge", "Copying", "6", "50"}, BoxKind::kGauge, 6, 50, 0, "", 0, {}},
      {kDialog,
       {"--item-help", "--checklist", "Pick", "15", "50", "4", "a", "Apple", "on", "Red"},
       BoxKind::kCheckList,
       15,
       50,
       4,
       "",
       0,
       {{"a", "Apple", true, "Red"}}},
      {kDialog,
       {"--aspect", "9", "--msgbox", "Hi", "0", "0"},
       BoxKind::kMsgBox,
       0,
       0,
       0,
       "",
       0,
       {}},
      {kDialog, {"--fselect", "/home/", "14", "48"}, BoxKind::kFileSelect, 14, 48, 0, "", 0, {}},
      {kDialog, {"--dselect", "/tmp", "0", "0"}, BoxKind::kDirSelect, 0, 0, 0, "", 0, {}},
      {kDialog, {"--editbox", "/tmp/notes", "20", "60"}, BoxKind::kEditBox, 20, 60, 0, "", 0, {}},
      {kDialog,
       {"--inputmenu", "Set", "20", "50", "10", "UID:", "0"},
       BoxKind::kInputMenu,
       20,
       50,
       10,
       "",
       0,
       {{"UID:", "0", false}}},
      // whiptail takes the options anywhere, the box's arguments in order around them.
      {kWhiptail,
       {"Hi", "--msgbox", "8", "--title", "T", "40"},
       BoxKind::kMsgBox,
       8,
       40,
       0,
       "",
       0,
       {}},
  };
  // One loop serves both programs, since the differences between them are in the rows and not in
  // the checks.
  for (const auto& c : cases) {
    const BoxRequest box = OneBox(c.personality, c.args);
    // The label is the program and its first argument, so rows that start alike share it. The
    // compared values in the failure message then tell them apart. Indexing is fine because every
    // row here has at least one argument.
    const std::string name = std::string(NameOf(c.personality)) + " " + c.args[0];
    EXPECT_EQ(box.kind, c.kind) << name;
    EXPECT_EQ(box.height, c.height) << name;
    EXPECT_EQ(box.width, c.width) << name;
    EXPECT_EQ(box.listHeight, c.listHeight) << name;
    EXPECT_EQ(box.init, c.init) << name;
    EXPECT_EQ(box.percent, c.percent) << name;
    // Compares the entries as whole values, so their number, order, status and help text all
    // count. Rows that give three values for an entry expect the help text to be at its default.
    EXPECT_EQ(box.entries, c.entries) << name;
  }
  // The table has no column for the text, so this case is checked by itself. For whiptail "--"
  // ends the options: it is dropped, and "-Sure?" after it is taken as text instead of as an
  // unknown option.
  EXPECT_EQ(OneBox(kWhiptail, {"--yesno", "--", "-Sure?", "0", "0"}).text, "-Sure?");
}

// After the text, height, width and list height, the remaining arguments are cut into equal
// groups: eight for --form, nine for --mixedform, whose last number is the type of the field. A
// remainder is an error, which the table of mistakes covers.
TEST(PeerCommandLineTest, TheFormsTakeTheirFieldsInGroups) {
  // The list height is 3 but sixteen arguments follow it, which makes two fields. The number of
  // fields comes from the arguments alone and need not agree with the list height.
  const BoxRequest form =
      OneBox(kDialog, {"--form", "Address", "12",  "40", "3", "Name:", "1", "2",  "Ann", "1", "10",
                       "20",     "0",       "Id:", "2",  "2", "42",    "2", "10", "-5",  "8"});
  EXPECT_EQ(form.kind, BoxKind::kForm);
  EXPECT_EQ(form.listHeight, 3);
  // The last number is 0 because a plain form has no type argument. A negative length is kept as
  // it is, here -5, unlike a negative box size, which is turned into -1.
  EXPECT_EQ(form.fields, (std::vector<FormEntry>{{"Name:", 1, 2, "Ann", 1, 10, 20, 0, 0},
                                                 {"Id:", 2, 2, "42", 2, 10, -5, 8, 0}}));
  const BoxRequest mixed = OneBox(
      kDialog, {"--mixedform", "M", "0", "0", "0", "PIN:", "1", "1", "", "1", "6", "4", "4", "1"});
  // The empty argument still fills the item's place. If it were skipped, every later number would
  // shift by one and the group would come up short.
  EXPECT_EQ(mixed.fields, (std::vector<FormEntry>{{"PIN:", 1, 1, "", 1, 6, 4, 4, 1}}));
  // No fields at all is accepted, since zero arguments are zero complete groups. The kind is
  // checked because the form boxes differ in it.
  EXPECT_EQ(OneBox(kDialog, {"--passwordform", "P", "0", "0", "0"}).kind, BoxKind::kPasswordForm);
}

// The percentage stands where a menu has its list height, directly after the width, and the jobs
// follow in pairs.
TEST(PeerCommandLineTest, TheMixedGaugeTakesItsPercentAndJobs) {
  const BoxRequest box =
      OneBox(kDialog, {"--mixedgauge", "Work", "0", "0", "30", "Fetch", "0", "Build", "-45"});
  EXPECT_EQ(box.kind, BoxKind::kMixedGauge);
  EXPECT_EQ(box.percent, 30);
  // The second half of a pair stays text, so "-45" keeps its sign and is not held to the 0 to 100
  // range that applies to the overall percentage. The jobs use the same entry type as a menu, with
  // the status left false.
  EXPECT_EQ(box.entries, (std::vector<ListEntry>{{"Fetch", "0", false}, {"Build", "-45", false}}));
}

// The date is optional and may stop after any part. Parts that are left out, like parts given as
// -1, come back as -1 and so can be told from a real day or month.
TEST(PeerCommandLineTest, TheCalendarTakesTheDateOrTodaysParts) {
  using Date = std::array<int, 3>;
  const struct {
    Args args;
    // The order is day, month, year, as on the command line. A year of 0 also means not given: "-1
    // 3 0" becomes {-1, 3, -1}. A lone "5" is a day with the other two open, whereas the time box
    // refuses an incomplete time.
    Date date;
  } cases[] = {
      {{"--calendar", "Pick", "0", "0"}, {-1, -1, -1}},
      {{"--calendar", "Pick", "0", "0", "5", "3", "2027"}, {5, 3, 2027}},
      {{"--calendar", "Pick", "0", "0", "5"}, {5, -1, -1}},
      {{"--calendar", "Pick", "0", "0", "-1", "3", "0"}, {-1, 3, -1}},
  };
  for (const auto& c : cases) {
    const BoxRequest box = OneBox(kDialog, c.args);
    EXPECT_EQ(box.kind, BoxKind::kCalendar);
    EXPECT_EQ(box.date, c.date) << c.args.size();
  }
}

// The seconds come after the width and have a field of their own. They are required and must be
// from 1 to 32767, and the table of mistakes holds the rows for a missing value and for 0.
TEST(PeerCommandLineTest, ThePauseTakesItsSeconds) {
  const BoxRequest box = OneBox(kDialog, {"--pause", "Hold", "9", "40", "12"});
  EXPECT_EQ(box.kind, BoxKind::kPause);
  EXPECT_EQ(box.height, 9);
  EXPECT_EQ(box.width, 40);
  EXPECT_EQ(box.seconds, 12);
}

// Only the text and height are required. A width that is left out becomes 0, and the time must be
// given whole or not at all.
TEST(PeerCommandLineTest, TheTimeBoxTakesItsSizeAndTimeOrLeavesThemOut) {
  using Clock = std::array<int, 3>;
  const struct {
    Args args;
    int height, width;
    // The order is hour, minute, second, and -1 marks a part that was not given. Any negative
    // number is turned into -1, so "-5 0 0" gives {-1, 0, 0}. Zero is a real value here, unlike
    // the calendar's year, because 0 is a valid hour, minute and second.
    Clock clock;
  } cases[] = {
      {{"--timebox", "Wake", "8"}, 8, 0, {-1, -1, -1}},
      {{"--timebox", "Wake", "8", "30"}, 8, 30, {-1, -1, -1}},
      {{"--timebox", "Wake", "0", "0", "7", "5", "0"}, 0, 0, {7, 5, 0}},
      {{"--timebox", "Wake", "0", "0", "23", "-1", "59"}, 0, 0, {23, -1, 59}},
      {{"--timebox", "Wake", "0", "0", "-5", "0", "0"}, 0, 0, {-1, 0, 0}},
  };
  for (const auto& c : cases) {
    const BoxRequest box = OneBox(kDialog, c.args);
    EXPECT_EQ(box.kind, BoxKind::kTimeBox) << c.args.size();
    EXPECT_EQ(box.height, c.height) << c.args.size();
    EXPECT_EQ(box.width, c.width) << c.args.size();
    EXPECT_EQ(box.clock, c.clock) << c.args.back();
  }
}

// A mistake must give kError, one line of text, the right status and no boxes. The messages quote
// the offending argument or name the expected form, so these rows also pin the usage wording of
// each box, down to "1 argument" against "3 arguments".
TEST(PeerCommandLineTest, MistakesAreOneLineWithTheProgramsStatus) {
  const struct {
    Personality personality;
    Args args;
    // Every dialog row has 255. whiptail has two statuses: 1 when reading the options fails, and
    // 255 when the options were readable but their meaning or the box's arguments are wrong. So
    // --output-fd=x gives 1 because x is no number, while --output-fd=-3 gives 255 because it is a
    // number but out of range.
    int status;
    // Compared in full and not as a prefix. In the --begin row the message names "--msgbox",
    // because the option takes the next argument as its second value even when that looks like an
    // option.
    std::string message;
  } cases[] = {
      {kDialog,
       {"--frobnicate", "--msgbox", "Hi", "8", "40"},
       255,
       "unknown option --frobnicate (see --help)"},
      {kWhiptail,
       {"--frobnicate", "--msgbox", "Hi", "8", "40"},
       1,
       "unknown option --frobnicate (see --help)"},
      // Each program's own spelling only.
      {kDialog,
       {"--yes-button", "Y", "--yesno", "Hi", "8", "40"},
       255,
       "unknown option --yes-button (see --help)"},
      {kWhiptail,
       {"--no-cancel", "--msgbox", "Hi", "8", "40"},
       1,
       "unknown option --no-cancel (see --help)"},
      {kWhiptail,
       {"--stdout", "--msgbox", "Hi", "8", "40"},
       1,
       "unknown option --stdout (see --help)"},
      // whiptail has no Extra or Help button and no timeout, and says so as it does.
      {kWhiptail,
       {"--extra-button", "--msgbox", "Hi", "8", "40"},
       1,
       "unknown option --extra-button (see --help)"},
      {kWhiptail,
       {"--yesno", "Hi", "8", "40", "--help-button"},
       1,
       "unknown option --help-button (see --help)"},
      {kWhiptail,
       {"--timeout", "2", "--msgbox", "Hi", "8", "40"},
       1,
       "unknown option --timeout (see --help)"},
      {kDialog, {"--msgbox", "Hi"}, 255, "expected --msgbox TEXT HEIGHT WIDTH, got 1 argument"},
      {kWhiptail,
       {"--gauge", "Hi", "6", "40"},
       255,
       "expected --gauge TEXT HEIGHT WIDTH PERCENT, got 3 arguments"},
      {kDialog,
       {"--msgbox", "Hi", "5", "x"},
       255,
       "--msgbox: the width must be a whole number (-1 for the screen's), got \"x\""},
      {kWhiptail,
       {"--msgbox", "Hi", "tall", "40"},
       255,
       "--msgbox: the height must be a whole number, got \"tall\""},
      // whiptail reads a negative size as an option, as the program itself does.
      {kWhiptail, {"--msgbox", "Hi", "-1", "40"}, 1, "unknown option -1 (see --help)"},
      {kDialog,
       {"--msgbox", "Hi", "8", "40", "extra"},
       255,
       "--msgbox: unexpected argument \"extra\" after TEXT HEIGHT WIDTH"},
      {kDialog,
       {"--menu", "Pick", "10", "40", "3", "a", "A", "b"},
       255,
       "--menu: the items must come in pairs ([TAG ITEM]...)"},
      {kWhiptail,
       {"--checklist", "Pick", "10", "40", "3", "a", "A"},
       255,
       "--checklist: the items must come in threes ([TAG ITEM STATUS]...)"},
      {kDialog,
       {"--gauge", "Hi", "6", "40", "101"},
       255,
       "--gauge: the percentage must be a whole number from 0 to 100, got \"101\""},
      {kDialog,
       {"--form", "Hi", "0", "0", "0", "Name:", "1", "1", "Ann", "1", "10", "20"},
       255,
       "--form: the fields must come in groups of 8 ([LABEL Y X ITEM Y X FLEN ILEN]...)"},
      {kDialog,
       {"--mixedform", "Hi", "0", "0", "0", "Name:", "1", "1", "Ann", "1", "10", "20", "0"},
       255,
       "--mixedform: the fields must come in groups of 9 ([LABEL Y X ITEM Y X FLEN ILEN "
       "ITYPE]...)"},
      {kDialog,
       {"--form", "Hi", "0", "0", "0", "Name:", "0", "1", "Ann", "1", "10", "20", "0"},
       255,
       "--form: a field's row must be a whole number of at least 1, got \"0\""},
      {kDialog,
       {"--form", "Hi", "0", "0", "0", "Name:", "1", "1", "Ann", "1", "10", "wide", "0"},
       255,
       "--form: a field's length must be a whole number, got \"wide\""},
      {kDialog,
       {"--pause", "Hi", "0", "0", "0"},
       255,
       "--pause: the seconds must be a whole number from 1 to 32767, got \"0\""},
      {kDialog,
       {"--pause", "Hi", "0", "0"},
       255,
       "expected --pause TEXT HEIGHT WIDTH SECONDS, got 3 arguments"},
      {kDialog,
       {"--mixedgauge", "Hi", "0", "0", "101"},
       255,
       "--mixedgauge: the percentage must be a whole number from 0 to 100, got \"101\""},
      {kDialog,
       {"--mixedgauge", "Hi", "0", "0", "10", "Fetch"},
       255,
       "--mixedgauge: the items must come in pairs ([TAG ITEM]...)"},
      {kDialog,
       {"--calendar", "Hi", "0", "0", "32", "1", "2027"},
       255,
       "--calendar: the day, month and year must be whole numbers up to 31, 12 and 9999, got "
       "\"32\""},
      {kDialog,
       {"--calendar", "Hi", "0", "0", "1", "2", "2027", "x"},
       255,
       "--calendar: unexpected argument \"x\" after TEXT HEIGHT WIDTH [DAY MONTH YEAR]"},
      {kDialog,
       {"--fselect", "/home/", "14"},
       255,
       "expected --fselect FILEPATH HEIGHT WIDTH, got 2 arguments"},
      {kDialog,
       {"--dselect", "/home/", "0", "0", "x"},
       255,
       "--dselect: unexpected argument \"x\" after DIRPATH HEIGHT WIDTH"},
      {kWhiptail, {"--fselect", "/home/", "0", "0"}, 1, "unknown option --fselect (see --help)"},
      {kDialog,
       {"--timebox", "Hi"},
       255,
       "expected --timebox TEXT HEIGHT [WIDTH HOUR MINUTE SECOND], got 1 argument"},
      {kDialog,
       {"--timebox", "Hi", "0", "0", "12"},
       255,
       "--timebox: give the hour, minute and second together, or none"},
      {kDialog,
       {"--timebox", "Hi", "0", "0", "24", "0", "0"},
       255,
       "--timebox: the time must be whole numbers up to 23:59:59, got \"24\""},
      {kDialog,
       {"--timebox", "Hi", "0", "0", "12", "x", "0"},
       255,
       "--timebox: the time must be whole numbers up to 23:59:59, got \"x\""},
      {kWhiptail, {"--timebox", "Hi", "0", "0"}, 1, "unknown option --timebox (see --help)"},
      {kDialog,
       {"--output-fd", "-3", "--msgbox", "Hi", "8", "40"},
       255,
       "--output-fd: expected a whole number of at least 0, got \"-3\""},
      {kWhiptail,
       {"--output-fd=x", "--msgbox", "Hi", "8", "40"},
       1,
       "--output-fd: expected a whole number of at least 0, got \"x\""},
      {kDialog,
       {"--timeout", "soon", "--msgbox", "Hi", "8", "40"},
       255,
       "--timeout: expected a whole number of at least 0, got \"soon\""},
      {kDialog,
       {"--default-button", "maybe", "--msgbox", "Hi", "8", "40"},
       255,
       "--default-button: expected ok, yes, cancel, no, extra or help, got \"maybe\""},
      {kDialog, {"--title"}, 255, "--title needs a value"},
      {kDialog,
       {"--begin", "1", "--msgbox", "Hi", "8", "40"},
       255,
       "--begin: expected a whole number of at least 0, got \"--msgbox\""},
      // whiptail's option reader gives 1 for a value missing, unwanted or not a number.
      {kWhiptail, {"--clear=yes", "--msgbox", "Hi", "8", "40"}, 1, "--clear takes no value"},
      {kWhiptail, {"--msgbox", "Hi", "8", "40", "--title"}, 1, "--title needs a value"},
      {kWhiptail,
       {"--output-fd=-3", "--msgbox", "Hi", "8", "40"},
       255,
       "--output-fd: expected a whole number of at least 0, got \"-3\""},
      {kWhiptail, {"--title", "T"}, 255, "expected a box option such as --msgbox (see --help)"},
      {kWhiptail,
       {"--msgbox", "Hi", "8", "40", "--infobox"},
       255,
       "one box at a time: --msgbox and --infobox"},
  };
  // The rows need not be in any order, since each is parsed from the start with nothing carried
  // over from the row before.
  for (const auto& c : cases) {
    const PeerCommandLine line = ParsePeerCommandLine(c.personality, c.args);
    const std::string name = std::string(NameOf(c.personality)) + " " + c.args[0];
    EXPECT_EQ(line.outcome, Outcome::kError) << name;
    EXPECT_EQ(line.status, c.status) << name;
    EXPECT_EQ(line.text, c.message) << name;
    // The comparison above already covers this for a correct row. The extra check guards the table
    // itself, so that a new row cannot bring in an expected message with a line break.
    EXPECT_EQ(line.text.find('\n'), std::string::npos) << name;
    // Boxes already read are dropped when a later argument is wrong. In the row with --msgbox and
    // --infobox the first box is complete, yet none is returned, so a caller never gets half of a
    // command line.
    EXPECT_TRUE(line.boxes.empty()) << name;
  }
}

// The three boxes show what passes from one to the next. The title "One" stays with the first, the
// second has none and the third has "Two". --stdout comes before the second box, so the
// descriptors are 2, 1 and 1.
TEST(PeerCommandLineTest, AndWidgetChainsBoxes) {
  const PeerCommandLine line = ParsePeerCommandLine(kDialog, {"--title",
                                                              "One",
                                                              "--yesno",
                                                              "First?",
                                                              "0",
                                                              "0",
                                                              "--and-widget",
                                                              "--stdout",
                                                              "--checklist",
                                                              "Pick",
                                                              "0",
                                                              "0",
                                                              "0",
                                                              "a",
                                                              "A",
                                                              "on",
                                                              "--and-widget",
                                                              "--title",
                                                              "Two",
                                                              "--msgbox",
                                                              "Done",
                                                              "0",
                                                              "0"});
  // ASSERT stops the test here, because after a failed parse the checks below would index boxes
  // that do not exist.
  ASSERT_EQ(line.outcome, Outcome::kRun) << line.text;
  ASSERT_EQ(line.boxes.size(), 3U);
  EXPECT_EQ(line.boxes[0].kind, BoxKind::kYesNo);
  // Still the default of 2: an option given after a box does not reach back to it.
  EXPECT_EQ(line.boxes[0].options.outputFd, 2);
  EXPECT_EQ(line.boxes[1].kind, BoxKind::kCheckList);
  // The second box has no --title of its own, so an empty title shows that the first box's was not
  // carried over.
  EXPECT_EQ(line.boxes[1].options.title, "");
  EXPECT_EQ(line.boxes[1].options.outputFd, 1);
  ASSERT_EQ(line.boxes[1].entries.size(), 1U);
  EXPECT_EQ(line.boxes[2].options.title, "Two");
  // Inherited, as nothing between the second and third box sets it. The place for the answers is
  // one of the settings that carry over.
  EXPECT_EQ(line.boxes[2].options.outputFd, 1);
  // The flag sits on the box that follows --and-widget, not on the one before it.
  EXPECT_FALSE(line.boxes[0].afterAndWidget);
  EXPECT_TRUE(line.boxes[1].afterAndWidget);
  // A box option alone chains the next box too, but not with --and-widget's rule.
  const PeerCommandLine plain = ParsePeerCommandLine(
      kDialog, {"--and-widget", "--yesno", "A?", "0", "0", "--yesno", "B?", "0", "0"});
  ASSERT_EQ(plain.boxes.size(), 2U);
  // A leading --and-widget has no box before it to follow, so it is accepted and leaves the flag
  // false.
  EXPECT_FALSE(plain.boxes[0].afterAndWidget);
  // Here the second --yesno itself ended the first box. The box is chained, but its flag stays
  // false because no --and-widget stood between the two.
  EXPECT_FALSE(plain.boxes[1].afterAndWidget);
}

// dialog keeps the back title, the answers' place and separator and the screen's settings for
// the next box; every other option belongs to the box it comes before.
TEST(PeerCommandLineTest, EachBoxHasItsOwnOptions) {
  // The first box gets a long run of options, so that one which wrongly passes to the second box
  // shows up as a difference. The second box has no options of its own, so everything it holds is
  // either a default or inherited.
  const PeerCommandLine line = ParsePeerCommandLine(kDialog, {"--backtitle",
                                                              "Setup",
                                                              "--stdout",
                                                              "--separate-widget",
                                                              "|",
                                                              "--no-shadow",
                                                              "--no-mouse",
                                                              "--keep-tite",
                                                              "--title",
                                                              "T",
                                                              "--ok-label",
                                                              "Fine",
                                                              "--yes-label",
                                                              "Y",
                                                              "--no-label",
                                                              "N",
                                                              "--cancel-label",
                                                              "C",
                                                              "--extra-button",
                                                              "--extra-label",
                                                              "E",
                                                              "--help-button",
                                                              "--help-label",
                                                              "H",
                                                              "--help-status",
                                                              "--help-tags",
                                                              "--timeout",
                                                              "9",
                                                              "--sleep",
                                                              "2",
                                                              "--defaultno",
                                                              "--default-item",
                                                              "b",
                                                              "--default-button",
                                                              "no",
                                                              "--colors",
                                                              "--begin",
                                                              "1",
                                                              "2",
                                                              "--no-tags",
                                                              "--no-items",
                                                              "--ascii-lines",
                                                              "--no-collapse",
                                                              "--cr-wrap",
                                                              "--trim",
                                                              "--insecure",
                                                              "--item-help",
                                                              "--single-quoted",
                                                              "--clear",
                                                              "--no-cancel",
                                                              "--yesno",
                                                              "One?",
                                                              "0",
                                                              "0",
                                                              "--and-widget",
                                                              "--msgbox",
                                                              "Two",
                                                              "0",
                                                              "0"});
  ASSERT_EQ(line.outcome, Outcome::kRun) << line.text;
  ASSERT_EQ(line.boxes.size(), 2U);
  const PeerOptions& first = line.boxes[0].options;
  EXPECT_EQ(first.title, "T");
  // Confirms that the options did reach the first box. Without this, a parser that ignored them
  // would also leave the second box clean and pass.
  EXPECT_TRUE(first.extraButton && first.helpButton && first.defaultNo && first.asciiLines);
  EXPECT_EQ(first.timeout, 9);
  // Starts from the defaults and then sets only the six options that must survive. --ascii-lines
  // is not among them although it affects drawing, so it is back at its default for the second
  // box.
  PeerOptions kept;
  kept.backtitle = "Setup";
  // The descriptor that --stdout selects, in place of the default 2.
  kept.outputFd = 1;
  kept.widgetSeparator = "|";
  kept.shadow = false;
  kept.mouse = false;
  kept.keepTite = true;
  // Compares the whole structure, so both a lost setting and a leaked one fail. An option added
  // later that should carry over has to be given to the first box above and set in the expected
  // value too.
  EXPECT_EQ(line.boxes[1].options, kept);
}

// dialog --clear without a box clears the screen instead of showing the help.
TEST(PeerCommandLineTest, DialogClearAloneClearsTheScreen) {
  // The outcome is kRun although there is no box, so whoever acts on the result has to look at
  // clearScreen and not expect at least one box.
  const PeerCommandLine alone = ParsePeerCommandLine(kDialog, {"--clear"});
  EXPECT_EQ(alone.outcome, Outcome::kRun);
  EXPECT_TRUE(alone.clearScreen);
  EXPECT_TRUE(alone.boxes.empty());
  // With a box present, --clear is no longer a request by itself, whether it comes before the box
  // or after it. The parser can therefore decide this only once it has seen the whole line. Naming
  // Args in the list is needed, as a bare nested brace list would give the loop no element type to
  // deduce.
  for (const Args& args :
       {Args{"--clear", "--msgbox", "Hi", "0", "0"}, Args{"--msgbox", "Hi", "0", "0", "--clear"}}) {
    const PeerCommandLine line = ParsePeerCommandLine(kDialog, args);
    EXPECT_FALSE(line.clearScreen) << args[0];
    EXPECT_EQ(line.boxes.size(), 1U) << args[0];
  }
}

// There are two ways to answer without a box. kPrint carries its answer in text, as for help and
// --version. kRun carries it in printed, as for --print-maxsize and --print-version, together with
// the descriptor it belongs on. That descriptor follows the output options: 2 by default, 1 after
// --stdout. dialog without any arguments gives its help with status 0 and is not an error.
TEST(PeerCommandLineTest, VersionHelpAndTheSizeAreAnsweredWithoutABox) {
  const struct {
    Personality personality;
    Args args;
    Outcome outcome;
    std::string starts;  // of text for kPrint, of printed for kRun
    // Read only for kRun rows, where it is compared with printedFd.
    int fd;
  } cases[] = {
      {kDialog, {"--version"}, Outcome::kPrint, "Version: 1.3-", 1},
      {kWhiptail, {"--version"}, Outcome::kPrint, "whiptail (txw): ", 1},
      {kWhiptail, {"-v"}, Outcome::kPrint, "whiptail (txw): ", 1},
      {kDialog,
       {"--help"},
       Outcome::kPrint,
       "Usage: dialog [OPTION]... BOX-OPTION [--and-widget",
       1},
      {kWhiptail,
       {"--title", "T", "-h"},
       Outcome::kPrint,
       "Usage: whiptail [OPTION]... BOX-OPTION\n",
       1},
      {kDialog, {}, Outcome::kPrint, "Usage: dialog ", 1},
      {kDialog, {"--print-maxsize"}, Outcome::kRun, "MaxSize: 25, 80\n", 2},
      {kDialog, {"--stdout", "--print-maxsize"}, Outcome::kRun, "MaxSize: 25, 80\n", 1},
      {kDialog, {"--print-version"}, Outcome::kRun, "Version: 1.3-", 2},
  };
  // All of these are successful answers, so the status is 0 in every row and needs no column.
  for (const auto& c : cases) {
    const PeerCommandLine line = ParsePeerCommandLine(c.personality, c.args);
    const std::string name =
        std::string(NameOf(c.personality)) + " " + (c.args.empty() ? "" : c.args.back());
    EXPECT_EQ(line.outcome, c.outcome) << name;
    EXPECT_EQ(line.status, 0) << name;
    // Picks the string that the outcome uses. Both choices are strings inside the same result, so
    // the reference binds without a copy and stays valid while line does.
    const std::string& text = c.outcome == Outcome::kPrint ? line.text : line.printed;
    // Only the start is compared, so version numbers and the rest of the help can change without
    // touching the table. substr stops at the end of a shorter text, which then fails the
    // comparison instead of throwing.
    EXPECT_EQ(text.substr(0, c.starts.size()), c.starts) << name;
    if (c.outcome == Outcome::kRun) {
      EXPECT_EQ(line.printedFd, c.fd) << name;
    }
    // Also holds for the kRun rows: printed text is a complete answer and needs no box with it.
    EXPECT_TRUE(line.boxes.empty()) << name;
  }
  // The help names every box the program has.
  const std::string help = ParsePeerCommandLine(kWhiptail, {"--help"}).text;
  // Searches whiptail's help for each name anywhere in the text, so the layout is free to change.
  // A box added to whiptail should be added to this list, or its absence from the help goes
  // unnoticed.
  for (const char* box : {"--msgbox", "--yesno", "--infobox", "--inputbox", "--passwordbox",
                          "--textbox", "--menu", "--checklist", "--radiolist", "--gauge"}) {
    EXPECT_NE(help.find(box), std::string::npos) << box;
  }
}

}  // namespace
}  // namespace txwcmd
