#include "tests/support/tmux_session.h"

#include <stdio.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace txwtest {

namespace {

constexpr std::chrono::milliseconds kPollEvery{50};

std::string Unique(const std::string& stem) {
  static int counter = 0;
  return stem + std::to_string(getpid()) + "-" + std::to_string(++counter);
}

}  // namespace

std::string ShellQuote(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted.push_back(c);
    }
  }
  return quoted + "'";
}

std::string ShellOutput(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("popen failed: " + command);
  std::string output;
  char buffer[4096];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  pclose(pipe);
  return output;
}

TmuxSession::TmuxSession(const std::string& command,
                         const std::map<std::string, std::string>& environment, int columns,
                         int rows)
    : socket_(Unique("txw-test-")),
      statusFile_((std::filesystem::temp_directory_path() / Unique("txw-status-")).string()) {
  std::string env = "env -i PATH=\"$PATH\" HOME=\"$HOME\" TERM=xterm-256color LANG=C.UTF-8";
  for (const auto& [name, value] : environment) env += " " + name + "=" + ShellQuote(value);
  // The pane stays after the command ends so that its last screen can be read.
  const std::string script =
      env + " /bin/sh -c " + ShellQuote(command) + "; echo $? > " + ShellQuote(statusFile_);
  Tmux("-f /dev/null new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) +
       " " + ShellQuote("sh -c " + ShellQuote(script) + "; sleep 600"));
}

TmuxSession::~TmuxSession() {
  Tmux("kill-server");
  std::filesystem::remove(statusFile_);
}

std::string TmuxSession::Tmux(const std::string& arguments) const {
  return ShellOutput("tmux -L " + socket_ + " " + arguments + " 2>/dev/null");
}

std::string TmuxSession::Capture(bool withColours) const {
  return Tmux(std::string("capture-pane -p") + (withColours ? " -e" : ""));
}

bool TmuxSession::WaitFor(const std::string& text, std::chrono::milliseconds timeout) const {
  const auto end = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (Capture().find(text) != std::string::npos) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(kPollEvery);
  }
}

int TmuxSession::WaitForExit(std::chrono::milliseconds timeout) const {
  const auto end = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    std::ifstream status(statusFile_);
    int code = -1;
    if (status >> code) return code;
    if (std::chrono::steady_clock::now() > end) return -1;
    std::this_thread::sleep_for(kPollEvery);
  }
}

void TmuxSession::SendKeys(const std::string& keys, bool literal) const {
  Tmux(std::string("send-keys ") + (literal ? "-l " : "") + ShellQuote(keys));
}

}  // namespace txwtest
