#include "tests/support/tmux_session.h"

#include <stdio.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace txwtest {

namespace {

constexpr std::chrono::milliseconds kPollEvery{50};

// A fresh folder for one session; its name, unique among the live ones, also names the tmux
// server. Names made of the process id are taken again once the ids wrap round, and a status
// that an earlier session's shell wrote there (it can, after the session was killed) would be
// read as this one's.
std::filesystem::path SessionFolder() {
  std::string folder = (std::filesystem::temp_directory_path() / "txw-tmux-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return folder;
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
                         int rows) {
  const std::filesystem::path folder = SessionFolder();
  socket_ = folder.filename().string();
  statusFile_ = (folder / "status").string();
  // TMUX as tmux sets it for the pane: a program can tell that tmux shows it whatever TERM says.
  std::string env =
      "env -i PATH=\"$PATH\" HOME=\"$HOME\" TMUX=\"$TMUX\" TERM=xterm-256color LANG=C.UTF-8";
  for (const auto& [name, value] : environment) env += " " + name + "=" + ShellQuote(value);
  // The pane stays after the command ends so that its last screen can be read.
  const std::string script =
      env + " /bin/sh -c " + ShellQuote(command) + "; echo $? > " + ShellQuote(statusFile_);
  Tmux("-f /dev/null new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) +
       " " + ShellQuote("sh -c " + ShellQuote(script) + "; sleep 600"));
}

TmuxSession::~TmuxSession() {
  Tmux("kill-server");
  std::error_code ignored;
  std::filesystem::remove_all(std::filesystem::path(statusFile_).parent_path(), ignored);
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
