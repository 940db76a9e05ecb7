// The terminal host's costs: bytes and time per rendered frame, and what an idle poll loop
// costs and how fast a key wakes it, on a pseudo-terminal.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <pty.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/host/terminal/frame_renderer.h"
#include "platform/host/terminal/input_decoder.h"
#include "platform/host/terminal/terminal_host.h"

namespace {

using host::ColourDepth;
using host::FrameRenderer;
using host::GlyphSet;

// A text screen of 25 rows by 80 columns, two bytes a cell: the character, then its attribute. It
// starts as blanks in one attribute, and copies are independent, so a changed screen can be
// derived from a background that stays as it was.
struct Screen {
  std::vector<uint8_t> cells = std::vector<uint8_t>(80 * 25 * 2);

  explicit Screen(uint8_t attribute = 0x17) {
    for (std::size_t i = 0; i < cells.size(); i += 2) {
      cells[i] = ' ';
      cells[i + 1] = attribute;
    }
  }
  void Put(int row, int column, uint8_t character, uint8_t attribute) {
    // Rows and columns count from 1: row 1, column 1 is byte 0, row 2, column 3 is (80 + 2) * 2 =
    // 164, and row 25, column 80 is 3998. Nothing checks the range, so callers must stay within 1
    // to 25 and 1 to 80.
    const std::size_t at = static_cast<std::size_t>((row - 1) * 80 + (column - 1)) * 2;
    cells[at] = character;
    cells[at + 1] = attribute;
  }
  pc::ScreenView View() const {
    pc::ScreenView view;
    view.cells = cells;
    return view;
  }
};

// A popup window as the library draws it: a 41 x 7 double frame with a text inside and a
// shadow of two columns and one row.
Screen WithPopup(Screen screen) {
  for (int r = 8; r <= 14; ++r) {
    for (int c = 20; c <= 60; ++c) {
      uint8_t glyph = ' ';
      if (r == 8 || r == 14) glyph = 0xCD;
      // Later tests override earlier ones: a corner first gets the horizontal glyph, then the
      // vertical one, and last its own.
      if (c == 20 || c == 60) glyph = 0xBA;
      if (r == 8 && c == 20) glyph = 0xC9;
      if (r == 8 && c == 60) glyph = 0xBB;
      if (r == 14 && c == 20) glyph = 0xC8;
      if (r == 14 && c == 60) glyph = 0xBC;
      screen.Put(r, c, glyph, 0x1F);
    }
    // One row lower than the frame row, so the shadow at the right covers rows 9 to 15, columns 61
    // and 62.
    screen.Put(r + 1, 61, ' ', 0x08);
    screen.Put(r + 1, 62, ' ', 0x08);
  }
  for (int c = 22; c <= 62; ++c) screen.Put(15, c, ' ', 0x08);
  const char text[] = "Searching for \\Mailin Directory";
  // The 31 characters take columns 25 to 55 of the middle row, inside the border at column 60.
  // This comes after the fill, which would blank them.
  for (int i = 0; text[i] != 0; ++i) screen.Put(11, 25 + i, static_cast<uint8_t>(text[i]), 0x1E);
  return screen;
}

void BM_PopupOpenAndClose(benchmark::State& state) {
  const auto depth = static_cast<ColourDepth>(state.range(0));
  const Screen background;
  const Screen popup = WithPopup(background);
  // With the repeats and erases of an xterm's terminfo entry, or the common sequences alone.
  const host::TerminalSequences sequences =
      state.range(1) != 0 ? host::TerminalSequences{host::TerminalSequences::Repeat::kAny, true}
                          : host::TerminalSequences{};
  FrameRenderer renderer(GlyphSet::kUtf8, depth, {25, 80}, sequences);
  // Drawn before the loop, so that the background's first frame counts neither in the time nor in
  // the bytes.
  renderer.Render(background.View());
  std::size_t bytes = 0;
  bool open = false;
  for (auto _ : state) {
    // The first pass opens the popup, the next closes it, and so on; the average therefore mixes
    // both kinds of frame.
    open = !open;
    const std::string frame = renderer.Render((open ? popup : background).View());
    bytes += frame.size();
    benchmark::DoNotOptimize(frame.data());
  }
  state.counters["bytes_per_frame"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
// Three colour depths by two sequence sets make six runs; range(0) is the depth, range(1) the
// choice of sequences.
BENCHMARK(BM_PopupOpenAndClose)
    ->ArgNames({"depth", "xterm"})
    ->ArgsProduct({{static_cast<int>(ColourDepth::kAnsi16), static_cast<int>(ColourDepth::kAnsi256),
                    static_cast<int>(ColourDepth::kTrueColour)},
                   {0, 1}});

void BM_FullRedraw(benchmark::State& state) {
  Screen screen;
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c) {
      // The character wraps to a byte (row 25, column 80: 2080 becomes 32), so neighbours in a row
      // always differ. The attribute changes at each column divisible by 8: row 1 goes from 1 at
      // column 1 to 11 at column 80.
      screen.Put(r, c, static_cast<uint8_t>(r * 80 + c), static_cast<uint8_t>((r + c / 8) & 0x7F));
    }
  }
  FrameRenderer renderer(GlyphSet::kUtf8, ColourDepth::kAnsi16, {25, 80});
  std::size_t bytes = 0;
  for (auto _ : state) {
    // The screen is the same in each pass; without this, the passes after the first would measure
    // an unchanged frame.
    renderer.Invalidate();
    const std::string frame = renderer.Render(screen.View());
    bytes += frame.size();
    benchmark::DoNotOptimize(frame.data());
  }
  state.counters["bytes_per_frame"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FullRedraw);

void BM_UnchangedFrame(benchmark::State& state) {
  const Screen popup = WithPopup(Screen());
  FrameRenderer renderer(GlyphSet::kUtf8, ColourDepth::kAnsi16, {25, 80});
  // Shows the popup once untimed, so that even the first timed pass has nothing new to draw.
  renderer.Render(popup.View());
  for (auto _ : state) benchmark::DoNotOptimize(renderer.Render(popup.View()));
}
BENCHMARK(BM_UnchangedFrame);

// What an unchanged frame is measured against: a plain comparison of two equal screens.
void BM_CompareScreens(benchmark::State& state) {
  const Screen shown = WithPopup(Screen());
  const Screen next = shown;
  for (auto _ : state) {
    benchmark::DoNotOptimize(shown.cells == next.cells);
    // Makes the compiler assume that memory may have changed, so it cannot compare once and reuse
    // the answer.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CompareScreens);

void BM_DecodeKeysAndMouse(benchmark::State& state) {
  const std::string input =
      "hello\r\x1b[A\x1b[B\x1bOP\x1b[1;5F\x1b[Z\x1b[<0;10;5M\x1b[<0;10;5m\xc3\xa9\x1b[15~";
  host::InputDecoder decoder(std::chrono::milliseconds(25));
  std::chrono::nanoseconds now{};
  for (auto _ : state) {
    // The time is made up, 1 ms further each pass, so no clock reading is measured. One decoder
    // serves all passes, and its events are taken after each feed.
    decoder.Feed(input, now += std::chrono::milliseconds(1));
    benchmark::DoNotOptimize(decoder.TakeEvents());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(input.size()));
}
BENCHMARK(BM_DecodeKeysAndMouse);

// Ignores mouse events and counts keys, which lets the wake-up benchmark check that each typed key
// arrived.
class NullSink final : public pc::InputSink {
 public:
  void OnKey(uint8_t, uint8_t) override { ++keys; }
  void OnMouseMove(int, int) override {}
  void OnMouseButton(int, bool) override {}
  std::string PollAsked() const override { return "the benchmark's poll"; }
  int keys = 0;
};

// Owns both ends of a 25 x 80 pseudo-terminal: the host under test gets the slave for input and
// output, and the benchmark types into the master. Declare it before the host, so that it is
// destroyed after it and the descriptors outlive their user.
struct Pty {
  int master = -1;
  int slave = -1;
  Pty() {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    openpty(&master, &slave, nullptr, nullptr, &size);
  }
  ~Pty() {
    close(master);
    close(slave);
  }
};

// User and system time of the whole process, all threads together, so only the difference of two
// readings means anything for a stretch of code.
double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A program that polls for a key in a busy loop, as the library's modal routines do, with no
// key coming: CPU time per second of waiting.
void BM_IdlePollLoop(benchmark::State& state) {
  Pty pty;
  host::TerminalOptions options;
  options.inputFd = options.outputFd = pty.slave;
  auto terminal = host::OpenTerminalHost(options);
  NullSink sink;
  const auto maxWait = std::chrono::milliseconds(state.range(0));
  double cpu = 0;
  double waited = 0;
  for (auto _ : state) {
    const double cpuBefore = CpuSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    // Twenty polls make one timed pass: waits of 50 ms add up to about 1 s, long enough for the
    // small CPU cost to show.
    for (int i = 0; i < 20; ++i) terminal->PollInput(sink, maxWait);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallBefore;
    state.SetIterationTime(wall.count());
    cpu += CpuSeconds() - cpuBefore;
    waited += wall.count();
  }
  // Total CPU over total wall time, so 0.01 s of CPU in 1 s of waiting gives 1.
  state.counters["cpu_percent"] = 100.0 * cpu / waited;
}
// The reported time is the wall time set in the loop. The count is fixed at five, which keeps the
// 50 ms case near 5 s.
BENCHMARK(BM_IdlePollLoop)->ArgName("wait_ms")->Arg(1)->Arg(50)->UseManualTime()->Iterations(5);

// A key typed while the program waits in a poll: time from the write to the poll's return.
void BM_KeyWakesThePoll(benchmark::State& state) {
  Pty pty;
  host::TerminalOptions options;
  options.inputFd = options.outputFd = pty.slave;
  auto terminal = host::OpenTerminalHost(options);
  NullSink sink;
  for (auto _ : state) {
    std::chrono::steady_clock::time_point typed;
    std::thread typist([&] {
      // Gives the main thread time to enter the poll, so that the key finds it waiting.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      // Stamped before the write, so the measured time includes the write itself.
      typed = std::chrono::steady_clock::now();
      if (write(pty.master, "k", 1) != 1) state.SkipWithError("typing failed");
    });
    // The limit of 200 ms far exceeds the typist's 5 ms, yet a key that never arrives cannot hang
    // the benchmark.
    terminal->PollInput(sink, std::chrono::milliseconds(200));
    const auto woke = std::chrono::steady_clock::now();
    // Must come before `typed` is read below: the join orders the typist's write to it before this
    // thread's read.
    typist.join();
    state.SetIterationTime(std::chrono::duration<double>(woke - typed).count());
  }
  // One key is typed per pass, so 50 passes must give 50 keys; otherwise a poll that merely timed
  // out would pass for a slow wake-up.
  if (sink.keys != static_cast<int>(state.iterations())) state.SkipWithError("a key was lost");
}
BENCHMARK(BM_KeyWakesThePoll)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
