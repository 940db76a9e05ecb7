/*
 * Runs the terminal host against a pseudo-terminal and checks both directions, the bytes it writes
 * and the input events it delivers. In most tests a PtyChild runs the host in a child process,
 * while the parent types, resizes or signals and judges the outcome from the collected output,
 * from a TerminalModel that replays it, or from the exit status. ShowInputUntilQuit is the usual
 * child program: it draws its sink's log on the screen, so the parent can read the delivered
 * events back off the terminal. The parent waits for a marker such as READY before it acts, as
 * nothing else keeps the two processes in step.
 */
#include "platform/host/terminal/terminal_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/host/terminal/attribute_style.h"
#include "platform/host/terminal/fd_io.h"
#include "tests/platform/host/terminal/logging_sink.h"
#include "tests/platform/host/terminal/screen_fixture.h"
#include "tests/support/pty_child.h"
#include "tests/support/temp_tree.h"

namespace host {
namespace {

using std::chrono::milliseconds;
using testing::ScreenFixture;
using txwtest::PtyChild;
using txwtest::RowText;
using txwtest::TerminalModel;

TerminalOptions OnFd(int fd) {
  TerminalOptions options;
  options.inputFd = fd;
  options.outputFd = fd;
  options.utf8 = true;
  return options;
}

// The program of the children: shows READY on row 1 and the input log on row 2 until 'q'.
void ShowInputUntilQuit(const TerminalOptions& options) {
  // Destroyed when this function returns, which is what lets a test compare the terminal's modes
  // after the child has quit.
  auto host = OpenTerminalHost(options);
  ScreenFixture screen;
  screen.Put(1, 1, "READY", 0x1E);
  LoggingSink sink;
  while (!sink.quit) {
    // Cut to one row of 80 columns, so only the first 80 characters of the log can be checked
    // through the screen.
    screen.Put(2, 1, sink.log.substr(0, 80), 0x07);
    host->Present(screen.View(), pc::Presentation::kUpdate);
    host->PollInput(sink, milliseconds(50));
  }
}

// Replays the whole output from the start into a fresh model, as the state of a row depends on
// everything written before it. Serves the failure messages.
std::string Screen(const std::string& output, int row) {
  TerminalModel model(25, 80);
  model.Apply(output);
  return RowText(model, row);
}

// Compares a prefix only, so whatever follows on the row does not matter; a row shorter than the
// text does not match.
bool RowStartsWith(const TerminalModel& model, int row, std::string_view text) {
  return RowText(model, row).compare(0, text.size(), text) == 0;
}

TEST(TerminalHostTest, KeysAndMouseReportsReachTheSink) {
  PtyChild child([](int fd) { ShowInputUntilQuit(OnFd(fd)); });
  ASSERT_TRUE(child.WaitForOutput("READY"));
  // In order: a, Enter, Up, Ctrl+End, Shift+Tab and a two-byte UTF-8 e acute, which has to arrive
  // as the single character 130 with scan code 0.
  child.Type("a\r\x1b[A\x1b[1;5F\x1b[Z\xc3\xa9");
  // Mouse reports hold button, column and row, counted from 1, and end in M for a press or m for a
  // release. Cells become positions of 8 units counted from 0: column 11, row 4 gives (11-1)*8 =
  // 80 and (4-1)*8 = 24. The sink gets the move before the button, and the terminal's button 2
  // arrives as button 1.
  child.Type("\x1b[<0;11;4M\x1b[<0;13;4m\x1b[<2;1;1M");
  const std::string expected =
      "K97,30 K13,28 K0,72 K0,117 K0,15 K130,0 M80,24 B0d M96,24 B0u M0,0 B1d";
  EXPECT_TRUE(child.WaitForScreen([&](const TerminalModel& model) {
    return RowStartsWith(model, 2, expected);
  })) << Screen(child.output(), 2);
  child.Type("q");
  const int status = child.Wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(TerminalHostTest, SuspendGivesTheTerminalBackAndResumeRedraws) {
  PtyChild child([](int fd) { ShowInputUntilQuit(OnFd(fd)); }, /*ownGroup=*/true);
  const std::string& before = child.InitialModes();
  ASSERT_TRUE(child.WaitForOutput("READY"));
  ASSERT_TRUE(child.SlaveRaw());

  kill(child.pid(), SIGTSTP);
  const int stopped = child.Wait(/*untilStopped=*/true);
  ASSERT_TRUE(WIFSTOPPED(stopped)) << stopped;
  // Read while the child is stopped, so it is the suspend itself that has to restore the modes,
  // not the end of the process.
  EXPECT_EQ(child.SlaveModes(), before);
  const std::size_t stop = child.output().find("READY");
  // Searched from READY onwards, so that only leaving the alternate screen after the first drawing
  // counts.
  EXPECT_NE(child.output().find("\x1b[?1049l", stop), std::string::npos);

  // The output keeps growing and already holds READY from before the stop; waiting from this
  // offset accepts only what is written after the resume.
  const std::size_t resume = child.output().size();
  kill(child.pid(), SIGCONT);
  // Taken again: alternate screen, then everything redrawn.
  EXPECT_TRUE(child.WaitForOutput("\x1b[?1049h", resume));
  EXPECT_TRUE(child.WaitForOutput("\x1b[2J", resume));
  EXPECT_TRUE(child.WaitForOutput("READY", resume));
  EXPECT_TRUE(child.SlaveRaw());

  child.Type("q");
  const int status = child.Wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(child.SlaveModes(), before);
}

TEST(TerminalHostTest, AHangUpEndsTheProgramEvenWithSighupIgnored) {
  PtyChild child([](int fd) {
    // Set before the host opens, so this is the state it finds. A process cannot die of a signal
    // it ignores, so the status expected below requires the default action to be back by the time
    // SIGHUP ends the child.
    signal(SIGHUP, SIG_IGN);
    ShowInputUntilQuit(OnFd(fd));
  });
  ASSERT_TRUE(child.WaitForOutput("READY"));
  child.HangUp();
  const int status = child.Wait();
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP) << status;
}

TEST(TerminalHostTest, TheMouseCursorShowsOnceTheTerminalHasReportedTheMouse) {
  // The driver's cursor starts in the middle of the screen, where the mouse may well not be.
  PtyChild child([](int fd) {
    auto host = OpenTerminalHost(OnFd(fd));
    ScreenFixture screen;
    screen.Put(1, 1, "READY", 0x07);
    screen.mouse = {true, 13, 41};
    LoggingSink sink;
    while (!sink.quit) {
      screen.Put(2, 1, sink.log.substr(0, 80), 0x07);
      host->Present(screen.View(), pc::Presentation::kUpdate);
      host->PollInput(sink, milliseconds(50));
    }
  });
  const auto lookAt = [](const TerminalModel& model) { return model.At(13, 41).style.BlankLook(); };
  // 0x07 ^ 0x77 is 0x70: foreground and background change places, which is how the mouse cursor
  // marks its cell.
  const std::string inverted =
      TerminalModel::StyleOf(AttributeSgr(0x07 ^ 0x77, ColourDepth::kAnsi16)).BlankLook();
  ASSERT_TRUE(child.WaitForOutput("READY"));
  // The key gives the host input that is not from the mouse. Once its log entry shows, a later
  // frame has been drawn, and the cell must still look normal.
  child.Type("x");
  ASSERT_TRUE(child.WaitForOutput("K120,45"));
  TerminalModel before(25, 80);
  before.Apply(child.output());
  EXPECT_NE(lookAt(before), inverted);
  // 35 is motion (32) with no button held (3). The column comes first, so 41;13 is the cell at row
  // 13, column 41 where the screen has its mouse.
  child.Type("\x1b[<35;41;13M");
  EXPECT_TRUE(
      child.WaitForScreen([&](const TerminalModel& model) { return lookAt(model) == inverted; }));
  child.Type("q");
  child.Wait();
}

TEST(TerminalHostTest, ResizeRedrawsForTheNewSize) {
  PtyChild child([](int fd) {
    // As its controlling terminal, the pty signals the child when its size changes.
    setsid();
    // Only a session leader without a controlling terminal can take one, so setsid has to come
    // first.
    ioctl(fd, TIOCSCTTY, 0);
    ShowInputUntilQuit(OnFd(fd));
  });
  ASSERT_TRUE(child.WaitForOutput("READY"));
  const std::size_t resize = child.output().size();
  winsize size{};
  size.ws_row = 30;
  size.ws_col = 100;
  ioctl(child.slaveFd(), TIOCSWINSZ, &size);
  // Centred now: row 1 of the screen on terminal row 3, column 1 on column 11.
  EXPECT_TRUE(child.WaitForOutput("\x1b[2J", resize));
  // The 25x80 screen leaves 5 rows and 20 columns over: half of each, rounded down, is 2 and 10,
  // so the top left cell moves from 1;1 to 3;11.
  EXPECT_TRUE(child.WaitForOutput("\x1b[3;11H", resize));
  child.Type("q");
  child.Wait();
}

TEST(TerminalHostTest, KeysAndPressesAreDroppedWhileTheTerminalIsTooSmall) {
  const txwtest::TempTree tree;
  const std::filesystem::path logFile = tree / "log";
  PtyChild child([&](int fd) {
    setsid();
    ioctl(fd, TIOCSCTTY, 0);
    winsize small{};
    small.ws_row = 10;
    small.ws_col = 40;
    // The size is set before the host opens, so the terminal is too small from the first frame on.
    ioctl(fd, TIOCSWINSZ, &small);
    auto host = OpenTerminalHost(OnFd(fd));
    ScreenFixture screen;
    screen.Put(1, 1, "READY", 0x07);
    // This line decides the size in the message awaited below: 60 columns and 3 rows are in use,
    // although the screen itself is larger. The 10 rows would do; the 40 columns do not.
    screen.Put(3, 1, std::string(60, 'W'), 0x07);  // a window wider than the terminal
    LoggingSink sink;
    while (!sink.quit) {
      host->Present(screen.View(), pc::Presentation::kUpdate);
      host->PollInput(sink, milliseconds(50));
    }
    // The log goes to a file because this child never draws it. The parent reads the file only
    // after Wait, when it is complete.
    std::ofstream(logFile) << sink.log;
  });
  ASSERT_TRUE(child.WaitForOutput("Terminal too small, needs 60x3")) << child.output();
  child.Type("a\x1b[<0;5;2M\x1b[<0;5;2m");  // typed blind
  // Time to read it, as a user would take before resizing.
  std::this_thread::sleep_for(milliseconds(300));
  const std::size_t resize = child.output().size();
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  ioctl(child.slaveFd(), TIOCSWINSZ, &size);
  ASSERT_TRUE(child.WaitForOutput("READY", resize));
  // Typed only after READY has appeared behind the resize offset; a key sent earlier could still
  // be dropped as blind.
  child.Type("bq");
  const int status = child.Wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const std::string log = txwtest::Contents(logFile);
  EXPECT_EQ(log.find("K97"), std::string::npos) << "the key typed blind is dropped: " << log;
  EXPECT_EQ(log.find("B0d"), std::string::npos) << "so is the press: " << log;
  EXPECT_NE(log.find("B0u"), std::string::npos) << "a release still counts: " << log;
  EXPECT_NE(log.find("K98,48 K113,16"), std::string::npos) << "keys count once it shows: " << log;
}

TEST(TerminalHostTest, AnimationFramesAreEachShownWhileUpdatesCoalesce) {
  PtyChild child([](int fd) {
    auto host = OpenTerminalHost(OnFd(fd));
    ScreenFixture screen;
    for (char frame = '0'; frame <= '9'; ++frame) {
      screen.Put(1, 1, std::string(1, frame), 0x07);
      host->Present(screen.View(), pc::Presentation::kFrame);
    }
    host->Present(screen.View(), pc::Presentation::kIdle);
    // A marker that splits the output into the part with the frames and the part with the updates.
    screen.Put(1, 1, "FRAMES", 0x07);
    host->Present(screen.View(), pc::Presentation::kIdle);
    for (char update = 'a'; update <= 'j'; ++update) {
      // Only the first column changes from one update to the next, so each update shown adds one
      // letter to the output and the number of letters counts the frames.
      screen.Put(1, 1, std::string(1, update), 0x07);
      host->Present(screen.View(), pc::Presentation::kUpdate);
    }
    LoggingSink sink;
    host->PollInput(sink, milliseconds(200));  // the held-back update is shown meanwhile
    screen.Put(1, 1, "DONE", 0x07);
    host->Present(screen.View(), pc::Presentation::kIdle);
  });
  // The child ends by itself after DONE, so no q is typed and the output is complete from here on.
  ASSERT_EQ(child.Wait(), 0);
  const std::string& out = child.output();
  const std::size_t frames = out.find("FRAMES");
  ASSERT_NE(frames, std::string::npos);
  // The glyphs written between two places of the output: its escape sequences and control
  // bytes left out.
  const auto glyphs = [&](std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) {
      if (out[i] == '\x1b') {
        // The search for the final byte starts behind the Esc and the [, because [ is in the set
        // itself and would end the search at once. In \x1b[1;1H5 it stops at H, and the loop goes
        // on with 5.
        i = out.find_first_of("@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~",
                              i + 2);
      } else if (static_cast<unsigned char>(out[i]) >= 0x20) {
        text += out[i];
      }
    }
    return text;
  };
  // Each of the ten animation frames is shown.
  EXPECT_EQ(glyphs(0, frames), "0123456789");
  // The updates coalesce into a few frames, the last of which shows.
  const std::string updates = glyphs(frames + 6, out.find("DONE"));
  EXPECT_GE(updates.size(), 1u);
  EXPECT_LE(updates.size(), 3u);
  EXPECT_TRUE(updates.ends_with("j")) << updates;
}

TEST(TerminalHostTest, ASequenceSplitAcrossAPauseIsOneKey) {
  PtyChild child([](int fd) {
    TerminalOptions options = OnFd(fd);
    options.escDelay = milliseconds(500);  // wide margins for the test's timing
    auto host = OpenTerminalHost(options);
    LoggingSink sink;
    WriteAll(fd, "GO");
    // The Esc is read by a busy loop of polls; its tail arrives while the program sleeps.
    const auto pollUntil = std::chrono::steady_clock::now() + milliseconds(200);
    while (std::chrono::steady_clock::now() < pollUntil) host->PollInput(sink, milliseconds(0));
    // The Esc is typed right after GO and [A some 400 ms later, within the 500 ms delay but during
    // this sleep. When polling starts again the delay has long passed, so the host must not take
    // the Esc for a key of its own merely because it looks late.
    host->Sleep(milliseconds(1000));
    for (int i = 0; i < 20; ++i) host->PollInput(sink, milliseconds(50));
    // The host gives the terminal back first, so that none of its own output follows the log,
    // which the parent compares up to the very end.
    host.reset();
    WriteAll(fd, "LOG[" + sink.log + "]");
  });
  ASSERT_TRUE(child.WaitForOutput("GO"));
  child.Type("\x1b");
  std::this_thread::sleep_for(milliseconds(400));
  child.Type("[A");
  ASSERT_TRUE(child.WaitForOutput("]"));
  const std::string& out = child.output();
  EXPECT_EQ(out.substr(out.find("LOG[")), "LOG[K0,72]");
}

TEST(TerminalHostTest, ControllingTerminalServesWhenStandardStreamsAreRedirected) {
  PtyChild child([](int fd) {
    setsid();
    ioctl(fd, TIOCSCTTY, 0);
    int pipeFds[2];
    // The exit codes 5 and 6 tell a failed pipe from stray output when the parent prints the
    // status.
    if (pipe(pipeFds) != 0) _exit(5);
    TerminalOptions options;
    options.controllingTerminal = true;
    options.inputFd = open("/dev/null", O_RDONLY);
    options.outputFd = pipeFds[1];
    ShowInputUntilQuit(options);
    // The write end is still open here, so a read from the empty pipe would block for ever;
    // non-blocking, it fails at once and the child exits normally.
    fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
    char byte;
    if (read(pipeFds[0], &byte, 1) == 1) _exit(6);  // something went to the redirected output
  });
  ASSERT_TRUE(child.WaitForOutput("READY"));
  child.Type("q");
  const int status = child.Wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(TerminalHostTest, KeysComeFromTheControllingTerminalWhenInputIsRedirected) {
  PtyChild child([](int fd) {
    setsid();
    ioctl(fd, TIOCSCTTY, 0);
    TerminalOptions options = OnFd(fd);
    // Only the input is redirected, and controllingTerminal is not set: the host has to turn to
    // the pty for keys without being told.
    options.inputFd = open("/dev/null", O_RDONLY);
    ShowInputUntilQuit(options);
  });
  const std::string& before = child.InitialModes();
  ASSERT_TRUE(child.WaitForOutput("READY"));
  EXPECT_TRUE(child.SlaveRaw());  // typing is not echoed over the screen
  child.Type("x");
  EXPECT_TRUE(child.WaitForScreen([](const TerminalModel& model) {
    return RowStartsWith(model, 2, "K120,45");
  })) << Screen(child.output(), 2);
  child.Type("q");
  const int status = child.Wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(child.SlaveModes(), before);
}

TEST(TerminalHostTest, OutputThatIsNotATerminalGetsPlainLines) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  TerminalOptions options;
  options.inputFd = open("/dev/null", O_RDONLY);
  options.outputFd = pipeFds[1];
  {
    // The block ends the host before the pipe is closed, so anything it writes on closing is part
    // of the comparison.
    auto host = OpenTerminalHost(options);
    ScreenFixture screen;
    // The plain line keeps just the text: the box characters and the blanks around it are gone
    // from the expected output, and the bell leaves no trace either.
    screen.Put(12, 30, "\xba Searching \xba", 0x1F);
    host->Present(screen.View(), pc::Presentation::kFrame);
    host->Bell();
    LoggingSink sink;
    host->PollInput(sink, milliseconds(1));  // the input is at its end: no keys, no spinning
    EXPECT_EQ(sink.log, "");
    screen.Fill(' ', 0x07);
    screen.Put(12, 30, "Thank You", 0x1F);
    host->Present(screen.View(), pc::Presentation::kIdle);
  }
  // Without this the reading loop would never see the end of the pipe. Writing everything before
  // reading works in one process because the few bytes fit into the pipe's buffer.
  close(pipeFds[1]);
  close(options.inputFd);
  std::string out;
  char buffer[256];
  for (ssize_t count; (count = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
    out.append(buffer, static_cast<std::size_t>(count));
  }
  close(pipeFds[0]);
  EXPECT_EQ(out, "Searching\nThank You\n");
}

TEST(TerminalHostTest, WithoutAudioATuneRingsTheBellOnceAndTheSettingCanSilenceIt) {
  using Sound = TerminalOptions::Sound;
  const pc::MusicNote note{440, milliseconds(500), milliseconds(400)};
  const pc::MusicNote rest{0, milliseconds(500), milliseconds(0)};
  for (const auto& [sound, bells] : {std::pair{Sound::kBell, 1}, std::pair{Sound::kOff, 0}}) {
    PtyChild child([sound = sound, note, rest](int fd) {
      TerminalOptions options = OnFd(fd);
      options.sound = sound;
      auto host = OpenTerminalHost(options);
      ScreenFixture screen;
      screen.Put(1, 1, "START", 0x07);
      host->Present(screen.View(), pc::Presentation::kIdle);
      // Two sounding notes in one tune ring a single bell, so the count is per call of Play, not
      // per note; the second call holds only a rest and must add none.
      const pc::MusicNote tune[] = {note, rest, note};
      host->Play(tune);
      host->Play({&rest, 1});
      screen.Put(1, 1, "DONE.", 0x07);
      host->Present(screen.View(), pc::Presentation::kIdle);
    });
    ASSERT_TRUE(child.WaitForOutput("DONE."));
    child.Wait();
    const std::string& out = child.output();
    EXPECT_EQ(std::count(out.begin(), out.end(), '\a'), bells) << static_cast<int>(sound);
  }
}

}  // namespace
}  // namespace host
