/*
 * Runs the built txw binary as a user would and checks what comes back: exit status, standard
 * output, standard error and the state of the terminal. TxwOnPty starts the program on a
 * pseudo-terminal; a test then waits for a text that shows the dialog is drawn, often pauses for
 * kUserReaction, types raw key or mouse bytes, and calls ExitStatus(), which waits for the end.
 * Stdout() and Stderr() are read after that, because they are files the child writes while it
 * runs. The files have fixed names in the fixture's tree_, so a test reads the results of one run
 * before it starts the next. Refused command lines need no waiting or typing: they are checked for
 * status, message and an untouched terminal.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/pty_child.h"
#include "tests/support/temp_tree.h"
#include "tests/support/tmux_session.h"

namespace txwcmd {
namespace {

using std::chrono::milliseconds;

// The limit handed to the tmux session's waits. The waits of TxwOnPty take no limit from here.
constexpr milliseconds kPatience{10000};
// A dialog forgets the presses made before it waits, and it shows itself at the poll that does
// so: a click is sent this long after the dialog appears, as a user's would come.
constexpr milliseconds kUserReaction{200};
// Turns on SGR mouse reporting, the form that Press() and Release() build. Seeing it in the output
// means txw has asked for the mouse; its absence from a finished run means it did not.
constexpr std::string_view kMouseReports = "\x1b[?1006h";
// Leaves the alternate screen. The tests look for it in the output as proof that the user's own
// screen came back when the dialog ended.
constexpr std::string_view kLeaveScreen = "\x1b[?1049l";

using txwtest::Contents;

// Where txw's standard output goes: a file, a full disk, or a pipe whose reader has gone
// (with SIGPIPE ignored, as `trap '' PIPE` leaves it).
enum class Output { kFile, kFull, kPipeWithoutReader };

// The real txw on a pseudo-terminal of 25 x 80 that is its controlling terminal, with standard
// input from a file (/dev/null unless given) and standard output and error to files, as in
// `txw ... < x > y`.
class TxwOnPty {
 public:
  // The lambda prepares the child before it becomes txw, so the changes to folder, signals and
  // environment do not touch the test process. It reads stdoutFile_ and stderrFile_, which are
  // therefore initialised before pty_.
  TxwOnPty(const std::vector<std::string>& args, const txwtest::TempTree& tree,
           const std::vector<std::pair<std::string, std::string>>& environment = {},
           const std::filesystem::path& input = "/dev/null",
           const std::filesystem::path& workingDirectory = {}, Output output = Output::kFile)
      : stdoutFile_(tree / "stdout"), stderrFile_(tree / "stderr"), pty_([&](int slave) {
          // _exit ends the child without running the exit handlers or flushing the buffers it
          // inherited from the test process. No test expects 126, so a failed setup shows up as a
          // wrong status.
          if (!workingDirectory.empty() && chdir(workingDirectory.c_str()) != 0) _exit(126);
          std::filesystem::path outputPath = stdoutFile_;
          // Linux accepts opening this device for writing, but a write to it fails with ENOSPC,
          // "No space left on device".
          if (output == Output::kFull) outputPath = "/dev/full";
          if (output == Output::kPipeWithoutReader) {
            int ends[2];
            if (pipe(ends) != 0) _exit(126);
            // The pipe is made in the child, so closing this end leaves it with no reader at all.
            // A write to the other end then fails with EPIPE.
            close(ends[0]);
            dup2(ends[1], STDOUT_FILENO);
            // An ignored signal stays ignored across exec. With the default action the first write
            // would kill the program, and ExitStatus() would give 128 + 13 = 141 in place of the
            // program's own error status.
            signal(SIGPIPE, SIG_IGN);
            // With the path empty, standard output stays the pipe that dup2 has just put there.
            outputPath.clear();
          }
          // The order matters: fixed values come first so that the results do not depend on the
          // shell that runs the tests, and the caller's pairs are set last so that they win, as
          // TERM=dumb and TXW_MOUSE=0 must.
          setenv("TERM", "xterm-256color", 1);
          setenv("LANG", "C.UTF-8", 1);
          // LC_ALL takes precedence over LANG, so an inherited value would undo the UTF-8 locale
          // set above.
          unsetenv("LC_ALL");
          unsetenv("TXW_MOUSE");
          for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
          std::vector<std::string> argv{TXW_BINARY};
          argv.insert(argv.end(), args.begin(), args.end());
          txwtest::ExecOnTerminal(slave, argv, input, outputPath, stderrFile_);
        }) {}

  const std::string& terminalOutput() const { return pty_.output(); }
  std::string Stdout() const { return Contents(stdoutFile_); }
  std::string Stderr() const { return Contents(stderrFile_); }

  bool WaitForOutput(std::string_view text) { return pty_.WaitForOutput(text); }
  bool WaitForScreen(const std::function<bool(const txwtest::TerminalModel&)>& check) {
    return pty_.WaitForScreen(check);
  }
  void Type(std::string_view bytes) { pty_.Type(bytes); }
  bool Running() { return pty_.Running(); }

  // The status a shell reports: the exit status, or 128 + the signal that ended txw; -1 when
  // txw did not end in time (it is killed then).
  int ExitStatus() {
    // Wait() gives a status in the form of waitpid, to be taken apart with the W macros. An exit
    // with 3 gives 3 and an end by SIGTERM gives 128 + 15 = 143. SIGKILL is left out of that rule
    // because it is how an overdue txw is ended, and -1 matches no expected status.
    const int status = pty_.Wait();
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status) && WTERMSIG(status) != SIGKILL) return 128 + WTERMSIG(status);
    return -1;
  }

 private:
  // Must stay above pty_: members are initialised in the order of their declaration, and the
  // lambda given to pty_ uses both paths.
  std::filesystem::path stdoutFile_, stderrFile_;
  txwtest::PtyChild pty_;
};

// The default box for "Delete the file?" with a mouse spans columns 28 to 52 and rows 9 to 16;
// "OK" is at columns 30 to 39 and "Cancel" at 41 to 50, rows 13 to 15.
const std::vector<std::string> kYesNo{"yesno", "Delete the file?"};

// Button 0 is the left one and the final M means pressed. The arguments are row first but the
// report is column first, both counted from 1: Press(14, 34) gives "<0;34;14M" after the escape
// and bracket.
std::string Press(int row, int column) {
  return "\x1b[<0;" + std::to_string(column) + ";" + std::to_string(row) + "M";
}
// The same report with a small m, which means released. A click in these tests is a Press and a
// Release at the same cell.
std::string Release(int row, int column) {
  return "\x1b[<0;" + std::to_string(column) + ";" + std::to_string(row) + "m";
}

// GoogleTest makes a new fixture, and so a new tree, for each test. Within one test the tree is
// shared by all the runs, along with the names "stdout" and "stderr" in it.
class TxwEndToEndTest : public ::testing::Test {
 protected:
  txwtest::TempTree tree_;
};

TEST_F(TxwEndToEndTest, KeysAndClicksSetTheExitStatus) {
  struct Case {
    std::vector<std::string> args;
    std::string input;
    // 0 is the default button, 1 is Cancel and 255 is Esc, so a script can tell a refusal from an
    // escape. "Exit" in a notice counts as 0.
    int status;
  };
  // The clicks aim at row 14, the middle of the buttons' rows 13 to 15, and at columns 34 and 45,
  // inside OK and Cancel. In the Alt+C case the string is split after \x1b because a hexadecimal
  // escape takes in all the hex digits that follow: unsplit, the c would become part of the
  // number. That case ends with o, so its status 0 shows that the dialog was still open after
  // Alt+C.
  const Case cases[] = {
      {kYesNo, "o", 0},
      {kYesNo, "\r", 0},
      {kYesNo, "x\x1b", 255},  // Esc has its own status
      {kYesNo, "R", 1},
      // Alt+C is an extended key, which the dialog ignores, not Esc and c.
      {kYesNo,
       "\x1b"
       "co",
       0},
      // A terminal's answer to a colour query is no Esc either.
      {kYesNo, "\x1b]11;rgb:0000/0000/0000\x07o", 0},
      {kYesNo, Press(14, 34) + Release(14, 34), 0},
      {kYesNo, Press(14, 45) + Release(14, 45), 1},
      {kYesNo, "\x1b[<2;5;5M\x1b[<2;5;5m", 1},  // the right button, outside the box
      {{"notice", "Done."}, "e", 0},
      {{"notice", "Done."}, "\x1b", 255},
  };
  for (const Case& c : cases) {
    TxwOnPty txw(c.args, tree_);
    // Both waits are needed before a click: the first shows that txw listens to the mouse, the
    // second that the buttons have been drawn. A notice has no Cancel, so its "Exit" is awaited
    // instead.
    ASSERT_TRUE(txw.WaitForOutput(kMouseReports)) << txw.terminalOutput();
    ASSERT_TRUE(txw.WaitForOutput(c.args[0] == "yesno" ? "Cancel" : "Exit"));
    std::this_thread::sleep_for(kUserReaction);
    txw.Type(c.input);
    EXPECT_EQ(txw.ExitStatus(), c.status) << c.input;
    const std::string& shown = txw.terminalOutput();
    EXPECT_NE(shown.rfind(kLeaveScreen), std::string::npos) << "the screen was given back";
    EXPECT_EQ(txw.Stdout(), "") << "nothing but the terminal is written to";
    EXPECT_EQ(txw.Stderr(), "");
  }
}

TEST_F(TxwEndToEndTest, PickChoosesAmongTheLinesOfStandardInput) {
  {
    // The braces around the stream close it, and so write its buffer out, before txw opens the
    // file.
    std::ofstream items(tree_ / "items");
    items << "Apple\nBanana\ncherry\n";
  }
  struct Case {
    std::string input;
    int status;
    const char* printed;
  };
  // The list opens on Apple. Down or b moves to Banana, while c finds no item to jump to and Enter
  // takes Apple. Esc prints nothing, not even an empty line.
  const Case cases[] = {
      {"\x1b[B\r", 0, "Banana\n"},
      {"b\r", 0, "Banana\n"},
      {"c\r", 0, "Apple\n"},  // letters jump to upper-case starts only: "cherry" is not one
      {"\x1b", 255, ""},
  };
  for (const Case& c : cases) {
    // Standard input is the file of items, so the keys have to come from the controlling terminal,
    // which is where Type() sends them.
    TxwOnPty txw({"pick", "--title", "Fruit"}, tree_, {}, tree_ / "items");
    // The last item of the list is awaited, so the items above it are there too when the keys are
    // sent.
    ASSERT_TRUE(txw.WaitForOutput("cherry")) << txw.terminalOutput();
    std::this_thread::sleep_for(kUserReaction);
    txw.Type(c.input);
    EXPECT_EQ(txw.ExitStatus(), c.status) << c.input;
    EXPECT_EQ(txw.Stdout(), c.printed) << "printed after the screen was given back";
    EXPECT_EQ(txw.Stderr(), "");
  }
  // Items cut to the same text on the screen are still told apart: the one chosen is printed.
  TxwOnPty cut({"pick", "--width", "3", "Banana", "Band"}, tree_);
  ASSERT_TRUE(cut.WaitForOutput("Ban")) << cut.terminalOutput();
  std::this_thread::sleep_for(kUserReaction);
  // At width 3 both items read "Ban". Down and Enter take the second, and the full "Band" in the
  // output shows that the choice goes by its position in the list, not by the text on the screen.
  cut.Type("\x1b[B\r");
  EXPECT_EQ(cut.ExitStatus(), 0);
  EXPECT_EQ(cut.Stdout(), "Band\n");
}

TEST_F(TxwEndToEndTest, CheckRadioAndTaggedPickPrintTags) {
  {
    std::ofstream items(tree_ / "areas");
    // One item a line, with tabs between its tag, its text and its starting state. net and files
    // start marked, local does not.
    items << "net\tNet mail\ton\nlocal\tLocal mail\toff\nfiles\tFile areas\ton\n";
  }
  struct Case {
    std::vector<std::string> args;
    bool fromFile;
    std::string input;
    int status;
    const char* printed;
  };
  // In the first case Space clears net, Down moves to local and Space marks it, which leaves local
  // and files. Tab goes from the list to OK and then to Cancel, so two Tabs and Enter give 1,
  // while the radio case needs one Tab to accept files. A radio list left alone prints the item
  // that starts on, here b. Tags are printed, not the texts beside them.
  const Case cases[] = {
      {{"check"}, true, " \x1b[B \r", 0, "local\nfiles\n"},
      {{"check"}, true, "\t\t\r", 1, ""},
      {{"check", "a", "Apples", "off", "b", "Bread", "on"}, false, "\x1b", 255, ""},
      {{"radio"}, true, "\x1b[B\x1b[B \t\r", 0, "files\n"},
      {{"radio", "a", "Apples", "off", "b", "Bread", "on"}, false, "\r", 0, "b\n"},
      {{"pick", "--tags", "1", "Read mail", "2", "Write mail"}, false, "2\r", 0, "2\n"},
  };
  for (const Case& c : cases) {
    TxwOnPty txw(c.args, tree_, {},
                 c.fromFile ? tree_ / "areas" : std::filesystem::path("/dev/null"));
    // "File areas" is the last line of the file. "ead" occurs in both "Bread" and "Read mail", so
    // one text serves all the cases that take their items from arguments.
    ASSERT_TRUE(txw.WaitForOutput(c.fromFile ? "File areas" : "ead")) << txw.terminalOutput();
    std::this_thread::sleep_for(kUserReaction);
    txw.Type(c.input);
    EXPECT_EQ(txw.ExitStatus(), c.status) << c.args[0] << " " << c.input;
    EXPECT_EQ(txw.Stdout(), c.printed) << c.args[0] << " " << c.input;
    EXPECT_EQ(txw.Stderr(), "");
  }
  // A state must be on or off. No dialog is expected, so nothing is awaited or typed and
  // ExitStatus() does all the waiting.
  TxwOnPty refused({"check", "a", "Apples", "maybe"}, tree_);
  EXPECT_EQ(refused.ExitStatus(), 2);
  EXPECT_EQ(refused.Stderr(), "txw: check: expected on or off, got \"maybe\"\n");
  EXPECT_EQ(refused.terminalOutput(), "") << "refused before the terminal is touched";
}

TEST_F(TxwEndToEndTest, AMalformedMusicStringIsOneLineOnStderr) {
  // Positions in the message count from 1 and include the spaces: T120 fills 1 to 4, C is at 6, D
  // at 8 and Q at 10.
  TxwOnPty txw({"play", "T120 C D Q"}, tree_);
  EXPECT_EQ(txw.ExitStatus(), 2);
  EXPECT_EQ(txw.Stderr(), "txw: \"T120 C D Q\", position 10: unknown command 'Q'\n");
  EXPECT_EQ(txw.terminalOutput(), "");
}

TEST_F(TxwEndToEndTest, AHeldButtonShowsSunkenUntilReleased) {
  // The window's raised frame gives the two colours: its top-left corner is lit, its
  // bottom-right corner dark. OK's top-left corner is lit when raised and dark when sunken.
  auto okLook = [](const txwtest::TerminalModel& m) {
    // Compares colours, not glyphs, since a pressed button keeps its frame characters and swaps
    // its light and dark edges. Taking the colours from the window's own frame keeps the test free
    // of fixed colour codes. "neither" covers a button in any other state.
    const std::string& corner = m.At(13, 30).sgr;
    if (corner == m.At(9, 28).sgr) return std::string("raised");
    if (corner == m.At(16, 52).sgr) return std::string("sunken");
    return std::string("neither");
  };
  TxwOnPty txw(kYesNo, tree_);
  ASSERT_TRUE(txw.WaitForOutput(kMouseReports));
  ASSERT_TRUE(txw.WaitForScreen([&](const auto& m) { return okLook(m) == "raised"; }));
  std::this_thread::sleep_for(kUserReaction);
  txw.Type(Press(14, 34));
  EXPECT_TRUE(txw.WaitForScreen([&](const auto& m) { return okLook(m) == "sunken"; }));
  // Gives a dialog that wrongly acts on the press alone the time to end, so that the checks after
  // it would notice. The button must also still be sunken after the pause.
  std::this_thread::sleep_for(milliseconds(300));
  EXPECT_TRUE(txw.Running()) << "the dialog waits for the release";
  EXPECT_TRUE(txw.WaitForScreen([&](const auto& m) { return okLook(m) == "sunken"; }));
  // The release falls on the same cell as the press, and it is this that chooses OK.
  txw.Type(Release(14, 34));
  EXPECT_EQ(txw.ExitStatus(), 0);
}

TEST_F(TxwEndToEndTest, WithoutAMouseDriverTheHintIsShownAndNoMouseReportsAsked) {
  // The pair overrides the constructor, which has just removed TXW_MOUSE. The key hint is shown in
  // this mode, so it serves as the sign that the box is up.
  TxwOnPty txw(kYesNo, tree_, {{"TXW_MOUSE", "0"}});
  ASSERT_TRUE(txw.WaitForOutput("Enter = OK, Esc = Cancel")) << txw.terminalOutput();
  txw.Type("c");
  EXPECT_EQ(txw.ExitStatus(), 1);
  // Checked after the end, so it covers the whole output of the run, including anything sent on
  // the way out.
  EXPECT_EQ(txw.terminalOutput().find(kMouseReports), std::string::npos);
}

TEST_F(TxwEndToEndTest, ABadOptionIsOneLineOnStderrAndLeavesTheTerminalAlone) {
  // 12 is past the highest frame number, 9. The message names the option, the range and the value
  // given, and the run ends before anything is drawn.
  TxwOnPty txw({"yesno", "--frame", "12", "Delete?"}, tree_);
  EXPECT_EQ(txw.ExitStatus(), 2);
  EXPECT_EQ(txw.Stderr(), "txw: --frame: expected a whole number from 0 to 9, got \"12\"\n");
  EXPECT_EQ(txw.terminalOutput(), "");
}

// The file finder on C:, a folder with \DATA holding A.TXT, b.txt and notes.doc.
class TxwFileEndToEndTest : public TxwEndToEndTest {
 protected:
  // b.txt and notes.doc are in lower case on the host, so a printed path shows whether it is the
  // host's spelling or the upper-case DOS one.
  TxwFileEndToEndTest() {
    tree_.File("c/DATA/A.TXT");
    tree_.File("c/DATA/b.txt");
    tree_.File("c/DATA/notes.doc");
  }
  // Maps C: to the folder c of this test's tree. TxwOnPty does not add it by itself, so each run
  // of the finder has to pass it.
  std::vector<std::pair<std::string, std::string>> Drives() const {
    return {{"TXW_DRIVES", tree_.DrivesSetting("c")}};
  }
};

TEST_F(TxwFileEndToEndTest, PrintsTheChosenFilesHostOrDosPath) {
  // *.TXT lists A.TXT and b.txt, and Down reaches the second, printed with its host spelling. With
  // --dos a folder alone lists all three files, so two Downs reach notes.doc, printed in upper
  // case. A host folder works as well as a DOS one. Two Tabs and Enter press Cancel, which gives
  // 1, and Esc gives 255, both with nothing printed.
  const struct {
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string printed;
  } cases[] = {
      {{"file", "C:\\DATA\\*.TXT"}, "\x1b[B\r", 0, (tree_ / "c/DATA/b.txt").string() + "\n"},
      {{"file", "--dos", "c:\\data"}, "\x1b[B\x1b[B\r", 0, "C:\\DATA\\NOTES.DOC\n"},
      {{"file", "--no-mouse", (tree_ / "c/DATA").string()},
       "\r",
       0,
       (tree_ / "c/DATA/A.TXT").string() + "\n"},
      {{"file", "C:\\DATA\\*.TXT"}, "\x1b", 255, ""},
      {{"file", "C:\\DATA\\*.TXT"}, "\t\t\r", 1, ""},
  };
  for (const auto& c : cases) {
    TxwOnPty txw(c.args, tree_, Drives());
    ASSERT_TRUE(txw.WaitForOutput("Cancel")) << txw.terminalOutput();
    std::this_thread::sleep_for(kUserReaction);
    txw.Type(c.input);
    EXPECT_EQ(txw.ExitStatus(), c.status) << c.args.back();
    EXPECT_EQ(txw.Stdout(), c.printed) << c.args.back();
    EXPECT_NE(txw.terminalOutput().rfind(kLeaveScreen), std::string::npos);
  }
}

TEST_F(TxwFileEndToEndTest, AnErrorBoxOrOneMatchNeedNoList) {
  {
    // No file matches, so a box with one message replaces the list. Enter closes it, and the
    // status is that of Cancel with nothing printed. The block ends this run before the next
    // begins.
    TxwOnPty txw({"file", "C:\\DATA\\*.XYZ"}, tree_, Drives());
    ASSERT_TRUE(txw.WaitForOutput("No match found!")) << txw.terminalOutput();
    std::this_thread::sleep_for(kUserReaction);
    txw.Type("\r");
    EXPECT_EQ(txw.ExitStatus(), 1);
    EXPECT_EQ(txw.Stdout(), "");
  }
  {
    // The folder does not exist, which gives another message than an empty match, but the same
    // status 1.
    TxwOnPty txw({"file", "/nowhere/at/all"}, tree_, Drives());
    ASSERT_TRUE(txw.WaitForOutput("Illegal drive or directory!")) << txw.terminalOutput();
    std::this_thread::sleep_for(kUserReaction);
    txw.Type("\r");
    EXPECT_EQ(txw.ExitStatus(), 1);
  }
  // The pattern fits notes.doc alone, so it is the answer at once: no key is typed and the run
  // still ends with 0.
  TxwOnPty txw({"file", "--dos", "C:\\DATA\\*.DOC"}, tree_, Drives());
  EXPECT_EQ(txw.ExitStatus(), 0);
  EXPECT_EQ(txw.Stdout(), "C:\\DATA\\NOTES.DOC\n");
}

TEST_F(TxwFileEndToEndTest, APatternAloneOrAFolderNameAreTakenInTheCurrentFolder) {
  // Two files are needed in SUB. With a single match the finder would answer without showing the
  // list that the loop below waits for.
  tree_.File("c/DATA/SUB/x.txt");
  tree_.File("c/DATA/SUB/y.txt");
  const struct {
    std::string spec;
    std::string printed;
  } cases[] = {
      {"*.txt", "C:\\DATA\\B.TXT\n"},
      {"sub", "C:\\DATA\\SUB\\Y.TXT\n"},
      {"sub\\*.TXT", "SUB\\Y.TXT\n"},  // relative, as the routine returns it
  };
  for (const auto& c : cases) {
    // The child starts in the host folder c/DATA, which the drive setting makes C:\DATA, so the
    // specs are resolved there. /dev/null is named just to reach the parameter after it.
    TxwOnPty txw({"file", "--dos", c.spec}, tree_, Drives(), "/dev/null", tree_ / "c/DATA");
    ASSERT_TRUE(txw.WaitForOutput("Cancel")) << c.spec << txw.terminalOutput();
    std::this_thread::sleep_for(kUserReaction);
    // Down and Enter take the second file in each case: b.txt in DATA, y.txt in SUB. A folder's
    // name gives a full path, while a pattern that names the folder keeps the relative form.
    txw.Type("\x1b[B\r");
    EXPECT_EQ(txw.ExitStatus(), 0) << c.spec;
    EXPECT_EQ(txw.Stdout(), c.printed) << c.spec;
  }
}

TEST_F(TxwFileEndToEndTest, ABadOptionIsOneLineBeforeTheTerminal) {
  // 300 is above 255, the highest value --attr takes, so the finder is not opened.
  TxwOnPty txw({"file", "--attr", "300"}, tree_, Drives());
  EXPECT_EQ(txw.ExitStatus(), 2);
  EXPECT_EQ(txw.Stderr(), "txw: --attr: expected a whole number from 0 to 255, got \"300\"\n");
  EXPECT_EQ(txw.terminalOutput(), "");
}

TEST_F(TxwEndToEndTest, CodePageGlyphsAndTypographyReachTheScreenAsGlyphs) {
  // The bullet, the note and the arrows have glyphs of their own in code page 437 and must
  // survive. The curly quotes, the long dash and the ellipsis have none, so plain quotes, a hyphen
  // and three dots are expected in their place.
  TxwOnPty txw({"notice", "\u2022 \u266a \u2191\u2193 \u201cquoted\u201d \u2014 end\u2026"}, tree_);
  const std::string shown = "\u2022 \u266a \u2191\u2193 \"quoted\" - end...";
  // Joins the cells of each row before searching. The raw output could have escape sequences
  // between the characters, and the column at which the text starts does not matter here.
  EXPECT_TRUE(txw.WaitForScreen([&](const txwtest::TerminalModel& model) {
    for (int row = 1; row <= model.rows(); ++row) {
      std::string text;
      for (int c = 1; c <= model.columns(); ++c) text += model.At(row, c).glyph;
      if (text.find(shown) != std::string::npos) return true;
    }
    return false;
  })) << txw.terminalOutput();
  // The glyphs' own bytes (7, 13, 24, 25) never reach the terminal raw.
  EXPECT_EQ(txw.terminalOutput().find_first_of("\x07\x0d\x18\x19"), std::string::npos);
  txw.Type("\r");
  EXPECT_EQ(txw.ExitStatus(), 0);
}

TEST_F(TxwEndToEndTest, WithoutColoursAWindowIsOneReverseBoxAndItsBarPlain) {
  // Each window runs from its first top-left corner to its last bottom-right one; inside, the
  // rows that hold a cell not in reverse are said by their text, or none.
  struct Case {
    std::vector<std::string> args;
    std::string last;      // a text that shows once the window is whole
    std::string plainRow;  // empty: every cell is reverse
  };
  const Case cases[] = {
      {{"yesno", "--title", "Delete", "x"}, "Cancel", ""},  // frame edges, text, buttons alike
      {{"pick", "general", "sysop", "files"}, "files", "general"},
  };
  for (const Case& c : cases) {
    TxwOnPty txw(c.args, tree_, {{"NO_COLOR", "1"}});
    std::vector<std::string> plainRows;
    const bool shown = txw.WaitForScreen([&](const txwtest::TerminalModel& model) {
      // Rows and columns count from 1, so 0 can stand for a corner not found yet.
      int top = 0, left = 0, bottom = 0, right = 0;
      for (int row = 1; row <= model.rows(); ++row) {
        for (int column = 1; column <= model.columns(); ++column) {
          const std::string& glyph = model.At(row, column).glyph;
          // Takes the first top-left corner, double or single, and keeps it, while the
          // bottom-right one is overwritten until the last. The buttons inside a window have
          // corners of their own, and this way they do not shrink the area to be checked.
          if (top == 0 && (glyph == "\u2554" || glyph == "\u250C")) top = row, left = column;
          if (glyph == "\u255D" || glyph == "\u2518") bottom = row, right = column;
        }
      }
      // A frame needs at least four rows to count: top 9 with bottom 11 is turned down, bottom 12
      // is accepted. A lone button, three rows high, is thus not taken for the window.
      if (top == 0 || bottom <= top + 2) return false;
      // The check can run on several states of the screen while txw draws. Without this, rows of a
      // half-drawn window would still be in the list when the window is whole.
      plainRows.clear();
      bool whole = false;
      for (int row = top; row <= bottom; ++row) {
        std::string text;
        bool plain = false;
        for (int column = left; column <= right; ++column) {
          text += model.At(row, column).glyph;
          // One cell out of reverse is enough to make the row plain.
          plain = plain || !model.At(row, column).style.reverse;
        }
        if (plain) plainRows.push_back(text);
        whole = whole || text.find(c.last) != std::string::npos;
      }
      // False means keep waiting. plainRows therefore describes the screen on which the last text
      // was seen.
      return whole;
    });
    ASSERT_TRUE(shown) << c.args[0];
    if (c.plainRow.empty()) {
      EXPECT_EQ(plainRows, std::vector<std::string>()) << c.args[0];
    } else {
      // Without colours the selection bar can be told apart just by not being in reverse, so
      // exactly one row may be plain, and it must be the one with the first item.
      ASSERT_EQ(plainRows.size(), 1u) << c.args[0];
      EXPECT_NE(plainRows[0].find(c.plainRow), std::string::npos) << plainRows[0];
    }
    txw.Type("\x1b");
    EXPECT_EQ(txw.ExitStatus(), 255) << c.args[0];
  }
}

TEST_F(TxwEndToEndTest, ADumbTerminalIsRefusedWithOneLine) {
  // An empty TERM is set, not removed, and must give the message that covers both. The first
  // character of term tells the cases apart below. Status 3 keeps an unfit terminal apart from a
  // wrong command line, which gives 2.
  for (const char* term : {"dumb", ""}) {
    TxwOnPty txw(kYesNo, tree_, {{"TERM", term}});
    EXPECT_EQ(txw.ExitStatus(), 3) << term;
    EXPECT_EQ(txw.Stderr(), std::string("txw: ") +
                                (*term ? "TERM=dumb" : "TERM is unset or empty") +
                                ": the terminal takes no escape sequences to show the dialog\n");
    EXPECT_EQ(txw.terminalOutput(), "");
  }
}

TEST_F(TxwEndToEndTest, ControlBytesInAnErrorAreShownEscaped) {
  // Printed raw, this value would set the title of the terminal window. The message must show the
  // escape byte as \e and the bell as \x07 instead.
  TxwOnPty txw({"notice", "--frame", "\x1b]0;evil\a", "x"}, tree_);
  EXPECT_EQ(txw.ExitStatus(), 2);
  EXPECT_EQ(txw.Stderr(),
            "txw: --frame: expected a whole number from 0 to 9, got \"\\e]0;evil\\x07\"\n");
  EXPECT_EQ(txw.terminalOutput(), "");
}

TEST(TxwSmallTerminalTest, TheWholeDialogIsInViewOn40x10And80x24) {
  const struct {
    std::string_view what;
    std::string arguments;
    int columns, rows;
  } cases[] = {
      {"40x10, the default box", "yesno 'Delete the file?'", 40, 10},
      {"80x24, a box down to row 25", "yesno --box 10,18,50,25 'Delete the file?'", 80, 24},
  };
  for (const auto& c : cases) {
    // TxwOnPty has a fixed size of 25 by 80, so tmux supplies the smaller screens. The command is
    // one shell string, hence the quoting of the path and of the text with spaces. The second box
    // ends on row 25 of a terminal with 24 rows, so it is in view only if the picture is moved.
    txwtest::TmuxSession session(txwtest::ShellQuote(TXW_BINARY) + " " + c.arguments, {}, c.columns,
                                 c.rows);
    ASSERT_TRUE(session.WaitFor("Delete the file?", kPatience)) << c.what << session.Capture();
    // Both corners of the frame and both buttons are on the terminal.
    const std::string screen = session.Capture();
    // The top-left and bottom-right corners together show that the frame is not cut at any edge.
    for (const char* part : {"\u2554", "\u255D", "OK", "Cancel"}) {
      EXPECT_NE(screen.find(part), std::string::npos) << c.what << ": " << part << "\n" << screen;
    }
    session.SendKeys("Enter");
    EXPECT_EQ(session.WaitForExit(kPatience), 0) << c.what;
  }
}

// File's box covers columns 1 to 8, its items on rows 3 and 4; Help's title is at column 13,
// its box from column 12 with "About" on row 4.
const std::vector<std::string> kMenuBar{"menubar", "--menu", "~File=~Open,~Save", "--menu",
                                        "~Run=",   "--menu", "~Help=~Keys,~About"};

TEST_F(TxwEndToEndTest, MenuBarPrintsTheChoiceAfterGivingTheTerminalBack) {
  struct Case {
    const char* what;
    // Must have an even length, as the loop reads steps[i + 1] without a check. An empty second
    // text belongs to an input that ends txw, when there is nothing left to wait for.
    std::vector<std::string> steps;  // input, then the text that shows it was taken in
    int status;
    std::string printed;
  };
  // The output is menu number, item number and text, with tabs between. Enter opens File, and Down
  // moves from Open to Save: 1, 2. Column 14 of row 1 lies on Help, and row 4 holds its second
  // item: 3, 2. Run has no items and is chosen directly, so its item number is 0. The tilde marks
  // the hot letter and is not printed.
  const Case cases[] = {
      {"keys", {"\r", "Open", "\x1b[B\r", ""}, 0, "1\t2\tSave\n"},
      {"clicks",
       {Press(1, 14) + Release(1, 14), "bout", Press(4, 15) + Release(4, 15), ""},
       0,
       "3\t2\tAbout\n"},
      {"a command title by its hot letter", {"r", ""}, 0, "2\t0\tRun\n"},
      {"esc in a menu", {"\r", "Open", "\x1b", ""}, 255, ""},
  };
  for (const Case& c : cases) {
    TxwOnPty txw(kMenuBar, tree_);
    ASSERT_TRUE(txw.WaitForOutput(kMouseReports)) << c.what;
    // The first letter is left out, here and in "bout" and "aste", because the search is on raw
    // output and a hot letter in its own colour may be separated from the rest by an escape
    // sequence.
    ASSERT_TRUE(txw.WaitForOutput("elp")) << c.what << txw.terminalOutput();
    for (std::size_t i = 0; i < c.steps.size(); i += 2) {
      std::this_thread::sleep_for(kUserReaction);
      txw.Type(c.steps[i]);
      if (!c.steps[i + 1].empty()) {
        ASSERT_TRUE(txw.WaitForOutput(c.steps[i + 1])) << c.what;
      }
    }
    EXPECT_EQ(txw.ExitStatus(), c.status) << c.what;
    EXPECT_EQ(txw.Stdout(), c.printed) << c.what;
    EXPECT_EQ(txw.Stderr(), "") << c.what;
    const std::string& shown = txw.terminalOutput();
    EXPECT_NE(shown.rfind(kLeaveScreen), std::string::npos) << c.what;
  }
}

TEST_F(TxwEndToEndTest, MenuPrintsTheChosenItem) {
  TxwOnPty txw({"menu", "~Copy", "C~ut", "~Paste"}, tree_);
  ASSERT_TRUE(txw.WaitForOutput("aste"));
  // The hot letter need not be the first: u is marked in "C~ut". The item is printed by number and
  // text, without the tilde, and with no menu number, since there is one menu.
  txw.Type("u");
  EXPECT_EQ(txw.ExitStatus(), 0);
  EXPECT_EQ(txw.Stdout(), "2\tCut\n");
}

TEST_F(TxwEndToEndTest, MenusThatCannotBeShownAreRefusedBeforeTheTerminalIsTouched) {
  // With the bar on row 24, a menu of one item needs its top edge on 25, the item on 26 and the
  // bottom edge on 27, but the screen ends at 25.
  TxwOnPty txw({"menubar", "--row", "24", "--menu", "F=a"}, tree_);
  EXPECT_EQ(txw.ExitStatus(), 2);
  EXPECT_EQ(txw.Stderr(), "txw: menu \"F\" needs rows 25 to 27, past row 25\n");
  EXPECT_EQ(txw.terminalOutput(), "");
}

TEST_F(TxwEndToEndTest, InputThatCannotBeListedIsRefusedBeforeTheTerminalIsTouched) {
  const std::filesystem::path folder = tree_.Dir("folder");
  struct Case {
    std::vector<std::string> args;
    std::filesystem::path input;
    std::string error;
  };
  // A folder can be opened but not read as text, so the system's own reason is passed on. /dev/tty
  // as standard input is the terminal itself: txw would wait there for lines while the user waits
  // for a dialog, so it has to say what is missing.
  const Case cases[] = {
      {{"view", folder.string()},
       "/dev/null",
       "cannot read \"" + folder.string() + "\": Is a directory"},
      {{"view"},
       "/dev/tty",
       "no FILE given and standard input is a terminal: name a FILE or pipe the text in"},
      {{"pick"},
       "/dev/tty",
       "no ITEM given and standard input is a terminal: give the items as arguments or as lines on "
       "standard input"},
  };
  for (const Case& c : cases) {
    TxwOnPty txw(c.args, tree_, {}, c.input);
    EXPECT_EQ(txw.ExitStatus(), 2) << c.error;
    EXPECT_EQ(txw.Stderr(), "txw: " + c.error + "\n");
    EXPECT_EQ(txw.terminalOutput(), "") << c.error;
  }
}

TEST_F(TxwEndToEndTest, DatePrintsTheDateAndExitsWithTheKeyThatLeftIt) {
  struct Case {
    std::vector<std::string> args;
    std::string shown, input;
    int status;
    std::string printed;
  };
  // Digits alone are enough, since the field supplies the slashes. A short initial date is filled
  // out, 5/3/94 to 05/03/1994. Tab leaves with 4 and still prints the date; Esc leaves with 255
  // and prints an empty line. For "today" the test waits just for "/20", the start of the year,
  // because the rest changes with the day it runs.
  const Case cases[] = {
      {{"date"}, "DD/MM/YYYY", "05032027\r", 0, "05/03/2027\n"},
      {{"date", "--initial", "5/3/94"}, "05/03/1994", "\t", 4, "05/03/1994\n"},
      {{"date", "--at", "3,5", "--initial", "today"}, "/20", "\x1b", 255, "\n"},
      // Refused, then Home and 28, all in one burst.
      {{"date"}, "DD/MM/YYYY", "31/02/2027\r\x1b[H28\r", 0, "28/02/2027\n"},
      // Esc leaves a field holding an impossible date.
      {{"date", "--initial", "28/02/2027"}, "28/02/2027", "31\x1b", 255, "\n"},
  };
  for (const Case& c : cases) {
    TxwOnPty txw(c.args, tree_);
    ASSERT_TRUE(txw.WaitForOutput(c.shown)) << txw.terminalOutput();
    std::this_thread::sleep_for(kUserReaction);
    txw.Type(c.input);
    EXPECT_EQ(txw.ExitStatus(), c.status) << c.input;
    EXPECT_EQ(txw.Stdout(), c.printed) << c.input;
    EXPECT_EQ(txw.Stderr(), "");
  }
}

TEST_F(TxwEndToEndTest, HelpShowsTheShippedHelpFile) {
  // The help files come from the folder the build names, so the test reads the real ones.
  TxwOnPty txw({"help", "dates"}, tree_, {{"TXW_HELP_PATH", TXW_HELP_DIR}});
  ASSERT_TRUE(txw.WaitForOutput("Typing a date")) << txw.terminalOutput();
  std::this_thread::sleep_for(kUserReaction);
  txw.Type("\x1b[B\r");  // Down, Enter: the first topic
  EXPECT_TRUE(txw.WaitForScreen([](const txwtest::TerminalModel& m) {
    std::string row;
    // Columns 7 to 42 are 36 cells, exactly the length of the expected sentence. Comparing the
    // whole string, not searching in it, also fixes the place where the text starts.
    for (int column = 7; column <= 42; ++column) row += m.At(4, column).glyph;
    return row == "Type the day, the month and the year";
  })) << txw.terminalOutput();
  // Leaving takes two presses of Esc from the topic. The pause keeps the two bytes from arriving
  // as one burst. The status is 0, not 255, as there was nothing to choose.
  txw.Type("\x1b");
  std::this_thread::sleep_for(kUserReaction);
  txw.Type("\x1b");
  EXPECT_EQ(txw.ExitStatus(), 0);
  EXPECT_EQ(txw.Stdout(), "");
}

TEST_F(TxwEndToEndTest, BlankPrintsTheNameOfTheKeyThatEndedIt) {
  const struct {
    std::string input;
    int status;
    // Here Esc is a key like the others: it is printed by name with status 0. F1 arrives as the
    // three bytes ESC O P. A click ends the blanking but has no name, so nothing is printed. 130
    // is 128 + 2, the number of SIGINT, and ExitStatus() gives it for an exit with 130 and for an
    // end by the signal alike.
    std::string printed;
  } cases[] = {
      {"\x1bOP", 0, "F1\n"}, {"a", 0, "a\n"},
      {"\x1b", 0, "Esc\n"},  {"\x1b[<0;5;5M\x1b[<0;5;5m", 0, ""},
      {"\x03", 130, ""},  // Ctrl-C interrupts, as in every subcommand
  };
  for (const auto& c : cases) {
    TxwOnPty txw({"blank", "--interval", "100"}, tree_);
    ASSERT_TRUE(txw.WaitForOutput("blanked")) << txw.terminalOutput();
    std::this_thread::sleep_for(kUserReaction);
    txw.Type(c.input);
    EXPECT_EQ(txw.ExitStatus(), c.status) << c.printed;
    EXPECT_EQ(txw.Stdout(), c.printed);
    EXPECT_NE(txw.terminalOutput().rfind(kLeaveScreen), std::string::npos) << c.printed;
  }
}

TEST_F(TxwEndToEndTest, AnAnswerThatTheOutputRefusesIsAnError) {
  // Each command gets as far as writing its answer, and that write fails. 74 differs from the
  // statuses of Cancel and Esc, so a script does not take a lost answer for a refusal. --help
  // draws nothing, so its empty text skips the waiting and typing.
  const struct {
    std::vector<std::string> args;
    std::string shown, input;
    Output output;
    std::string error;
  } cases[] = {
      {{"pick", "alpha", "beta"}, "beta", "\r", Output::kFull, "No space left on device"},
      {{"pick", "alpha", "beta"}, "beta", "\r", Output::kPipeWithoutReader, "Broken pipe"},
      {{"menu", "Copy", "Move"}, "Move", "\r", Output::kFull, "No space left on device"},
      {kMenuBar, "elp", "r", Output::kPipeWithoutReader, "Broken pipe"},
      {{"date"}, "DD/MM/YY", "\r", Output::kFull, "No space left on device"},
      {{"blank"}, "blanked", "a", Output::kFull, "No space left on device"},
      {{"--help"}, "", "", Output::kFull, "No space left on device"},
  };
  for (const auto& c : cases) {
    TxwOnPty txw(c.args, tree_, {}, "/dev/null", {}, c.output);
    if (!c.shown.empty()) {
      ASSERT_TRUE(txw.WaitForOutput(c.shown)) << txw.terminalOutput();
      std::this_thread::sleep_for(kUserReaction);
      txw.Type(c.input);
    }
    EXPECT_EQ(txw.ExitStatus(), 74) << c.args[0];
    EXPECT_EQ(txw.Stderr(), "txw: standard output: " + c.error + "\n") << c.args[0];
  }
}

}  // namespace
}  // namespace txwcmd

namespace txwcmd {
namespace {

// The text of the terminal's screen as the output so far leaves it, row by row.
std::string ScreenText(const txwtest::TerminalModel& model) {
  std::string text;
  for (int row = 1; row <= model.rows(); ++row) {
    for (int c = 1; c <= model.columns(); ++c) text += model.At(row, c).glyph;
    // Each row ends with a newline, so a search cannot match text that runs from the end of one
    // row into the next.
    text += '\n';
  }
  return text;
}

TEST_F(TxwEndToEndTest, InputPrintsWhatWasTypedInUtf8) {
  struct Case {
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string printed;
  };
  // C3 AB is one letter in UTF-8, typed as two bytes and printed as the same two. In "Ann" the
  // cursor starts at the end: the DEL byte removes an n and a makes it "Ana". That literal is
  // split because a is a hex digit and would extend \x7f. Two Tabs reach Cancel, which prints
  // nothing. A password is printed as typed, whether or not --hidden is given.
  const Case cases[] = {
      {{"input", "Your name:"}, "Zo\xC3\xAB\r", 0, "Zo\xC3\xAB\n"},
      {{"input", "--initial", "Ann", "Your name:"},
       "\x7f"
       "a\r",
       0,
       "Ana\n"},
      {{"input", "Your name:"}, "x\t\t\r", 1, ""},
      {{"input", "Your name:"}, "x\x1b", 255, ""},
      {{"input", "--password", "PIN:"}, "s3cret\r", 0, "s3cret\n"},
      {{"input", "--password", "--hidden", "PIN:"}, "s3cret\r", 0, "s3cret\n"},
  };
  for (const Case& c : cases) {
    TxwOnPty txw(c.args, tree_);
    ASSERT_TRUE(txw.WaitForOutput("Cancel")) << txw.terminalOutput();
    std::this_thread::sleep_for(kUserReaction);
    txw.Type(c.input);
    EXPECT_EQ(txw.ExitStatus(), c.status) << c.input;
    EXPECT_EQ(txw.Stdout(), c.printed) << c.input;
    EXPECT_EQ(txw.Stderr(), "");
    // Looks at the first argument after the subcommand, so a password case has to put --password
    // there. Standard output must hold the secret and the terminal must not.
    if (c.args[1] == "--password") {
      EXPECT_EQ(txw.terminalOutput().find("s3cret"), std::string::npos) << "never on the screen";
    }
  }
}

TEST_F(TxwEndToEndTest, GaugeShowsEachLineOfStandardInputAndNamesTheBadOnes) {
  {
    std::ofstream input(tree_ / "progress");
    input << "20\nhalf\nXXX\n90\nAlmost done\nXXX\n";
  }
  TxwOnPty txw({"gauge", "Copying"}, tree_, {}, tree_ / "progress");
  // No key is typed: the gauge ends when its input does. The bad line leaves the status at 0.
  EXPECT_EQ(txw.ExitStatus(), 0);
  EXPECT_NE(txw.terminalOutput().find("20%"), std::string::npos);
  EXPECT_NE(txw.terminalOutput().find("Almost done"), std::string::npos);
  EXPECT_NE(txw.terminalOutput().find("90%"), std::string::npos);
  EXPECT_EQ(txw.Stderr(), "txw: gauge: line 2: \"half\" is no percentage 0-100\n");
  EXPECT_EQ(txw.Stdout(), "");
}

TEST_F(TxwEndToEndTest, AGaugeWithTheTerminalForItsInputIsRefusedUpFront) {
  // A gauge reads its percentages from standard input. /dev/tty opens the pseudo-terminal there,
  // so nothing would ever be piped in.
  TxwOnPty txw({"gauge", "Copying"}, tree_, {}, "/dev/tty");
  EXPECT_EQ(txw.ExitStatus(), 2);
  EXPECT_EQ(txw.Stderr(),
            "txw: standard input is the terminal: give the input through a pipe or a file\n");
  EXPECT_EQ(txw.terminalOutput(), "") << "the terminal was not touched";
}

TEST_F(TxwEndToEndTest, InfoLeavesItsBoxOnTheNormalScreen) {
  // info draws its box and ends without waiting for a key, so the box has to remain on the screen
  // for the user to see it.
  TxwOnPty txw({"info", "--title", "Mail", "Sorting the mail..."}, tree_);
  EXPECT_EQ(txw.ExitStatus(), 0);
  EXPECT_EQ(txw.terminalOutput().find("\x1b[?1049h"), std::string::npos)
      << "no alternate screen to give back";
  // txw has ended by now, and the model still holds what it left. The frame characters in the
  // searched texts check the space around the message and the place of the title in the top edge.
  EXPECT_TRUE(txw.WaitForScreen([](const txwtest::TerminalModel& model) {
    const std::string text = ScreenText(model);
    return text.find("║  Sorting the mail...  ║") != std::string::npos &&
           text.find("╔╡Mail╞") != std::string::npos;
  })) << txw.terminalOutput();
  EXPECT_EQ(txw.Stdout(), "");
  EXPECT_EQ(txw.Stderr(), "");
}

}  // namespace
}  // namespace txwcmd
