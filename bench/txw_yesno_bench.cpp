// Runs the real txw yesno on a pseudo-terminal beside dialog(1) and whiptail on the same
// message, when they are installed, and prints what showing the dialog and waiting for an answer
// cost, side by side: wake-ups and CPU over an idle wait (from the kernel's context-switch
// counts and scheduler statistics), the time from start to the complete first frame and its
// bytes, the peak resident set, and what one small change costs: the bytes written for it
// against the cells it changes, counted by replaying the bytes into tmux and comparing its
// screen before and after; for txw also the time from a click (press and release in one read)
// to the end. The first frame is set beside the floor under its bytes (bench/support/
// frame_bound.h).
// Usage: txw_yesno_bench [IDLE_SECONDS [TXW_BINARY]]
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/support/frame_bound.h"
#include "bench/support/process_stats.h"
#include "bench/support/pty_program.h"

namespace {

using bench::Clock;
using bench::Ms;

constexpr std::string_view kMessage = "Delete the file?";
constexpr std::string_view kLeaveScreen = "\x1b[?1049l";
// A click on "OK" of txw's default box for the message, press and release in one report.
constexpr std::string_view kClick = "\x1b[<0;34;14M\x1b[<0;34;14m";
// A mouse move by one cell inside the box: the mouse cursor leaves one cell for the next.
constexpr std::string_view kMoveFrom = "\x1b[<35;30;11M";
constexpr std::string_view kMoveTo = "\x1b[<35;31;11M";
// The small change: txw shows "OK" pressed while the left button is held on it (the mouse is
// first moved there, so that only the button changes); dialog and whiptail move the focus from
// their first button to the second with Tab.
constexpr std::string_view kMoveToOk = "\x1b[<35;34;14M";
constexpr std::string_view kPressOk = "\x1b[<0;34;14M";
constexpr std::string_view kTab = "\t";
constexpr int kRows = 25;
constexpr int kColumns = 80;
constexpr int kRuns = 5;

double Median(std::vector<double> values) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Kilobytes of private memory resident, from /proc/PID/smaps_rollup.
long PrivateKb(pid_t pid) {
  std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
  std::string line;
  long kb = 0;
  while (std::getline(rollup, line)) {
    if (line.compare(0, 8, "Private_") == 0) {
      kb += std::strtol(line.c_str() + line.find(':') + 1, nullptr, 10);
    }
  }
  return kb;
}

struct Usage {
  long wakeUps = 0;     // context switches, voluntary and not
  long long cpuNs = 0;  // time on a CPU, from the scheduler
};

Usage UsageOf(pid_t pid) {
  return {bench::WakeUps(pid), bench::CpuNs(pid)};
}

// A dialog on the pseudo-terminal, with a mouse.
class Program : public bench::PtyProgram {
 public:
  explicit Program(const std::vector<std::string>& argv)
      : PtyProgram(argv, {{{"TXW_MOUSE", "1"}}, {}, false}) {}

  // Reads until the text has come and then nothing for a while: the dialog is waiting. The
  // first frame is complete with the last bytes before the quiet.
  bool WaitUntilWaiting(std::string_view text) {
    if (!ReadUntil(text, 0, std::chrono::seconds(10))) return false;
    ReadUntilQuiet(300);
    firstFrameMs_ = Ms(lastRead() - started());
    firstFrameBytes_ = output().size();
    return true;
  }
  // Sends the input and returns the bytes that came back until quiet.
  std::string Exchange(std::string_view input) {
    const std::size_t from = output().size();
    if (!Type(input)) return {};
    ReadUntilQuiet(300);
    return output().substr(from);
  }
  // Sends the input and returns the time until the program has given the terminal back.
  double TimeToEnd(std::string_view input) {
    const std::size_t from = output().size();
    const auto sent = Clock::now();
    if (!Type(input)) return -1;
    while (output().find(kLeaveScreen, from) == std::string::npos) {
      if (!Read(5000)) return -1;
    }
    const double ms = Ms(Clock::now() - sent);
    Reap();
    return ms;
  }
  double firstFrameMs() const { return firstFrameMs_; }
  std::size_t firstFrameBytes() const { return firstFrameBytes_; }

 private:
  double firstFrameMs_ = -1;
  std::size_t firstFrameBytes_ = 0;
};

// The SGR state a cell was drawn in, and whether the line-drawing set was shifted in.
struct Look {
  std::string foreground, background;  // the SGR parameters of the colour; empty: the default
  unsigned attributes = 0;             // bit n: SGR n (bold 1 ... strike 9) is on
  bool lineDrawing = false;
  friend bool operator==(const Look&, const Look&) = default;
};

constexpr unsigned kUnderline = 1u << 4;
constexpr unsigned kReverse = 1u << 7;

void ApplySgr(std::string_view parameters, Look& look) {
  std::vector<int> numbers;
  std::size_t from = 0;
  for (;;) {
    const std::size_t end = parameters.find_first_of(";:", from);
    numbers.push_back(std::atoi(std::string(parameters.substr(from, end - from)).c_str()));
    if (end == std::string_view::npos) break;
    from = end + 1;
  }
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const int n = numbers[i];
    if (n == 0) {
      look = Look{{}, {}, 0, look.lineDrawing};
    } else if (n >= 1 && n <= 9) {
      look.attributes |= 1u << n;
    } else if (n == 22) {
      look.attributes &= ~((1u << 1) | (1u << 2));
    } else if (n >= 23 && n <= 29) {
      look.attributes &= ~(1u << (n - 20));
    } else if ((n >= 30 && n <= 37) || (n >= 90 && n <= 97) || n == 39) {
      look.foreground = n == 39 ? "" : std::to_string(n);
    } else if ((n >= 40 && n <= 47) || (n >= 100 && n <= 107) || n == 49) {
      look.background = n == 49 ? "" : std::to_string(n);
    } else if ((n == 38 || n == 48) && i + 1 < numbers.size()) {
      const std::size_t count = numbers[i + 1] == 5 ? 1 : 3;  // 256 colours or 24-bit
      std::string colour = std::to_string(numbers[i + 1]);
      for (std::size_t k = i + 2; k < i + 2 + count && k < numbers.size(); ++k) {
        colour += ';' + std::to_string(numbers[k]);
      }
      (n == 38 ? look.foreground : look.background) = colour;
      i += 1 + count;
    }
  }
}

struct Cell {
  std::string glyph = " ";
  Look look;
};

// A blank cell shows only its background (unless reverse or underline draw on it).
bool SameOnScreen(const Cell& a, const Cell& b) {
  const auto blank = [](const Cell& c) {
    return c.glyph == " " && (c.look.attributes & (kUnderline | kReverse)) == 0;
  };
  if (blank(a) && blank(b)) return a.look.background == b.look.background;
  return a.glyph == b.glyph && a.look == b.look;
}

using Screen = std::vector<Cell>;  // row by row

// The screen from tmux's capture-pane -e: text with SGR sequences (their state runs on across
// lines), SO/SI for the line-drawing set. Each character takes one cell: the dialogs here draw
// no wide ones. Cells past a line's end are blank.
Screen ParseCapture(std::string_view text) {
  Screen screen(static_cast<std::size_t>(kRows * kColumns));
  Look look;
  int row = 0, column = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++row;
      column = 0;
      ++i;
    } else if (c == 0x1b && i + 1 < text.size() && text[i + 1] == '[') {
      std::size_t end = i + 2;
      while (end < text.size() && (text[end] < 0x40 || text[end] > 0x7e)) ++end;
      if (end < text.size() && text[end] == 'm') ApplySgr(text.substr(i + 2, end - i - 2), look);
      i = end + 1;
    } else if (c < 0x20) {
      if (c == 0x0e) look.lineDrawing = true;
      if (c == 0x0f) look.lineDrawing = false;
      ++i;
    } else {
      std::size_t length = 1;
      while (i + length < text.size() &&
             (static_cast<unsigned char>(text[i + length]) & 0xc0) == 0x80) {
        ++length;
      }
      if (row < kRows && column < kColumns) {
        screen[static_cast<std::size_t>(row * kColumns + column)] = {
            std::string(text.substr(i, length)), look};
      }
      ++column;
      i += length;
    }
  }
  return screen;
}

int ChangedCells(const Screen& before, const Screen& after) {
  int changed = 0;
  for (std::size_t i = 0; i < before.size(); ++i)
    changed += SameOnScreen(before[i], after[i]) ? 0 : 1;
  return changed;
}

// A detached 25 x 80 tmux session whose pane shows, unchanged, the bytes written to a FIFO:
// a terminal to replay what a program wrote and read back what it shows.
class TmuxTerminal {
 public:
  TmuxTerminal()
      : socket_("txw-yesno-bench-" + std::to_string(getpid())), fifo_("/tmp/" + socket_ + ".fifo") {
    unlink(fifo_.c_str());
    if (mkfifo(fifo_.c_str(), 0600) != 0) return;
    const std::string start = "tmux -L " + socket_ + " -f /dev/null new-session -d -x " +
                              std::to_string(kColumns) + " -y " + std::to_string(kRows) +
                              " -s bench 'stty raw -echo; exec cat " + fifo_ +
                              "' \\; set -g status off";
    if (std::system(start.c_str()) != 0) return;
    // The FIFO opens for writing once cat has it open for reading.
    const auto giveUp = Clock::now() + std::chrono::seconds(5);
    while (writer_ < 0 && Clock::now() < giveUp) {
      writer_ = open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer_ < 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (writer_ >= 0) fcntl(writer_, F_SETFL, 0);
  }
  ~TmuxTerminal() {
    if (writer_ >= 0) close(writer_);
    Output("kill-server");
    unlink(fifo_.c_str());
  }
  TmuxTerminal(const TmuxTerminal&) = delete;
  TmuxTerminal& operator=(const TmuxTerminal&) = delete;

  bool ready() const { return writer_ >= 0; }

  // Shows the bytes and returns the screen once tmux has taken them all in: they end with a
  // new pane title, and tmux reads a pane's output in order.
  Screen Show(std::string_view bytes) {
    const std::string mark = "bench-mark-" + std::to_string(++marks_);
    const std::string all = std::string(bytes) + "\x1b]2;" + mark + "\x07";
    std::size_t done = 0;
    while (done < all.size()) {
      const ssize_t n = write(writer_, all.data() + done, all.size() - done);
      if (n < 0 && errno != EINTR) return {};
      if (n > 0) done += static_cast<std::size_t>(n);
    }
    const auto giveUp = Clock::now() + std::chrono::seconds(5);
    while (Output("display-message -p -t bench '#{pane_title}'") != mark + "\n") {
      if (Clock::now() > giveUp) return {};
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return ParseCapture(Output("capture-pane -p -e -N -t bench"));
  }

 private:
  std::string Output(const std::string& arguments) const {
    const std::string command = "tmux -L " + socket_ + " " + arguments + " 2>/dev/null";
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return text;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
    pclose(pipe);
    return text;
  }

  std::string socket_;
  std::string fifo_;
  int writer_ = -1;
  int marks_ = 0;
};

struct Contender {
  std::string name;
  std::vector<std::string> argv;
  std::string waitingText;         // shows as the dialog is drawn
  std::string_view setUp, change;  // input before the small change, and the input that makes it
  bool available = true;
  std::vector<double> firstFrameMs, firstFrameBytes;
  std::size_t firstFrameFloor = 0;  // of the first run's first frame
  Usage idle;
  long peakRssKb = -1, privateKb = -1;
  long changeBytes = -1, changedCells = -1;
};

// Makes the contender's small change and counts its bytes and the cells it changed.
void MeasureChange(Contender& c) {
  TmuxTerminal terminal;
  Program program(c.argv);
  if (!terminal.ready() || !program.WaitUntilWaiting(c.waitingText)) return;
  if (!c.setUp.empty()) program.Exchange(c.setUp);
  const std::string shown = program.output();
  const std::string change = program.Exchange(c.change);
  const Screen before = terminal.Show(shown);
  const Screen after = terminal.Show(change);
  if (before.empty() || after.empty()) return;
  c.changeBytes = static_cast<long>(change.size());
  c.changedCells = ChangedCells(before, after);
}

bool Installed(const std::string& program) {
  const std::string command = "command -v " + program + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

void Row(const char* figure, const std::vector<Contender>& contenders,
         const std::function<std::string(const Contender&)>& value) {
  std::printf("  %-36s", figure);
  for (const Contender& c : contenders) {
    std::printf(" %12s", c.available ? value(c).c_str() : "-");
  }
  std::printf("\n");
}

std::string Number(double value, int decimals = 0) {
  if (value < 0) return "?";
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const int idleSeconds = argc > 1 ? std::atoi(argv[1]) : 10;
  const std::string binary = argc > 2 ? argv[2] : TXW_BINARY;
  const std::string message(kMessage);
  std::vector<Contender> contenders(3);
  contenders[0].name = "txw";
  contenders[0].argv = {binary, "yesno", message};
  contenders[0].waitingText = message;
  contenders[0].setUp = kMoveToOk;
  contenders[0].change = kPressOk;
  contenders[1].name = "dialog";
  contenders[1].argv = {"dialog", "--yesno", message, "0", "0"};
  contenders[1].waitingText = message;
  contenders[1].change = kTab;
  contenders[2].name = "whiptail";
  contenders[2].argv = {"whiptail", "--yesno", message, "8", "40"};
  contenders[2].waitingText = message;
  contenders[2].change = kTab;
  for (Contender& c : contenders) c.available = c.name == "txw" || Installed(c.argv[0]);

  // Start-up, interleaved so that a busy moment of the machine falls on all alike.
  for (int run = 0; run < kRuns; ++run) {
    for (Contender& c : contenders) {
      if (!c.available) continue;
      Program program(c.argv);
      if (!program.WaitUntilWaiting(c.waitingText)) {
        std::printf("%s: the dialog did not appear\n", c.name.c_str());
        c.available = false;
        continue;
      }
      c.firstFrameMs.push_back(program.firstFrameMs());
      c.firstFrameBytes.push_back(static_cast<double>(program.firstFrameBytes()));
      if (run == 0) c.firstFrameFloor = bench::FrameFloor("", program.output());
    }
  }
  // Idle waits, side by side at the same time.
  std::vector<std::unique_ptr<Program>> idle;
  for (Contender& c : contenders) {
    idle.push_back(c.available ? std::make_unique<Program>(c.argv) : nullptr);
    if (c.available && !idle.back()->WaitUntilWaiting(c.waitingText)) c.available = false;
  }
  std::vector<Usage> before;
  for (std::size_t i = 0; i < contenders.size(); ++i) {
    before.push_back(contenders[i].available ? UsageOf(idle[i]->pid()) : Usage{});
  }
  std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
  for (std::size_t i = 0; i < contenders.size(); ++i) {
    Contender& c = contenders[i];
    if (!c.available) continue;
    const Usage after = UsageOf(idle[i]->pid());
    c.idle = {after.wakeUps - before[i].wakeUps, after.cpuNs - before[i].cpuNs};
    c.peakRssKb = bench::StatusField(idle[i]->pid(), "VmHWM");
    c.privateKb = PrivateKb(idle[i]->pid());
  }
  idle.clear();
  for (Contender& c : contenders) {
    if (c.available) MeasureChange(c);
  }

  std::printf("yesno \"%s\" on a 25 x 80 pseudo-terminal, TERM=%s, LANG=C.UTF-8\n", message.c_str(),
              bench::BenchTerminalType().c_str());
  std::printf("  %-36s", "");
  for (const Contender& c : contenders) std::printf(" %12s", c.name.c_str());
  std::printf("\n");
  const std::string idleText = std::to_string(idleSeconds) + " s";
  Row(("wake-ups while idle " + idleText).c_str(), contenders,
      [](const Contender& c) { return std::to_string(c.idle.wakeUps); });
  Row(("CPU while idle " + idleText + ", ms").c_str(), contenders,
      [](const Contender& c) { return Number(static_cast<double>(c.idle.cpuNs) / 1e6, 3); });
  Row("start to complete first frame, ms", contenders,
      [](const Contender& c) { return Number(Median(c.firstFrameMs), 1); });
  Row("bytes of the first frame", contenders,
      [](const Contender& c) { return Number(Median(c.firstFrameBytes)); });
  Row("floor under the first frame", contenders,
      [](const Contender& c) { return Number(static_cast<double>(c.firstFrameFloor)); });
  Row("first frame / floor", contenders, [](const Contender& c) {
    return c.firstFrameFloor > 0
               ? Number(Median(c.firstFrameBytes) / static_cast<double>(c.firstFrameFloor), 2)
               : "?";
  });
  Row("peak RSS idle, kB", contenders,
      [](const Contender& c) { return std::to_string(c.peakRssKb); });
  Row("private resident idle, kB", contenders,
      [](const Contender& c) { return std::to_string(c.privateKb); });
  Row("small change: bytes", contenders,
      [](const Contender& c) { return Number(static_cast<double>(c.changeBytes)); });
  Row("small change: cells changed", contenders,
      [](const Contender& c) { return Number(static_cast<double>(c.changedCells)); });
  Row("small change: bytes per changed cell", contenders, [](const Contender& c) {
    return c.changedCells > 0
               ? Number(static_cast<double>(c.changeBytes) / static_cast<double>(c.changedCells), 1)
               : "?";
  });
  std::printf("  (medians of %d interleaved runs; start-up includes entering the screen)\n", kRuns);
  std::printf(
      "  (small change: txw shows \"OK\" pressed while the left button is held on it;\n"
      "   dialog and whiptail move the focus to the second button with Tab)\n");

  // txw alone: a small change, and a click to the end.
  {
    Program program(contenders[0].argv);
    if (program.WaitUntilWaiting(contenders[0].waitingText)) {
      program.Exchange(kMoveFrom);
      const std::string change = program.Exchange(kMoveTo);
      std::printf("txw: a mouse move by one cell (2 cells change): %zu bytes, %.1f a cell\n",
                  change.size(), static_cast<double>(change.size()) / 2);
    }
  }
  std::vector<double> clicks;
  for (int run = 0; run < kRuns * 4; ++run) {
    Program program(contenders[0].argv);
    if (!program.WaitUntilWaiting(contenders[0].waitingText)) break;
    const double ms = program.TimeToEnd(kClick);
    if (ms >= 0) clicks.push_back(ms);
  }
  std::printf("txw: click (press and release in one read) to the end: median %.2f ms over %zu\n",
              Median(clicks), clicks.size());
  return 0;
}
