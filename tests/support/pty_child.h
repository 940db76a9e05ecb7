#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>
#include <termios.h>

#include "tests/support/terminal_model.h"

namespace txwtest {

// The modes of a terminal as `stty -g` prints them, for comparing and for readable failures.
std::string SttyG(const termios& modes);

// A child process that runs on a fresh pseudo-terminal of 25 x 80; the test reads what it
// writes and types into it through the master side. Every wait gives up after 10 seconds.
class PtyChild {
 public:
  // Runs body(slave) in a child process, which ends when body returns (exit code 0).
  // ownGroup puts the child in a process group of its own, so that it can be stopped.
  explicit PtyChild(const std::function<void(int slaveFd)>& body, bool ownGroup = false);
  ~PtyChild();
  PtyChild(const PtyChild&) = delete;
  PtyChild& operator=(const PtyChild&) = delete;

  pid_t pid() const { return pid_; }
  int slaveFd() const { return slave_; }
  std::string SlaveModes() const;
  // The modes of the fresh pseudo-terminal, before the child ran.
  const std::string& InitialModes() const { return initialModes_; }
  bool SlaveRaw() const;

  // Everything the child has written so far.
  const std::string& output() const { return output_; }
  // Reads until the output from `from` on contains the text; false when the time runs out.
  bool WaitForOutput(std::string_view text, std::size_t from = 0);
  // Reads until the screen, replayed from all the output, satisfies the check.
  bool WaitForScreen(const std::function<bool(const TerminalModel&)>& check);
  void Type(std::string_view bytes);
  // Closes the master side, as a terminal emulator does when its window closes.
  void HangUp();

  // Whether the child is still running (not yet reaped).
  bool Running();
  // Waits for the child to end or stop and returns its waitpid status; a child that has not
  // ended in time is killed.
  int Wait(bool untilStopped = false);

 private:
  // Reads what is there, waiting up to the given milliseconds for something to come; false
  // when nothing came.
  bool ReadFor(int milliseconds);

  int master_ = -1;
  int slave_ = -1;
  pid_t pid_ = -1;
  bool ended_ = false;
  int status_ = 0;
  std::string initialModes_;
  std::string output_;
};

// For a PtyChild's body: makes the pseudo-terminal the controlling terminal of a session of the
// child's own, as a terminal emulator starts a program, and runs argv[0] with standard input
// from one file and standard output and error to two others (an empty output: standard output
// stays as the body set it). Never returns.
[[noreturn]] void ExecOnTerminal(int slaveFd, const std::vector<std::string>& argv,
                                 const std::filesystem::path& input,
                                 const std::filesystem::path& output,
                                 const std::filesystem::path& error);

// The text of a row of the model's screen (its glyphs).
std::string RowText(const TerminalModel& model, int row);

}  // namespace txwtest
