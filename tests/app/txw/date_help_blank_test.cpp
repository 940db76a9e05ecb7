/*
 * Runs the date, help and blank commands on a scripted machine and compares their exit status,
 * printed text and screen. Each test first queues keys, waits and checks on host_, then calls Run,
 * which parses the arguments, runs the program to its end and stores its output. The script must
 * end with input that closes the command, or the run has nothing to finish it. Checks copy parts
 * of the screen into strings while the command waits, and these are compared after it has
 * returned. The last test only parses.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/txw/command.h"
#include "app/txw/option_parsing.h"
#include "platform/keyboard/keyboard.h"
#include "tests/support/machine_test.h"
#include "tests/support/temp_tree.h"

namespace txwcmd {
namespace {

const Command& Find(std::string_view name) {
  for (const Command& command : Commands()) {
    if (command.name == name) return command;
  }
  // This is not a UsageError, so a misspelt command name can't pass as a refused argument in the
  // tests below.
  throw std::runtime_error("no command " + std::string(name));
}

// C: is a temporary folder with KEYS.HLP; a run's exit status and what it prints.
class DateHelpBlankTest : public txwtest::MachineTest {
 protected:
  pc::MachineConfig MakeConfig() override {
    tree_.File("C/KEYS.HLP", ".topic Moving\nHome and End.\n.topic Leaving\nEsc.\n");
    return tree_.DriveConfig("C", "C");
  }
  int Run(std::string_view name, const std::vector<std::string>& args) {
    const Program program = Find(name).parse(args);
    const int status = program.run();
    // Read only after run(), which produces the text; each call replaces the output of the one
    // before.
    output_ = *program.output;
    return status;
  }

  txwtest::TempTree tree_;
  std::string output_;
};

TEST_F(DateHelpBlankTest, DatePrintsTheDateAndExitsWithTheExitCode) {
  struct Case {
    std::vector<std::string> args;
    std::string typed;
    // Keys without a character, such as Down, have character 0 and are known by their scan code
    // alone.
    uint8_t lastCharacter, lastScan;
    int status;
    std::string output;
  };
  // The ending key picks the status: Enter 0, Esc 255, Down 4 and PgDn 6. Esc and an emptied field
  // print a bare newline, so there is one line of output either way. Years of two digits are
  // completed, 94 to 1994 and 27 to 2027.
  const Case cases[] = {
      {{}, "05032027", 13, pc::scan::kEnter, 0, "05/03/2027\n"},
      {{}, "", 27, pc::scan::kEsc, 255, "\n"},
      {{"--initial", "5/3/94"}, "", 0, pc::scan::kDown, 4, "05/03/1994\n"},
      {{"--initial", "5/3/27"}, "", 13, pc::scan::kEnter, 0, "05/03/2027\n"},
      {{"--initial", "02-01-2027"}, "", 13, pc::scan::kEnter, 0, "02/01/2027\n"},
      {{"--initial", "05/03/94"}, "", 0, pc::scan::kCtrlEnd, 6, "\n"},     // then PgDn below
      {{"--initial", "28/02/2027"}, "31", 27, pc::scan::kEsc, 255, "\n"},  // an impossible date
  };
  for (const Case& c : cases) {
    host_.Type(c.typed).Key(c.lastCharacter, c.lastScan);
    // Ctrl+End empties the field but doesn't leave it, so a second key has to end the run.
    if (c.lastScan == pc::scan::kCtrlEnd) host_.ExtendedKey(pc::scan::kPgDn);
    EXPECT_EQ(Run("date", c.args), c.status) << c.typed;
    EXPECT_EQ(output_, c.output) << c.typed;
  }
}

TEST_F(DateHelpBlankTest, DateShowsALabelledFieldInACentredBoxOrTheFieldAlone) {
  std::string boxed;
  host_.UntilWaiting().Check([&] { boxed = Picture(11, 30, 13, 51); });
  host_.Key(27, pc::scan::kEsc);
  Run("date", {});
  EXPECT_EQ(boxed,
            "╔════════════════════╗\n"
            "║  Date: DD/MM/YYYY  ║\n"
            "╚════════════════════╝");

  // Starts the second run on an empty console, so that anything found around the field was drawn
  // by that run.
  Machine().console().Clear();
  std::string alone, around;
  host_.UntilWaiting().Check([&] {
    alone = RowText(5, 10, 19);
    // The field fills columns 10 to 19 of row 5. The rest of that row, 9 and 61 columns, and the
    // 80 of the row above must stay blank, which shows that no frame or label was drawn.
    around = RowText(4, 1, 80) + RowText(5, 1, 9) + RowText(5, 20, 80);
  });
  host_.Key(27, pc::scan::kEsc);
  Run("date", {"--at", "10,5", "--initial", "1/1/90"});
  EXPECT_EQ(alone, "01/01/1990");
  EXPECT_EQ(around, std::string(80 + 9 + 61, ' '));
}

TEST_F(DateHelpBlankTest, HelpShowsTheNamedFileOrTheListOfFiles) {
  std::string named, listed;
  host_.UntilWaiting().Check([&] { named = RowText(4, 7, 12); });
  host_.Key(27, pc::scan::kEsc);
  // The name is found whatever its case, and closing with Esc counts as success here, unlike in
  // date.
  EXPECT_EQ(Run("help", {"keys"}), 0);
  host_.UntilWaiting().Check([&] { listed = RowText(4, 7, 10); });
  host_.Key(27, pc::scan::kEsc);
  EXPECT_EQ(Run("help", {}), 0);
  EXPECT_EQ(named, "Moving");
  EXPECT_EQ(listed, "KEYS");
  EXPECT_EQ(output_, "");
}

TEST_F(DateHelpBlankTest, BlankPrintsTheEndingKeysNameOrNothingForAButton) {
  host_.Wait(std::chrono::milliseconds(20)).ExtendedKey(pc::scan::kF1);
  EXPECT_EQ(Run("blank", {"--interval", "0"}), 0);
  EXPECT_EQ(output_, "F1\n");

  host_.Wait(std::chrono::milliseconds(20)).MouseDown(0);
  EXPECT_EQ(Run("blank", {}), 0);
  // A button gives no output at all, not even the newline that date prints for an empty answer.
  EXPECT_EQ(output_, "");
}

TEST(DateHelpBlankArguments, MistakesAreRefused) {
  const std::pair<std::string_view, std::vector<std::string>> cases[] = {
      {"date", {"--help-file", "../X"}},
      {"date", {"--help-file", "A.B"}},
      {"date", {"05/03/94"}},
      {"date", {"--initial", "xyz"}},
      {"date", {"--initial", "2027-01-02"}},
      {"date", {"--initial", "99/99/99"}},
      {"date", {"--initial", "5/3/27\x1B"}},
      {"date", {"--initial", "31/02/2027"}},
      {"date", {"--initial", "05/03/2027 "}},  // longer than the field
      {"date", {"--initial", "Today"}},
      {"help", {"ONE", "TWO"}},
      {"help", {"TOOLONGNAME"}},
      {"blank", {"--interval", "-1"}},
      {"blank", {"--interval", "5s"}},
      {"blank", {"--interval", "99999999999"}},
      {"blank", {"now"}},
  };
  for (const auto& [name, args] : cases) {
    // Only parse is called, so each mistake must be found before anything is shown.
    EXPECT_THROW(Find(name).parse(args), UsageError) << name << " " << args.back();
  }
  // The furthest corner that fits: ten columns from 71 end at column 80, in the last row, 25.
  EXPECT_NO_THROW(Find("date").parse({"--at", "71,25", "--help-file", "DATES"}));
  EXPECT_NO_THROW(Find("date").parse({"--initial", "today"}));
  EXPECT_NO_THROW(Find("date").parse({"--initial", ""}));
  EXPECT_NO_THROW(Find("blank").parse({"--interval", "0"}));
}

}  // namespace
}  // namespace txwcmd
