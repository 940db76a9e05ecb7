/*
 * Checks how txw command lines are turned into an outcome, an error text and options, mainly for
 * yesno and notice. Parse runs ParseCommandLine and, for a line that may run, ParseDialogOptions,
 * and the tables compare the result with options built by YesNo or with the exact error. Other
 * tests call ParseCommandLine directly for the mouse setting, for --at in other subcommands and
 * for which subcommand's help was asked. The help texts are searched for what they must and must
 * not contain, with the table from Commands() as the guide.
 */
#include "app/txw/command_line.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/txw/commands/dialog.h"

namespace txwcmd {
namespace {

using Args = std::vector<std::string>;
using Outcome = CommandLine::Outcome;

// What a yesno or notice command line gives: the outcome, the error, and the options it runs
// with.
struct Parsed {
  Outcome outcome;
  std::string error;
  TxwOptions options;
};

// Reads the arguments twice: ParseCommandLine gives the outcome and the error, and only for kRun
// does ParseDialogOptions read them again, without the subcommand's name. After an error or a
// request for help the options stay at their defaults. args[0] is touched only after kRun, so an
// empty list can be passed. Every running subcommand but notice is read as yesno, so the others go
// to ParseCommandLine directly.
Parsed Parse(const Args& args) {
  const CommandLine line = ParseCommandLine(args);
  Parsed parsed{line.outcome, line.error, {}};
  if (line.outcome == Outcome::kRun) {
    const Dialog dialog = args[0] == "notice" ? Dialog::kNotice : Dialog::kYesNo;
    parsed.options = ParseDialogOptions(dialog, Args(args.begin() + 1, args.end()));
  }
  return parsed;
}

// Builds the expected options from the defaults, so a case states only what differs. `change` runs
// last and may override anything, even the dialog, which is how notice cases are made. Its default
// is an empty function, which would throw if called, hence the test before the call.
TxwOptions YesNo(std::vector<std::string> lines, std::function<void(TxwOptions&)> change = {}) {
  TxwOptions options;
  options.lines = std::move(lines);
  if (change) change(options);
  return options;
}

TEST(TxwOptionsTest, CommandLinesThatRun) {
  struct Case {
    Args args;
    TxwOptions expected;
  };
  // Options and lines may be mixed, and of a repeated or opposed option the last one counts:
  // --mouse --no-mouse gives false, and --labels=exit --labels=ok gives the default again. After
  // "--" even "-5" is a line. Wrapping prefers a blank, which it drops: 70 letters, a blank and
  // "bcdefg" make 77 columns, so the break comes after the 70. A word of 75 letters has no blank
  // and is cut at 74.
  const Case cases[] = {
      {{"yesno", "Delete?"}, YesNo({"Delete?"})},
      {{"notice", "a", "b"}, YesNo({"a", "b"}, [](TxwOptions& o) { o.dialog = Dialog::kNotice; })},
      {{"yesno", "--box", "5,3,40,12", "x"},
       YesNo({"x"},
             [](TxwOptions& o) {
               o.box = Box{5, 3, 40, 12};
             })},
      {{"yesno", "--box=1,1,80,25", "x"},
       YesNo({"x"},
             [](TxwOptions& o) {
               o.box = Box{1, 1, 80, 25};
             })},
      {{"yesno", "--colors", "31,1", "--frame", "0", "--shadow", "-1", "--effect", "3", "--title",
        "Ask", "--justify", "2", "--button-style", "1", "--button-look", "1", "x"},
       YesNo({"x"},
             [](TxwOptions& o) {
               o.fore = 31, o.back = 1, o.frame = 0, o.shadow = -1, o.effect = 3;
               o.title = "Ask", o.justify = 2, o.buttonStyle = 1, o.buttonLook = 1;
             })},
      {{"yesno", "--shadow=17", "--frame=9", "x"},
       YesNo({"x"}, [](TxwOptions& o) { o.shadow = 17, o.frame = 9; })},
      {{"yesno", "x", "--mouse", "y"}, YesNo({"x", "y"}, [](TxwOptions& o) { o.mouse = true; })},
      {{"yesno", "--mouse", "--no-mouse", "x"},
       YesNo({"x"}, [](TxwOptions& o) { o.mouse = false; })},
      {{"yesno", "--labels", "exit", "x"},
       YesNo({"x"}, [](TxwOptions& o) { o.exitLabels = true; })},
      {{"yesno", "--labels=exit", "--labels=ok", "x"}, YesNo({"x"})},
      {{"yesno", "--", "--mouse", "-5"}, YesNo({"--mouse", "-5"})},
      {{"yesno", "-", "x"}, YesNo({"-", "x"})},
      {{"yesno", "", "x"}, YesNo({"", "x"})},
      // UTF-8 to code page 437: ö, ß and ½ are in it, € is not (its stand-in is EUR), Chinese
      // is not; a tab and a stray byte are not text.
      {{"yesno", "Größe ½ € 中", "a\tb", "\xFFz"},
       YesNo({"Gr\x94\xE1"
              "e \xAB EUR ?",
              "a?b", "?z"})},
      {{"yesno", "--title", "Größe", "x"},
       YesNo({"x"},
             [](TxwOptions& o) {
               // The literal is cut in two because a hex escape takes in every hex digit after it,
               // and the "e" that follows \xE1 is one.
               o.title =
                   "Gr\x94\xE1"
                   "e";
             })},
      {{"yesno", std::string(74, 'a')}, YesNo({std::string(74, 'a')})},
      // Without --box, long lines wrap to the default box's 74 columns; a newline starts a line.
      {{"yesno", std::string(75, 'a')}, YesNo({std::string(74, 'a'), "a"})},
      {{"yesno", std::string(70, 'a') + " bcdefg"}, YesNo({std::string(70, 'a'), "bcdefg"})},
      {{"yesno", "first\nsecond", "third"}, YesNo({"first", "second", "third"})},
      // With --box, as given, as long as the frame holds them.
      {{"yesno", "--box", "1,1,80,25", std::string(76, 'a') + "\nb"},
       YesNo({std::string(76, 'a'), "b"},
             [](TxwOptions& o) {
               // 76 characters are the most this box takes, 80 - 1 - 3, and they stay on one line
               // where the default box would wrap them at 74. The newline still starts a new line.
               o.box = Box{1, 1, 80, 25};
             })},
      // Typographic characters get their stand-ins; code page 437's pictures stay.
      {{"yesno", "\u201cQuoted\u201d \u2014 done\u2026 \u2022\u266a"},
       YesNo({"\"Quoted\" - done... \x07\x0d"})},
      {{"yesno", "--title", std::string(75, 't'), "x"},
       YesNo({"x"}, [](TxwOptions& o) { o.title = std::string(75, 't'); })},
  };
  for (const Case& c : cases) {
    const Parsed parsed = Parse(c.args);
    // Stops at the first line that does not run, because its options would be mere defaults and
    // comparing them would tell nothing. The message uses args[1], so each case needs at least two
    // arguments.
    ASSERT_EQ(parsed.outcome, Outcome::kRun) << c.args[1] << ": " << parsed.error;
    // Compares the whole structure, so an option that changes a field it should not touch fails as
    // well.
    EXPECT_TRUE(parsed.options == c.expected) << c.args[1];
  }
}

TEST(TxwOptionsTest, EighteenLinesFitTheDefaultBoxAndNineteenDoNot) {
  Args args{"yesno"};
  for (int i = 0; i < 18; ++i) args.push_back("line");
  EXPECT_EQ(Parse(args).outcome, Outcome::kRun);
  args.push_back("line");
  EXPECT_EQ(Parse(args).error,
            "19 lines are too many for the default box (at most 18); give --box");
  // The options go in right after the subcommand, in front of the same 19 lines. A yesno box with
  // buttons holds BOTTOM - TOP - 5 lines, here 25 - 1 - 5 = 19, so they just fit.
  args.insert(args.begin() + 1, {"--box", "1,1,80,25"});
  EXPECT_EQ(Parse(args).outcome, Outcome::kRun);
}

TEST(TxwOptionsTest, MoreLinesThanA16BitCountAreRefused) {
  Args args{"yesno", "--box", "1,1,80,25"};
  // 32767 is the largest signed 16-bit number. The count is accepted and the refusal must come
  // from the box, which is why only the start of the message is compared: rfind with position 0
  // asks whether the text begins that way.
  args.insert(args.end(), 32767, "line");
  // A 16-bit count holds them; it is the box that cannot.
  EXPECT_EQ(Parse(args).error.rfind("--box: 32767 lines do", 0), 0u) << Parse(args).error;
  args.push_back("line");
  EXPECT_EQ(Parse(args).error, "32768 lines are too many (at most 32767)");
  // Brings the total to 40000, which would be -25536 in a signed 16-bit count. The error has to
  // name the true number.
  args.insert(args.end(), 40000 - 32768, "line");
  EXPECT_EQ(Parse(args).error, "40000 lines are too many (at most 32767)");
}

TEST(TxwOptionsTest, HelpWhereverItIsAsked) {
  // Help wins over the other arguments, even over an unknown subcommand, and before or after
  // message lines. Only "--" takes its meaning away, as the check after the loop shows, since
  // "--help" is then a line of the message.
  for (const Args& args : {Args{"--help"}, Args{"-h"}, Args{"yesno", "--help"},
                           Args{"notice", "x", "-h"}, Args{"bogus", "--help"}}) {
    EXPECT_EQ(Parse(args).outcome, Outcome::kHelp) << args.back();
  }
  EXPECT_EQ(Parse({"yesno", "--", "--help"}).outcome, Outcome::kRun);
  EXPECT_EQ(ParseCommandLine({"--version"}).outcome, Outcome::kVersion);
  EXPECT_NE(HelpText().find("--version"), std::string::npos);
  EXPECT_NE(HelpText().find("--box LEFT,TOP,RIGHT,BOTTOM"), std::string::npos);
  for (const Command& command : Commands()) {
    // The blank after the name matters: without it "txw menu" would also be found in "txw
    // menubar", and a missing menu entry would go unnoticed.
    EXPECT_NE(HelpText().find("txw " + std::string(command.name) + " "), std::string::npos)
        << command.name;
  }
}

TEST(TxwOptionsTest, HelpAfterASubcommandIsThatSubcommandsOnly) {
  for (const Command& command : Commands()) {
    const std::string name(command.name);
    // `helped` is compared by address, so it must point into the very table that Commands() gives,
    // and that table must stay the same from call to call.
    EXPECT_EQ(ParseCommandLine({name, "x", "--help"}).helped, &command) << name;
    const std::string help = HelpText(command);
    EXPECT_EQ(help.rfind("Usage: txw " + name + " " + std::string(command.usage) + "\n", 0), 0u)
        << help;
    EXPECT_NE(help.find(command.optionsHelp), std::string::npos) << name;
    for (const Command& other : Commands()) {
      if (&other == &command) continue;
      // Again the blank keeps "txw menu " from matching the usage line of menubar.
      EXPECT_EQ(help.find("txw " + std::string(other.name) + " "), std::string::npos)
          << name << " --help shows " << other.name;
    }
  }
  // Without a known subcommand there is no help of its own to show, and the null pointer stands
  // for that.
  EXPECT_EQ(ParseCommandLine({"--help"}).helped, nullptr);
  EXPECT_EQ(ParseCommandLine({"bogus", "--help"}).helped, nullptr);
}

TEST(TxwOptionsTest, HelpAndVersionAreNoSubcommandsOptions) {
  // Each section "Options of ..." of txw --help ends at a blank line.
  const std::string help = HelpText();
  std::size_t sections = 0;
  // `at` stays on the newline before a heading, and ++at moves past it so that the next search
  // does not find the same heading again. If no blank line follows the last section, the length
  // computed from npos is huge and substr stops at the end of the text.
  for (std::size_t at = 0; (at = help.find("\nOptions of ", at)) != std::string::npos; ++at) {
    const std::string section = help.substr(at, help.find("\n\n", at + 1) - at);
    // The newline and the two blanks limit the search to an entry of the list, so an option merely
    // mentioned in a sentence does not count.
    EXPECT_EQ(section.find("\n  --help "), std::string::npos) << section;
    EXPECT_EQ(section.find("\n  --version "), std::string::npos) << section;
    ++sections;
  }
  // Without this the loop would pass with nothing checked if the headings were ever worded
  // differently.
  EXPECT_GT(sections, 0u);
  EXPECT_NE(help.find("\n  --help "), std::string::npos);
  EXPECT_NE(help.find("\n  --version "), std::string::npos);
}

TEST(TxwOptionsTest, TheRunAsksTheTerminalForTheMouseUnlessNoMouseIsGiven) {
  // Looks at the program's own setting, not at the dialog's options: with neither switch given the
  // terminal is still asked for the mouse.
  EXPECT_TRUE(ParseCommandLine({"yesno", "x"}).program.mouse);
  EXPECT_TRUE(ParseCommandLine({"notice", "--mouse", "x"}).program.mouse);
  EXPECT_FALSE(ParseCommandLine({"notice", "--no-mouse", "x"}).program.mouse);
}

TEST(TxwOptionsTest, MistakesGiveOneLineErrors) {
  // Every subcommand, in the order of the command table.
  const std::string kSubcommands =
      "yesno, notice, input, gauge, info, file, pick, check, radio, view, play, menu, menubar, "
      "date, help or blank";
  struct Case {
    Args args;
    std::string error;
  };
  // The first argument is always taken as the subcommand, so a leading "--box" is an unknown
  // subcommand and not an option. An absent value and an empty one differ: "--frame" at the end
  // needs a value, while "--effect=" has one that is no number. An unknown option is named without
  // its "=1". Numbers are quoted as typed, even 99999999999, which no 32-bit integer holds. 19 *
  // 74 letters wrap to exactly 19 lines, one more than the default box takes.
  const Case cases[] = {
      {{}, "expected a subcommand, " + kSubcommands + " (see --help)"},
      {{"maybe", "x"}, "unknown subcommand \"maybe\" (expected " + kSubcommands + ")"},
      {{"--box", "1,1,9,9", "yesno"},
       "unknown subcommand \"--box\" (expected " + kSubcommands + ")"},
      {{"yesno"}, "expected at least one LINE of message"},
      {{"notice", "--no-mouse"}, "expected at least one LINE of message"},
      {{"yesno", "--frob", "x"}, "unknown option \"--frob\""},
      {{"yesno", "--frob=1", "x"}, "unknown option \"--frob\""},
      {{"yesno", "x", "--frame"}, "--frame needs a value"},
      {{"yesno", "--mouse=1", "x"}, "--mouse takes no value"},
      {{"yesno", "--frame", "10", "x"}, "--frame: expected a whole number from 0 to 9, got \"10\""},
      {{"yesno", "--frame", "1x", "x"}, "--frame: expected a whole number from 0 to 9, got \"1x\""},
      {{"yesno", "--effect=", "x"}, "--effect: expected a whole number from 0 to 3, got \"\""},
      {{"yesno", "--shadow=-2", "x"},
       "--shadow: expected a whole number from -1 to 17, got \"-2\""},
      {{"yesno", "--justify", "3", "x"},
       "--justify: expected a whole number from 0 to 2, got \"3\""},
      {{"yesno", "--button-style", "2", "x"},
       "--button-style: expected a whole number from 0 to 1, got \"2\""},
      {{"yesno", "--button-look", "-1", "x"},
       "--button-look: expected a whole number from 0 to 1, got \"-1\""},
      {{"yesno", "--frame", "99999999999", "x"},
       "--frame: expected a whole number from 0 to 9, got \"99999999999\""},
      {{"yesno", "--labels", "yes", "x"}, "--labels: expected ok or exit, got \"yes\""},
      {{"notice", "--labels", "exit", "x"}, "--labels: only yesno has a choice of labels"},
      {{"yesno", std::string(19 * 74, 'a')},
       "19 lines are too many for the default box (at most 18); give --box"},
      {{"yesno", "--title", std::string(76, 't'), "x"},
       "--title: at most 75 characters in the default box; give --box"},
  };
  for (const Case& c : cases) {
    const Parsed parsed = Parse(c.args);
    EXPECT_EQ(parsed.outcome, Outcome::kError) << c.error;
    EXPECT_EQ(parsed.error, c.error);
  }
}

TEST(TxwOptionsTest, ABoxThatCannotHoldItsLinesOrButtonsIsRefused) {
  struct Case {
    Args args;
    std::string error;  // empty: it fits
  };
  // Most cases come in pairs, one on a limit and one just past it. In 10,5,40,15 the width is 30
  // and the height 10, so a left-aligned line may have 30 - 3 = 27 characters, a right-aligned one
  // 30 - 5 = 25 and a centred one 30 - 1 = 29. There is room for 10 - 5 = 5 lines above the
  // buttons, or 10 - 2 = 8 without them. Lines are counted after newlines are split, so two
  // arguments of three lines each make 6.
  const Case cases[] = {
      // 10,5,40,15 with the mouse: lines on rows 7 to 11 above the buttons, 27 columns.
      {{"yesno", "--box", "10,5,40,15", std::string(27, 'a')}, ""},
      {{"yesno", "--box", "10,5,40,15", std::string(28, 'a')},
       "--box: a line of 28 characters does not fit inside the frame (at most 27)"},
      {{"yesno", "--box", "10,5,40,15", "1", "2", "3", "4", "5"}, ""},
      {{"yesno", "--box", "10,5,40,15", "1", "2", "3", "4", "5", "6"},
       "--box: 6 lines do not fit inside the frame (at most 5 above the buttons)"},
      {{"yesno", "--box", "10,5,40,15", "1\n2\n3", "4\n5\n6"},
       "--box: 6 lines do not fit inside the frame (at most 5 above the buttons)"},
      // Without the mouse the lines may go down to the last row inside the frame.
      {{"yesno", "--no-mouse", "--box", "10,5,40,15", "1", "2", "3", "4", "5", "6", "7", "8"}, ""},
      {{"yesno", "--no-mouse", "--box", "10,5,40,15", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
       "--box: 9 lines do not fit inside the frame (at most 8)"},
      // Right-aligned lines keep their last RIGHT - LEFT - 5 characters; centred ones go
      // between the frame lines.
      {{"yesno", "--justify", "1", "--box", "10,5,40,15", std::string(26, 'a')},
       "--box: a line of 26 characters does not fit inside the frame (at most 25)"},
      {{"yesno", "--justify", "2", "--box", "10,5,40,15", std::string(29, 'a')}, ""},
      {{"yesno", "--justify", "2", "--box", "10,5,40,15", std::string(30, 'a')},
       "--box: a line of 30 characters does not fit inside the frame (at most 29)"},
      // The buttons: yesno's end at LEFT + 22, notice's at LEFT + 11, on the 3 rows above the
      // bottom line.
      {{"yesno", "--box", "10,5,33,11", "x"}, ""},
      {{"yesno", "--box", "10,5,33,10", "x"},
       "--box: 1 line does not fit inside the frame (at most 0 above the buttons)"},
      {{"yesno", "--box", "10,5,32,15", "x"},
       "--box: the buttons need RIGHT - LEFT >= 23 and BOTTOM - TOP >= 4 (or give --no-mouse "
       "for the key hint)"},
      {{"notice", "--box", "10,5,22,15", "x"}, ""},
      {{"notice", "--box", "10,5,21,15", "x"},
       "--box: the button needs RIGHT - LEFT >= 12 and BOTTOM - TOP >= 4 (or give --no-mouse "
       "for the key hint)"},
      {{"notice", "--box", "10,5,22,8", "x"},
       "--box: the button needs RIGHT - LEFT >= 12 and BOTTOM - TOP >= 4 (or give --no-mouse "
       "for the key hint)"},
      {{"notice", "--no-mouse", "--box", "10,5,14,8", "x"}, ""},
      // The top line takes a title of RIGHT - LEFT - 4 characters.
      {{"yesno", "--box", "10,5,40,15", "--title", std::string(26, 't'), "x"}, ""},
      {{"yesno", "--box", "10,5,40,15", "--title", std::string(27, 't'), "x"},
       "--box: a title of 27 characters does not fit the top line (at most 26)"},
  };
  for (const Case& c : cases) {
    const Parsed parsed = Parse(c.args);
    EXPECT_EQ(parsed.error, c.error) << c.args.back();
    // The expected outcome follows from the error text, so an empty text demands that the line
    // runs and not merely that nothing was reported.
    EXPECT_EQ(parsed.outcome, c.error.empty() ? Outcome::kRun : Outcome::kError) << c.args.back();
  }
}

TEST(TxwOptionsTest, BoxesAndColoursOutsideTheScreenAreRejected) {
  const std::string boxError =
      "--box: expected LEFT,TOP,RIGHT,BOTTOM with 1 <= LEFT < RIGHT <= 80 and "
      "1 <= TOP < BOTTOM <= 25, got ";
  const std::string colourError =
      "--colors: expected FORE,BACK with FORE from 0 to 31 and BACK from 0 to 7, got ";
  // Covers too few and too many numbers, LEFT beyond RIGHT, TOP equal to BOTTOM, each edge of the
  // screen passed by one, an empty part, letters and an empty value. Every one gets the same
  // message with the value quoted as given.
  for (const std::string value : {"5,3,40", "5,3,40,12,1", "40,3,5,12", "5,12,40,12", "0,1,9,9",
                                  "1,1,81,25", "1,1,80,26", "1,,80,25", "a,b,c,d", ""}) {
    EXPECT_EQ(Parse({"yesno", "--box", value, "x"}).error, boxError + "\"" + value + "\"");
  }
  // The value is an argument of its own, so "-1,0" is taken as the value in spite of its dash and
  // fails on its range. 31 and 7 are the last valid numbers, so 32 and 8 are the first refused.
  for (const std::string value : {"32,0", "0,8", "-1,0", "1", "1,2,3", "1,"}) {
    EXPECT_EQ(Parse({"yesno", "--colors", value, "x"}).error, colourError + "\"" + value + "\"");
  }
}

TEST(TxwOptionsTest, AtIsColumnFirstInEverySubcommand) {
  // The ranges depend on the subcommand: menu allows columns to 80 and rows to 25, pick and view
  // 77 and 23, date 71 and 25. "20,70" fails because 70 is no row. A row-first pair that also fits
  // column first cannot be told apart: "10,20" is simply column 10, row 20.
  const struct {
    Args args;
    std::string error;  // empty: the command line runs
  } cases[] = {
      {{"menu", "--at", "70,20", "One"}, ""},
      {{"pick", "--at", "60,2", "One"}, ""},
      {{"view", "--at", "60,2", "/dev/null"}, ""},
      {{"date", "--at", "71,25"}, ""},
      // Row first, as these took it before: refused whenever the numbers do not fit column first.
      {{"menu", "--at", "20,70", "One"},
       "--at: expected LEFT,TOP, the column first, with LEFT 1-80 and TOP 1-25, got \"20,70\""},
      {{"pick", "--at", "2,60", "One"},
       "--at: expected LEFT,TOP, the column first, with LEFT 1-77 and TOP 1-23, got \"2,60\""},
      {{"view", "--at", "2,60", "/dev/null"},
       "--at: expected LEFT,TOP, the column first, with LEFT 1-77 and TOP 1-23, got \"2,60\""},
      {{"date", "--at", "25,71"},
       "--at: expected LEFT,TOP, the column first, with LEFT 1-71 and TOP 1-25, got \"25,71\""},
      {{"pick", "--at", "5", "One"},
       "--at: expected LEFT,TOP, the column first, with LEFT 1-77 and TOP 1-23, got \"5\""},
      {{"date", "--at", "a,b"},
       "--at: expected LEFT,TOP, the column first, with LEFT 1-71 and TOP 1-25, got \"a,b\""},
      {{"menu", "--at", "0,1", "One"},
       "--at: expected LEFT,TOP, the column first, with LEFT 1-80 and TOP 1-25, got \"0,1\""},
  };
  for (const auto& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    // args[2] is the value of --at in each case, so it names the failing one. A new case has to
    // keep --at in second place.
    EXPECT_EQ(line.outcome, c.error.empty() ? Outcome::kRun : Outcome::kError) << c.args[2];
    EXPECT_EQ(line.error, c.error) << c.args[2];
  }
}

}  // namespace
}  // namespace txwcmd
