/*
 * Runs the dirhunt binary as a user would: in a tmux session for what a terminal shows, and from a
 * shell command line for plain output, errors and exit statuses. Drives stand for folders of a
 * temporary tree, and the settings reach the program through environment variables. The last tests
 * source the bash, zsh and fish functions and check where the calling shell ends up and what it
 * leaves behind. Each test has a fresh tree and must make its folders before it starts the
 * program.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "tests/support/temp_tree.h"
#include "tests/support/tmux_session.h"

namespace dirhunt {
namespace {

using std::chrono::milliseconds;
using txwtest::ShellQuote;

// Limit for one expected text to appear on the screen.
constexpr milliseconds kWindowTimeout{6000};
// Limit for the whole run to end, closing messages included.
constexpr milliseconds kRunTimeout{20000};

using txwtest::Contents;

// The real dirhunt binary on a real terminal, with drives on a temporary tree.
class DirhuntEndToEndTest : public ::testing::Test {
 protected:
  // Sets up C: and D:, whose folders C and D each test makes for itself.
  std::string Drives() const { return tree_.DrivesSetting("CD"); }
  // Runs dirhunt in the C: folder, keeping stty's view of the terminal before and after.
  std::string Command() const {
    const std::string binary = ShellQuote(DIRHUNT_BINARY);
    // The status is put aside at once because the second stty would overwrite $?; the last exit
    // hands it on, so that WaitForExit sees dirhunt's own status.
    return "cd " + ShellQuote((tree_ / "C").string()) + " && stty -g > " +
           ShellQuote((tree_ / "stty-before").string()) + " && " + binary +
           "; status=$?; stty -g > " + ShellQuote((tree_ / "stty-after").string()) +
           "; exit $status";
  }

  txwtest::TempTree tree_;
};

TEST_F(DirhuntEndToEndTest, FindsMailinAndHandsTheDirectoryToTheShell) {
  tree_.Dir("C");
  // The mixed case is deliberate: the search has to find MailIn, the screen shows it as D:\MAILIN,
  // and the hand-off file must hold the spelling on disk.
  tree_.Dir("D/MailIn");
  txwtest::TmuxSession session(
      Command(),
      {{"GTPATH", "C:\\GT"}, {"TXW_DRIVES", Drives()}, {"TXW_CWD_FILE", (tree_ / "cwd").string()}});
  ASSERT_TRUE(session.WaitFor("Searching for \\Mailin Directory", kWindowTimeout))
      << session.Capture();
  // Taken as soon as the text is there, since the program goes on without waiting for a key.
  const std::string searching = session.Capture();
  EXPECT_NE(searching.find("╔═════"), std::string::npos) << searching;
  // The raised frame on light grey: bright white edges, the top-right corner in black, as the
  // 256-colour table's entries of a terminal that says it has them.
  const std::string coloured = session.Capture(true);
  // 38;5 sets the foreground and 48;5 the background. Entry 248 of the table is a grey of 8 + 10 *
  // (248 - 232) = 168, next to the 170 of DOS light grey.
  EXPECT_NE(coloured.find("38;5;231m\x1b[48;5;248m╔═"), std::string::npos) << coloured;
  EXPECT_NE(coloured.find("38;5;16m╗"), std::string::npos) << coloured;
  ASSERT_TRUE(session.WaitFor("Successfully Changed To D:\\MAILIN", kWindowTimeout))
      << session.Capture();
  ASSERT_TRUE(session.WaitFor("Thank You For Using Dirhunt", kWindowTimeout)) << session.Capture();
  EXPECT_EQ(session.WaitForExit(kRunTimeout), 0);
  // The file gets the host's path, not the DOS path shown on the screen, because the shell has to
  // change to it.
  EXPECT_EQ(Contents(tree_ / "cwd"), (tree_ / "D" / "MailIn").string());
  // The terminal is given back as it was found: same settings, the dirhunt screen gone.
  EXPECT_EQ(Contents(tree_ / "stty-before"), Contents(tree_ / "stty-after"));
  EXPECT_EQ(session.Capture().find("Thank You"), std::string::npos) << session.Capture();
}

TEST_F(DirhuntEndToEndTest, WarnsInRedWithoutGtpath) {
  tree_.Dir("C/mailin");
  // GTPATH is left out here, which is what brings up the warning.
  txwtest::TmuxSession session(Command(), {{"TXW_DRIVES", Drives()}});
  ASSERT_TRUE(session.WaitFor("The GTPATH Evironment variable is not SET", kWindowTimeout))
      << session.Capture();
  const std::string coloured = session.Capture(true);
  // Bright white on red: the background is the DOS red, whichever colour form the host uses.
  EXPECT_TRUE(coloured.find("41m") != std::string::npos ||
              coloured.find("48;5;124m") != std::string::npos ||
              coloured.find("48;2;170;0;0") != std::string::npos)
      << coloured;
  // The missing variable is only a warning, so the run still counts as a success.
  EXPECT_EQ(session.WaitForExit(kRunTimeout), 0);
}

TEST_F(DirhuntEndToEndTest, PlainOutputWithoutATerminalHasNoEscapes) {
  tree_.Dir("C");
  // env -i passes on nothing but the variables named, so the tester's own settings cannot change
  // the result. Standard error is joined in, so the check for escapes covers both streams.
  const std::string output =
      txwtest::ShellOutput("cd " + ShellQuote((tree_ / "C").string()) + " && env -i TXW_DRIVES=" +
                           ShellQuote(tree_.DrivesSetting("C")) + " GTPATH=x " +
                           ShellQuote(DIRHUNT_BINARY) + " </dev/null 2>&1; echo \"exit=$?\"");
  EXPECT_EQ(output.find('\x1b'), std::string::npos) << output;
  EXPECT_NE(output.find("Searching for \\Mailin Directory"), std::string::npos) << output;
  EXPECT_NE(output.find("Warning \\Mailin NOT FOUND on any Drive"), std::string::npos) << output;
  EXPECT_NE(output.find("Thank You For Using Dirhunt"), std::string::npos) << output;
  // Finding no directory is a normal outcome with status 0, not an error.
  EXPECT_NE(output.find("exit=0"), std::string::npos) << output;
}

TEST_F(DirhuntEndToEndTest, PlainLinesThatTheOutputRefusesAreAnError) {
  tree_.Dir("C/mailin");
  const std::string run = "env -i TXW_DRIVES=" + ShellQuote(tree_.DrivesSetting("C")) +
                          " GTPATH=x " + ShellQuote(DIRHUNT_BINARY) + " </dev/null";
  // Base name for three files. In the script below the first run goes to the background and wait
  // $! fetches its status. The second feeds a pipe to true, which reads nothing; a pipeline gives
  // the status of its last command, so the subshell writes dirhunt's own status to a file. The
  // trap comes before the run because an ignored signal stays ignored in the program started.
  const std::string err = (tree_ / "err").string();
  // A full disk, and a pipe whose reader has gone with SIGPIPE ignored, side by side.
  const std::string output = txwtest::ShellOutput(
      run + " >/dev/full 2>" + ShellQuote(err + "-full") + " & (trap '' PIPE; " + run + " 2>" +
      ShellQuote(err + "-pipe") + "; echo \"pipe=$?\" >" + ShellQuote(err + "-status") +
      ") | true; wait $!; echo \"full=$?\"; cat " + ShellQuote(err + "-status"));
  // The order is fixed although the runs overlap: both lines are printed after the wait, the
  // pipe's from its file.
  EXPECT_EQ(output, "full=74\npipe=74\n");
  EXPECT_EQ(Contents(err + "-full"), "dirhunt: standard output: No space left on device\n");
  EXPECT_EQ(Contents(err + "-pipe"), "dirhunt: standard output: Broken pipe\n");
}

TEST_F(DirhuntEndToEndTest, BadSettingIsAOneLineErrorBeforeTheTerminalIsTouched) {
  ASSERT_EQ(mkfifo((tree_ / "fifo").c_str(), 0600), 0);
  // Each row is one bad value for one variable. 4294967302 is 2^32 + 6, which would pass as
  // version 6 if it were cut to 32 bits.
  const struct {
    std::string name, value;
    std::string shown = "";  // a part of the message, where it matters
  } settings[] = {
      {"TXW_DRIVES", "1=/srv"},
      {"TXW_DRIVES", "C=relative"},
      {"TXW_DRIVES", "C=/a;C=/b"},
      {"TXW_DRIVES", ";;", "no drive"},
      {"TXW_DRIVES", "C=/x;\x1b[2J", "\"\\e[2J\""},
      {"TXW_DOS_VERSION", "4294967302.22"},
      {"ESCDELAY", "abc"},
      {"ESCDELAY", "-5"},
      {"TXW_CWD_FILE", (tree_ / "missing/cwd").string(), "No such file or directory"},
      {"TXW_CWD_FILE", (tree_ / "fifo").string(), "not a regular file"},
      {"TXW_CWD_FILE", "/dev/null", "not a regular file"},
      {"TXW_CWD_FILE", "/missing/\x1b]0;evil\a", "/missing/\\e]0;evil\\x07"},
  };
  for (const auto& setting : settings) {
    // The order of the redirections matters: standard error first takes over the captured output,
    // then standard output is thrown away. What is left is the error text and the echoed status.
    const std::string output =
        txwtest::ShellOutput("env -i " + setting.name + "=" + ShellQuote(setting.value) + " " +
                             ShellQuote(DIRHUNT_BINARY) + " 2>&1 >/dev/null; echo \"exit=$?\"");
    // Some of the values carry ESC or BEL; the message must show them in escaped form, so that a
    // setting cannot send commands to the terminal.
    EXPECT_EQ(output.find('\x1b'), std::string::npos) << output;
    EXPECT_EQ(output.find('\a'), std::string::npos) << output;
    EXPECT_EQ(output.rfind("dirhunt: " + setting.name + ": ", 0), 0u) << output;
    // Rows that give no text to look for pass here; the prefix, line count and status still bind
    // them.
    EXPECT_NE(output.find(setting.shown), std::string::npos) << output;
    // One newline ends the message and one the echoed status, so the message itself is a single
    // line.
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 2) << output;
    EXPECT_NE(output.find("exit=2"), std::string::npos) << output;
  }
  // The fifo must not have been replaced by a regular file of the same name.
  EXPECT_TRUE(std::filesystem::is_fifo(tree_ / "fifo"));
}

TEST_F(DirhuntEndToEndTest, TheShellIsMovedOnlyWhenTheProgramMoved) {
  // Started outside every drive and without GTPATH: C: stays at its root, the shell stays.
  tree_.Dir("C");
  // The marker text would be overwritten by any hand-off, even one of the directory the shell is
  // already in.
  const std::filesystem::path cwd = tree_.File("cwd", "untouched");
  const std::string output = txwtest::ShellOutput(
      "cd " + ShellQuote(tree_.Root().string()) + " && env -i TXW_DRIVES=" +
      ShellQuote(tree_.DrivesSetting("C")) + " TXW_CWD_FILE=" + ShellQuote(cwd.string()) + " " +
      ShellQuote(DIRHUNT_BINARY) + " </dev/null >/dev/null 2>&1; echo \"exit=$?\"");
  EXPECT_EQ(output, "exit=0\n");
  EXPECT_EQ(Contents(cwd), "untouched");
}

TEST_F(DirhuntEndToEndTest, DumbTerminalGetsPlainLines) {
  tree_.Dir("C/mailin");
  txwtest::TmuxSession session(
      Command(), {{"GTPATH", "x"}, {"TXW_DRIVES", tree_.DrivesSetting("C")}, {"TERM", "dumb"}});
  // The exit is awaited first, so that the capture below holds all the lines.
  EXPECT_EQ(session.WaitForExit(kRunTimeout), 0);
  // Drawn with escape sequences, the screen would have gone with the alternate screen; plain
  // lines stay where they were written, from the top, without the windows' frames.
  const std::string screen = session.Capture();
  // A match at position 0 means that the three lines start in the top row with nothing before
  // them.
  EXPECT_EQ(screen.rfind("Searching for \\Mailin Directory\n"
                         "Successfully Changed To C:\\MAILIN\n"
                         "Thank You For Using Dirhunt\n",
                         0),
            0u)
      << screen;
  EXPECT_EQ(screen.find("═"), std::string::npos) << screen;
}

// One shell for the parameterised tests, with the pieces that differ from shell to shell.
struct Shell {
  // Both the command to run and the last part of the test's name.
  const char* name;
  // File name below SHELL_FUNCTIONS, sourced before dirhunt is called.
  const char* functions;
  const char* report;       // prints the function's status and the shell's directory
  const char* interactive;  // the shell as a user types into it, without the user's files
};

// Takes the tree and the drives from the end-to-end fixture and adds the shell as parameter.
class ShellFunctionTest : public DirhuntEndToEndTest,
                          public ::testing::WithParamInterface<Shell> {};

TEST_P(ShellFunctionTest, LeavesTheShellInTheMailinDirectory) {
  const Shell& shell = GetParam();
  tree_.Dir("C");
  tree_.Dir("D/mailin");
  // Put at the front of PATH, so that the binary under test is found before an installed one.
  const std::string binaryFolder = std::filesystem::path(DIRHUNT_BINARY).parent_path().string();
  // The file is sourced because only code running in the shell itself can change its directory; a
  // child process cannot. Dirhunt's own output is dropped so that the report is the only line
  // expected.
  const std::string script =
      std::string("source ") + ShellQuote(std::string(SHELL_FUNCTIONS "/") + shell.functions) +
      "; cd " + ShellQuote((tree_ / "C").string()) + "; dirhunt >/dev/null; " + shell.report;
  // HOME and PATH stand in double quotes for the outer shell to expand, as env -i would otherwise
  // remove them.
  const std::string output =
      txwtest::ShellOutput("env -i HOME=\"$HOME\" PATH=" + ShellQuote(binaryFolder) +
                           ":\"$PATH\" GTPATH=x TXW_DRIVES=" + ShellQuote(Drives()) + " " +
                           shell.name + " -c " + ShellQuote(script) + " 2>&1");
  EXPECT_EQ(output, "status=0 pwd=" + (tree_ / "D" / "mailin").string() + "\n");
}

// The shell functions' temporary files in a folder (fish keeps files of its own there too).
int CwdFiles(const std::filesystem::path& folder) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // Counts names that begin with the prefix; the rest of the name may be anything.
    count += entry.path().filename().string().rfind("dirhunt-cwd.", 0) == 0 ? 1 : 0;
  }
  return count;
}

TEST_P(ShellFunctionTest, RemovesItsTemporaryFileOnCtrlC) {
  const Shell& shell = GetParam();
  tree_.Dir("C");
  tree_.Dir("D");
  // Passed as TMPDIR, so that files of other runs cannot disturb the count.
  const std::filesystem::path temporary = tree_.Dir("tmp");
  const std::string binaryFolder = std::filesystem::path(DIRHUNT_BINARY).parent_path().string();
  txwtest::TmuxSession session(shell.interactive,
                               {{"PATH", binaryFolder + ":" + std::getenv("PATH")},
                                {"GTPATH", "x"},
                                {"TXW_DRIVES", Drives()},
                                {"TMPDIR", temporary.string()}});
  // The command line is typed as text, while Enter and C-c are names of keys, hence the separate
  // calls.
  session.SendKeys(std::string("source ") +
                       ShellQuote(std::string(SHELL_FUNCTIONS "/") + shell.functions) +
                       "; dirhunt; " + shell.report,
                   true);
  session.SendKeys("Enter");
  ASSERT_TRUE(session.WaitFor("Searching for \\Mailin Directory", kWindowTimeout))
      << session.Capture();
  // Without this check the count of 0 at the end would also pass if no file had ever been made.
  ASSERT_EQ(CwdFiles(temporary), 1);  // the file the function made
  session.SendKeys("C-c");
  // 130 is 128 + 2, the number of SIGINT. The report is printed after the function returns, so its
  // clean-up is over when the text appears.
  ASSERT_TRUE(session.WaitFor("status=130", kWindowTimeout)) << session.Capture();
  EXPECT_EQ(CwdFiles(temporary), 0) << session.Capture();
}

// Fish keeps the last status in $status where the others use $?, so each row brings its own
// report. The function at the end names the tests after the shell, which requires names that are
// unique and free of punctuation.
INSTANTIATE_TEST_SUITE_P(
    Shells, ShellFunctionTest,
    ::testing::Values(
        Shell{"bash", "dirhunt.bash", "echo \"status=$? pwd=$PWD\"", "bash --norc -i"},
        Shell{"zsh", "dirhunt.zsh", "echo \"status=$? pwd=$PWD\"", "zsh -f -i"},
        Shell{"fish", "dirhunt.fish", "echo \"status=$status pwd=$PWD\"", "fish --no-config -i"}),
    [](const ::testing::TestParamInfo<Shell>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace dirhunt
