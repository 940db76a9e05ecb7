#pragma once

#include <chrono>
#include <map>
#include <string>

namespace txwtest {

// A program running in a detached tmux session of its own (its own server socket), for
// end-to-end tests of the real binaries on a real terminal.
class TmuxSession {
 public:
  // Starts `command` (run by /bin/sh) in a window of the given size, with the variables added
  // to a clean environment that keeps PATH and HOME.
  TmuxSession(const std::string& command, const std::map<std::string, std::string>& environment,
              int columns = 80, int rows = 25);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // The visible screen as text, or with the escape sequences of its colours.
  std::string Capture(bool withColours = false) const;
  // Waits until the screen holds the text; false when the time runs out first.
  bool WaitFor(const std::string& text, std::chrono::milliseconds timeout) const;
  // Waits until the command has ended, and gives its exit status, or -1 on time-out.
  int WaitForExit(std::chrono::milliseconds timeout) const;
  // Sends keys as tmux send-keys names them ("Enter", "Escape", "C-c", or literal text).
  void SendKeys(const std::string& keys, bool literal = false) const;

 private:
  std::string Tmux(const std::string& arguments) const;

  std::string socket_;
  std::string statusFile_;
};

// The output of a shell command (standard output only).
std::string ShellOutput(const std::string& command);

// Quotes a text for /bin/sh.
std::string ShellQuote(const std::string& text);

}  // namespace txwtest
