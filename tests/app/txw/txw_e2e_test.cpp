#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/host/terminal/terminal_model.h"
#include "tests/support/temp_tree.h"
#include "tests/support/tmux_session.h"

namespace txwcmd {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

constexpr milliseconds kPatience{10000};
// A dialog forgets the presses made before it waits, and it shows itself at the poll that does
// so: a click is sent this long after the dialog appears, as a user's would come.
constexpr milliseconds kUserReaction{200};
constexpr std::string_view kMouseReports = "\x1b[?1006h";
constexpr std::string_view kLeaveScreen = "\x1b[?1049l";

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The real txw on a pseudo-terminal of 25 x 80 that is its controlling terminal, with standard
// input from /dev/null and standard output and error to files, as in `txw ... < x > y`.
class TxwOnPty {
 public:
  TxwOnPty(const std::vector<std::string>& args, const txwtest::TempTree& tree,
           const std::vector<std::pair<std::string, std::string>>& environment = {})
      : stdoutFile_(tree / "stdout"), stderrFile_(tree / "stderr") {
    winsize size{25, 80, 0, 0};
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      setenv("TERM", "xterm-256color", 1);
      setenv("LANG", "C.UTF-8", 1);
      unsetenv("LC_ALL");
      unsetenv("TXW_MOUSE");
      for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
      const int in = open("/dev/null", O_RDONLY);
      const int out = open(stdoutFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int err = open(stderrFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(in, 0);
      dup2(out, 1);
      dup2(err, 2);
      std::vector<char*> argv{const_cast<char*>(TXW_BINARY)};
      for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      execv(TXW_BINARY, argv.data());
      _exit(127);
    }
  }
  ~TxwOnPty() {
    if (!ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(master_);
  }

  const std::string& terminalOutput() const { return output_; }
  std::string Stdout() const { return Contents(stdoutFile_); }
  std::string Stderr() const { return Contents(stderrFile_); }

  bool WaitForOutput(std::string_view text) {
    return WaitUntil([&] { return output_.find(text) != std::string::npos; });
  }
  bool WaitForScreen(const std::function<bool(const host::testing::TerminalModel&)>& check) {
    return WaitUntil([&] {
      host::testing::TerminalModel model(25, 80);
      model.Apply(output_);
      return check(model);
    });
  }
  void Type(std::string_view bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  bool Running() { return waitpid(pid_, &status_, WNOHANG) == 0; }

  // The exit status, or -1 when txw did not end in time (it is killed then).
  int ExitStatus() {
    const auto giveUp = Clock::now() + kPatience;
    while (!ended_) {
      Read(10);
      if (waitpid(pid_, &status_, WNOHANG) == pid_) {
        ended_ = true;
      } else if (Clock::now() > giveUp) {
        return -1;
      }
    }
    while (Read(20)) {
    }
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  }

 private:
  bool Read(int timeoutMs) {
    pollfd ready{master_, POLLIN, 0};
    if (poll(&ready, 1, timeoutMs) <= 0) return false;
    char buffer[8192];
    const ssize_t count = read(master_, buffer, sizeof buffer);
    if (count <= 0) return false;
    output_.append(buffer, static_cast<std::size_t>(count));
    return true;
  }
  bool WaitUntil(const std::function<bool()>& done) {
    const auto giveUp = Clock::now() + kPatience;
    while (!done()) {
      if (Clock::now() > giveUp) return false;
      Read(20);
    }
    return true;
  }

  std::filesystem::path stdoutFile_, stderrFile_;
  int master_ = -1;
  pid_t pid_ = -1;
  int status_ = 0;
  bool ended_ = false;
  std::string output_;
};

// The default box for "Delete the file?" with a mouse spans columns 28 to 52 and rows 9 to 16;
// "OK" is at columns 30 to 39 and "Cancel" at 41 to 50, rows 13 to 15.
const std::vector<std::string> kYesNo{"yesno", "Delete the file?"};

std::string Press(int row, int column) {
  return "\x1b[<0;" + std::to_string(column) + ";" + std::to_string(row) + "M";
}
std::string Release(int row, int column) {
  return "\x1b[<0;" + std::to_string(column) + ";" + std::to_string(row) + "m";
}

class TxwEndToEndTest : public ::testing::Test {
 protected:
  txwtest::TempTree tree_;
};

TEST_F(TxwEndToEndTest, KeysAndClicksSetTheExitStatus) {
  struct Case {
    std::vector<std::string> args;
    std::string input;
    int status;
  };
  const Case cases[] = {
      {kYesNo, "o", 0},
      {kYesNo, "\r", 0},
      {kYesNo, "x\x1b", 1},
      {kYesNo, "R", 1},
      {kYesNo, Press(14, 34) + Release(14, 34), 0},
      {kYesNo, Press(14, 45) + Release(14, 45), 1},
      {kYesNo, "\x1b[<2;5;5M\x1b[<2;5;5m", 1},  // the right button, outside the box
      {{"notice", "Done."}, "e", 0},
  };
  for (const Case& c : cases) {
    TxwOnPty txw(c.args, tree_);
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

TEST_F(TxwEndToEndTest, AHeldButtonShowsSunkenUntilReleased) {
  // The window's raised frame gives the two colours: its top-left corner is lit, its
  // bottom-right corner dark. OK's top-left corner is lit when raised and dark when sunken.
  auto okLook = [](const host::testing::TerminalModel& m) {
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
  std::this_thread::sleep_for(milliseconds(300));
  EXPECT_TRUE(txw.Running()) << "the dialog waits for the release";
  EXPECT_TRUE(txw.WaitForScreen([&](const auto& m) { return okLook(m) == "sunken"; }));
  txw.Type(Release(14, 34));
  EXPECT_EQ(txw.ExitStatus(), 0);
}

TEST_F(TxwEndToEndTest, WithoutAMouseDriverTheHintIsShownAndNoMouseReportsAsked) {
  TxwOnPty txw(kYesNo, tree_, {{"TXW_MOUSE", "0"}});
  ASSERT_TRUE(txw.WaitForOutput("Enter = OK, Esc = Cancel")) << txw.terminalOutput();
  txw.Type("c");
  EXPECT_EQ(txw.ExitStatus(), 1);
  EXPECT_EQ(txw.terminalOutput().find(kMouseReports), std::string::npos);
}

TEST_F(TxwEndToEndTest, ABadOptionIsOneLineOnStderrAndLeavesTheTerminalAlone) {
  TxwOnPty txw({"yesno", "--frame", "12", "Delete?"}, tree_);
  EXPECT_EQ(txw.ExitStatus(), 2);
  EXPECT_EQ(txw.Stderr(), "txw: --frame: expected a whole number from 0 to 9, got \"12\"\n");
  EXPECT_EQ(txw.terminalOutput(), "");
}

// The file finder on C:, a folder with \DATA holding A.TXT, b.txt and notes.doc.
class TxwFileEndToEndTest : public TxwEndToEndTest {
 protected:
  TxwFileEndToEndTest() {
    tree_.File("c/DATA/A.TXT");
    tree_.File("c/DATA/b.txt");
    tree_.File("c/DATA/notes.doc");
  }
  std::vector<std::pair<std::string, std::string>> Drives() const {
    return {{"TXW_DRIVES", "C=" + (tree_ / "c").string()}};
  }
};

TEST_F(TxwFileEndToEndTest, PrintsTheChosenFilesHostOrDosPath) {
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
      {{"file", "C:\\DATA\\*.TXT"}, "\x1b", 1, ""},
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
    TxwOnPty txw({"file", "C:\\DATA\\*.XYZ"}, tree_, Drives());
    ASSERT_TRUE(txw.WaitForOutput("No match found!")) << txw.terminalOutput();
    std::this_thread::sleep_for(kUserReaction);
    txw.Type("\r");
    EXPECT_EQ(txw.ExitStatus(), 1);
    EXPECT_EQ(txw.Stdout(), "");
  }
  {
    TxwOnPty txw({"file", "/nowhere/at/all"}, tree_, Drives());
    ASSERT_TRUE(txw.WaitForOutput("Illegal drive or directory!")) << txw.terminalOutput();
    std::this_thread::sleep_for(kUserReaction);
    txw.Type("\r");
    EXPECT_EQ(txw.ExitStatus(), 1);
  }
  TxwOnPty txw({"file", "--dos", "C:\\DATA\\*.DOC"}, tree_, Drives());
  EXPECT_EQ(txw.ExitStatus(), 0);
  EXPECT_EQ(txw.Stdout(), "C:\\DATA\\NOTES.DOC\n");
}

TEST_F(TxwFileEndToEndTest, ABadOptionIsOneLineBeforeTheTerminal) {
  TxwOnPty txw({"file", "--attr", "300"}, tree_, Drives());
  EXPECT_EQ(txw.ExitStatus(), 2);
  EXPECT_EQ(txw.Stderr(), "txw: --attr: expected a whole number from 0 to 255, got \"300\"\n");
  EXPECT_EQ(txw.terminalOutput(), "");
}

TEST_F(TxwEndToEndTest, ControlBytesInAnErrorAreShownEscaped) {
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
    txwtest::TmuxSession session(txwtest::ShellQuote(TXW_BINARY) + " " + c.arguments, {}, c.columns,
                                 c.rows);
    ASSERT_TRUE(session.WaitFor("Delete the file?", kPatience)) << c.what << session.Capture();
    // Both corners of the frame and both buttons are on the terminal.
    const std::string screen = session.Capture();
    for (const char* part : {"\u2554", "\u255D", "OK", "Cancel"}) {
      EXPECT_NE(screen.find(part), std::string::npos) << c.what << ": " << part << "\n" << screen;
    }
    session.SendKeys("Enter");
    EXPECT_EQ(session.WaitForExit(kPatience), 0) << c.what;
  }
}

}  // namespace
}  // namespace txwcmd
