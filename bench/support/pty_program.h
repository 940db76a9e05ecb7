#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

// Milliseconds in a span of the clock.
double Ms(Clock::duration span);

// The terminal type the benchmarks' programs run under: TXW_BENCH_TERM, or xterm-256color.
std::string BenchTerminalType();

// A program on a 25 x 80 pseudo-terminal that is its controlling terminal, as a terminal
// emulator starts it, with TERM=BenchTerminalType() and LANG=C.UTF-8; argv[0] is looked up on
// PATH.
// The benchmark reads what it writes and types into it; it is killed when the object goes.
class PtyProgram {
 public:
  struct Options {
    // Variables set in the program's environment besides TERM and LANG.
    std::vector<std::pair<std::string, std::string>> environment;
    // When given, the program's standard input: a pipe fed with this text and then closed.
    std::optional<std::string> input;
    // Standard output to /dev/null instead of the terminal.
    bool discardStdout = false;
  };

  explicit PtyProgram(const std::vector<std::string>& argv, const Options& options);
  explicit PtyProgram(const std::vector<std::string>& argv) : PtyProgram(argv, Options{}) {}
  ~PtyProgram();
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  pid_t pid() const { return pid_; }
  // Everything the program has written to the terminal so far.
  const std::string& output() const { return output_; }
  // When the program was started, and when the last of its output came.
  Clock::time_point started() const { return started_; }
  Clock::time_point lastRead() const { return lastRead_; }

  // Reads what comes within the milliseconds; false when nothing came.
  bool Read(int timeoutMs);
  // Reads until the output from `from` on holds the text; false when the patience runs out.
  bool ReadUntil(std::string_view text, std::size_t from, Clock::duration patience);
  // Reads until nothing has come for the milliseconds.
  void ReadUntilQuiet(int quietMs);
  // Keeps reading for the span, so that the program never blocks on a full terminal.
  void Watch(Clock::duration span);
  // Writes the bytes to the terminal as if typed; false when the write fails.
  bool Type(std::string_view bytes);
  // Waits for the program to end.
  void Reap();

 private:
  int master_ = -1;
  pid_t pid_ = -1;
  Clock::time_point started_;
  Clock::time_point lastRead_;
  std::string output_;
  std::thread inputWriter_;
};

}  // namespace bench
