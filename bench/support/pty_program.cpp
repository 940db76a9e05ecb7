/*
 * Starts a program in a forked child on its own pseudo-terminal and collects in one buffer what it
 * writes there. The constructor forks, sets up the child and hands any input text to a writer
 * thread; the reading methods go through Read, which appends to the buffer and stamps the time.
 * Output is taken in only while a caller is reading. Reap or the destructor collects the child,
 * and pid_ tells whether that is still to be done.
 */
#include "bench/support/pty_program.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace bench {

double Ms(Clock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

std::string BenchTerminalType() {
  const char* type = std::getenv("TXW_BENCH_TERM");
  return type != nullptr && *type != 0 ? type : "xterm-256color";
}

PtyProgram::PtyProgram(const std::vector<std::string>& argv, const Options& options) {
  int pipeFds[2] = {-1, -1};
  if (options.input && pipe(pipeFds) != 0) return;
  winsize size{25, 80, 0, 0};
  const std::string terminalType = BenchTerminalType();
  // Taken before the fork, so times measured from it include the fork and the exec.
  started_ = Clock::now();
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ == 0) {
    setenv("TERM", terminalType.c_str(), 1);
    setenv("LANG", "C.UTF-8", 1);
    for (const auto& [name, value] : options.environment) setenv(name.c_str(), value.c_str(), 1);
    if (options.input) {
      dup2(pipeFds[0], STDIN_FILENO);
      close(pipeFds[0]);
      // With its own copy of the write end open, the program would never see the end of its input.
      close(pipeFds[1]);
    }
    if (options.discardStdout) dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // Reached only when execvp fails; _exit leaves alone the exit handlers and stdio buffers
    // copied from the parent.
    _exit(127);
  }
  if (options.input) {
    close(pipeFds[0]);
    inputWriter_ = std::thread([fd = pipeFds[1], text = *options.input] {
      for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
      }
      close(fd);
    });
  }
}

PtyProgram::~PtyProgram() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
  if (inputWriter_.joinable()) inputWriter_.join();
}

bool PtyProgram::Read(int timeoutMs) {
  pollfd ready{master_, POLLIN, 0};
  if (poll(&ready, 1, timeoutMs) <= 0) return false;
  char buffer[65536];
  const ssize_t n = read(master_, buffer, sizeof buffer);
  if (n <= 0) return false;
  lastRead_ = Clock::now();
  output_.append(buffer, static_cast<std::size_t>(n));
  return true;
}

bool PtyProgram::ReadUntil(std::string_view text, std::size_t from, Clock::duration patience) {
  const auto giveUp = Clock::now() + patience;
  // Searches the collected output again, so a text split over two reads is found.
  while (output_.find(text, from) == std::string::npos) {
    if (Clock::now() > giveUp) return false;
    Read(20);
  }
  return true;
}

void PtyProgram::ReadUntilQuiet(int quietMs) {
  while (Read(quietMs)) {
  }
}

void PtyProgram::Watch(Clock::duration span) {
  const auto end = Clock::now() + span;
  while (Clock::now() < end) Read(50);
}

bool PtyProgram::Type(std::string_view bytes) {
  return write(master_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

void PtyProgram::Reap() {
  if (pid_ > 0) waitpid(pid_, nullptr, 0);
  // Keeps the destructor from signalling a process id that is no longer this child's.
  pid_ = -1;
}

}  // namespace bench
