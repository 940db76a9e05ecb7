// End to end on tmux: the demo program in a real terminal emulator, its screen read back with
// capture-pane, keys sent by name as tmux encodes them, and the pane's modes after the end.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include <unistd.h>

namespace host {
namespace {

std::string Shell(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  std::array<char, 4096> buffer;
  for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
    out.append(buffer.data(), n);
  }
  pclose(pipe);
  return out;
}

class TmuxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (Shell("command -v tmux").empty()) GTEST_SKIP() << "tmux is not installed";
    tmux_ = "tmux -L txw-test-" + std::to_string(getpid()) + " -f /dev/null ";
    Shell(tmux_ + "new-session -d -s demo -x 90 -y 30 -e LANG=C.UTF-8 -e COLORTERM= " +
          "-e NO_COLOR= '" TERMINAL_DEMO " --linger' 2>&1");
    Shell(tmux_ + "set-option -t demo remain-on-exit on");
  }
  void TearDown() override {
    if (!tmux_.empty()) Shell(tmux_ + "kill-server 2>/dev/null");
  }

  std::string Capture() { return Shell(tmux_ + "capture-pane -p -t demo"); }
  std::string Format(const std::string& format) {
    std::string value = Shell(tmux_ + "display-message -p -t demo '" + format + "'");
    if (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
  }
  void SendKeys(const std::string& keys) { Shell(tmux_ + "send-keys -t demo " + keys); }

  // Waits until the check holds for the pane's text; gives the last capture for the failure.
  ::testing::AssertionResult Eventually(const std::function<bool(const std::string&)>& check) {
    std::string screen;
    for (int attempt = 0; attempt < 200; ++attempt) {
      screen = Capture();
      if (check(screen)) return ::testing::AssertionSuccess();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return ::testing::AssertionFailure() << "the pane shows:\n" << screen;
  }
  static std::function<bool(const std::string&)> Shows(std::string text) {
    return [text](const std::string& screen) { return screen.find(text) != std::string::npos; };
  }

  std::string tmux_;
};

TEST_F(TmuxTest, DrawsTheScreenCentredWithItsGlyphs) {
  // 90 x 30: the screen starts on row 3, column 6; the box's top is screen row 5, column 10.
  ASSERT_TRUE(Eventually(Shows("Glyphs: \u263A \u00E9 \u2591 \u2593 \u2588 \u2665")));
  const std::string screen = Capture();
  EXPECT_NE(screen.find(std::string(14, ' ') + "\u2554\u2550\u2550"), std::string::npos);
  EXPECT_NE(screen.find("\u2550 Demo \u2550"), std::string::npos);
  EXPECT_EQ(Format("#{alternate_on} #{mouse_sgr_flag} #{mouse_all_flag}"), "1 1 1");
  EXPECT_EQ(Format("#{cursor_flag} #{cursor_y} #{cursor_x}"), "1 10 16");
}

TEST_F(TmuxTest, AnXtermEntrysRepeatsAndErasesShowTheSameScreen) {
  // The same demo told that the terminal is an xterm, whose entry has REP and ECH: tmux must
  // show it as it shows the demo drawn with the common sequences alone.
  ASSERT_TRUE(Eventually(Shows("Runs: ------------")));
  Shell(tmux_ + "new-window -d -t demo -n xterm -e TERM=xterm-256color -e LANG=C.UTF-8 " +
        "-e COLORTERM= -e NO_COLOR= '" TERMINAL_DEMO "'");
  const std::string plain = Shell(tmux_ + "capture-pane -p -e -t demo:0");
  std::string xterm;
  for (int attempt = 0; attempt < 200 && xterm != plain; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    xterm = Shell(tmux_ + "capture-pane -p -e -t demo:xterm");
  }
  EXPECT_EQ(xterm, plain);
}

TEST_F(TmuxTest, KeysArriveAsPcKeyStrokes) {
  ASSERT_TRUE(Eventually(Shows("Demo")));
  SendKeys("Up F1 BTab C-End Home NPage");
  EXPECT_TRUE(Eventually(Shows("K0,72 K0,59 K0,15 K0,117 K0,71 K0,81")));
  SendKeys("IC DC F12 BSpace Tab Enter a");
  EXPECT_TRUE(Eventually(Shows("K0,81 K0,82 K0,83 K0,134 K8,14 K9,15 K13,28 K97,30")));
  SendKeys("Escape");
  EXPECT_TRUE(Eventually(Shows("K97,30 K27,1")));
}

TEST_F(TmuxTest, ResizeClipsAndTheEndRestoresThePane) {
  ASSERT_TRUE(Eventually(Shows("Demo")));
  Shell(tmux_ + "resize-window -t demo -x 60 -y 12");
  // 60 x 12 holds the box where it is: its top edge on row 5 from column 10.
  EXPECT_TRUE(Eventually([](const std::string& screen) {
    std::size_t line = 0;
    for (int row = 1; row < 5; ++row) line = screen.find('\n', line) + 1;
    return screen.compare(line, 12, std::string(9, ' ') + "\u2554") == 0;
  }));
  // 40 columns cannot hold the box's 41.
  Shell(tmux_ + "resize-window -t demo -x 40 -y 10");
  EXPECT_TRUE(Eventually(Shows("Terminal too small, needs 41x7")));
  // Keys reach the demo again once its box can be seen.
  Shell(tmux_ + "resize-window -t demo -x 80 -y 25");
  EXPECT_TRUE(Eventually(Shows("Demo")));
  SendKeys("q");
  // The demo lingers after giving the terminal back: a dead pane would not say.
  EXPECT_TRUE(Eventually([&](const std::string&) { return Format("#{alternate_on}") == "0"; }));
  EXPECT_EQ(Format("#{pane_dead}"), "0");
  EXPECT_EQ(Format("#{alternate_on} #{mouse_sgr_flag} #{mouse_button_flag} #{cursor_flag}"),
            "0 0 0 1");
}

TEST_F(TmuxTest, ClosingThePaneEndsTheProgramEvenWithSighupIgnored) {
  const std::string stem = ::testing::TempDir() + "hangup-" + std::to_string(getpid());
  const std::string script = stem + ".sh", status = stem + ".status";
  std::remove(status.c_str());
  // The shell ignores SIGHUP, so the demo does too; the shell outlives the pane to tell how
  // the demo ended.
  std::ofstream(script) << "trap '' HUP\n" TERMINAL_DEMO "\necho $? > " << status << "\n";
  Shell(tmux_ + "new-window -d -t demo -n hx 'sh " + script + "'");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  Shell(tmux_ + "kill-pane -t demo:hx");
  std::string code;
  for (int attempt = 0; attempt < 100 && code.empty(); ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    code = Shell("cat " + status + " 2>/dev/null");
  }
  std::remove(status.c_str());
  std::remove(script.c_str());
  EXPECT_EQ(code, std::to_string(128 + SIGHUP) + "\n");
}

}  // namespace
}  // namespace host
