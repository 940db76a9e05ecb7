// txw: the library's windows from the shell (see txw --help). Started as dialog or whiptail
// (or txw-dialog, txw-whiptail), it reads that program's command line instead.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/standard_output.h"
#include "app/common/terminal_run.h"
#include "app/txw/command_line.h"
#include "app/txw/compat/peer_boxes.h"
#include "app/txw/compat/peer_command_line.h"
#include "app/txw/compat/peer_status.h"
#include "app/txw/compat/personality.h"
#include "app/txw/option_parsing.h"
#include "lib/txwinlib/line_field.h"
#include "platform/host/terminal/tty_session.h"
#include "platform/host/terminal/visible_text.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kNoTerminal = 3;
// dialog and whiptail give 255 for every failure.
constexpr int kPeerError = 255;

// The window needs a terminal to be seen and answered on: the controlling one, or standard
// input and output when both are terminals.
bool TerminalAvailable() {
  // Opening the device fails when the process has no controlling terminal. The descriptor is only
  // a probe, and O_NOCTTY keeps the probe from acquiring a controlling terminal.
  const int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty >= 0) {
    close(tty);
    return true;
  }
  return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
}

// Whether fd is open for writing; otherwise the reason, as the system words it. Both peers refuse
// an answer's descriptor they cannot write before they show anything.
std::string WritableProblem(int fd) {
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0) return std::strerror(errno);
  if ((flags & O_ACCMODE) == O_RDONLY) return std::strerror(EBADF);
  return "";
}

// Writes what the program answers to fd; an output that refuses it is said on standard error.
int Print(std::string_view name, int fd, const std::string& text, int status, int failed) {
  const std::string failure = app::WriteOutput(fd, text);
  if (failure.empty()) return status;
  host::PrintError(name, fd == STDOUT_FILENO ? failure
                                             : "output " + std::to_string(fd) + ": " +
                                                   failure.substr(failure.find(':') + 2));
  return failed;
}

// How a run ends when it cannot start or its answer cannot be written.
struct Failures {
  int usage, noTerminal, output;
};

// Runs the program on the terminal and writes its answer to answerFd; gives its exit status.
int RunProgram(std::string_view name, const txwcmd::Program& program, int answerFd,
               const pc::Environment& environment, const Failures& failures, bool sayProblems) {
  // In raw mode the terminal gives no lines to read, only keys.
  if (program.readsInput && isatty(STDIN_FILENO) == 1) {
    host::PrintError(name,
                     "standard input is the terminal: give the input through a pipe or a file");
    return failures.usage;
  }
  std::optional<pc::MachineConfig> config = app::ConfigFromEnvironment(name, environment);
  std::optional<host::TerminalOptions> options =
      app::TerminalOptionsFromEnvironment(name, environment);
  if (!config || !options) return failures.usage;
  if (options->dumbTerminal) {
    const std::string term = environment.Get("TERM");
    std::fprintf(stderr, "%.*s: %s: the terminal takes no escape sequences to show the dialog\n",
                 static_cast<int>(name.size()), name.data(),
                 term.empty() ? "TERM is unset or empty" : "TERM=dumb");
    return failures.noTerminal;
  }
  if (!TerminalAvailable()) {
    host::PrintError(name, "no terminal to show the dialog on");
    return failures.noTerminal;
  }

  options->controllingTerminal = true;
  options->mouse = config->mouseDriver && program.mouse;
  options->keepScreen = program.keepScreen;
  options->cursorBack = program.cursorBack;
  options->asciiLines = program.asciiLines;
  options->keysFd = program.keysFd;
  try {
    const int code = app::RunOnTerminal(*options, std::move(*config), program.run).code;
    if (sayProblems) {
      for (const std::string& problem : *program.problems) host::PrintError(name, problem);
    }
    const int status = Print(name, answerFd, *program.output, code, failures.output);
    // What was typed into a password field is let go only once overwritten.
    txw::WipeText(*program.output);
    return status;
  } catch (const std::exception& error) {
    // The terminal has been given back by now.
    host::PrintError(name, error.what());
    return failures.noTerminal;
  }
}

int RunTxw(const std::vector<std::string>& args, const pc::Environment& environment) {
  const txwcmd::CommandLine line = txwcmd::ParseCommandLine(args);
  switch (line.outcome) {
    case txwcmd::CommandLine::Outcome::kHelp:
      return Print("txw", STDOUT_FILENO,
                   line.helped ? txwcmd::HelpText(*line.helped) : txwcmd::HelpText(), 0,
                   app::kOutputFailed);
    case txwcmd::CommandLine::Outcome::kVersion:
      return Print("txw", STDOUT_FILENO, std::string("txw ") + TXW_VERSION + "\n", 0,
                   app::kOutputFailed);
    case txwcmd::CommandLine::Outcome::kError:
      host::PrintError("txw", line.error);
      return kUsageError;
    case txwcmd::CommandLine::Outcome::kRun:
      break;
  }
  return RunProgram("txw", line.program, STDOUT_FILENO, environment,
                    {kUsageError, kNoTerminal, app::kOutputFailed}, true);
}

// A dialog or whiptail command line, answered as that program answers it.
int RunPeer(txwcmd::Personality personality, const std::vector<std::string>& args,
            const pc::Environment& environment) {
  const std::string_view name = txwcmd::ProgramName(personality);
  const auto setting = [&](std::string_view key) { return environment.Get(key); };
  const auto status = [&](int answer, bool error) {
    return txwcmd::PeerExitStatus(personality, answer, error, setting);
  };
  const txwcmd::PeerCommandLine line = txwcmd::ParsePeerCommandLine(personality, args);
  switch (line.outcome) {
    case txwcmd::PeerCommandLine::Outcome::kPrint:
      return Print(name, STDOUT_FILENO, line.text, line.status, status(kPeerError, true));
    case txwcmd::PeerCommandLine::Outcome::kError:
      host::PrintError(name, line.text);
      return line.status == kPeerError ? status(kPeerError, true) : line.status;
    case txwcmd::PeerCommandLine::Outcome::kRun:
      break;
  }
  if (line.clearScreen) {
    // Only a terminal is cleared: a file or a pipe is left without escape sequences.
    if (isatty(STDOUT_FILENO) == 1) {
      constexpr std::string_view kClear = "\x1b[H\x1b[2J";
      if (write(STDOUT_FILENO, kClear.data(), kClear.size()) < 0) return status(kPeerError, true);
    }
    return status(0, false);
  }
  if (!line.printed.empty()) {
    const int printed = Print(name, line.printedFd, line.printed, 0, status(kPeerError, true));
    if (printed != 0 || line.boxes.empty()) return printed;
  }
  std::vector<txwcmd::PeerBox> boxes;
  try {
    boxes = txwcmd::PreparePeerBoxes(line.boxes);
  } catch (const txwcmd::UsageError& error) {
    host::PrintError(name, error.message);
    return status(kPeerError, true);
  }
  const int answerFd = boxes.back().request.options.outputFd;
  if (const std::string problem = WritableProblem(answerFd); !problem.empty()) {
    host::PrintError(name, "output " + std::to_string(answerFd) + ": " + problem);
    return status(kPeerError, true);
  }
  txwcmd::Program program;
  // dialog draws on the normal screen and leaves its last box there, the cursor back where it
  // stood, unless --keep-tite lets it take the alternate screen. whiptail takes the alternate
  // screen, but an info box and a mixed gauge stay for the script to go on under them.
  bool keepTite = false;
  for (const txwcmd::PeerBox& box : boxes) keepTite = keepTite || box.request.options.keepTite;
  if (personality == txwcmd::Personality::kDialog) {
    program.keepScreen = !keepTite;
    program.cursorBack = true;
  } else {
    program.keepScreen = boxes.back().request.kind == txwcmd::BoxKind::kInfoBox ||
                         boxes.back().request.kind == txwcmd::BoxKind::kMixedGauge;
  }
  for (const txwcmd::PeerBox& box : boxes) {
    const txwcmd::BoxKind kind = box.request.kind;
    program.readsInput = program.readsInput || kind == txwcmd::BoxKind::kGauge ||
                         kind == txwcmd::BoxKind::kProgressBox ||
                         kind == txwcmd::BoxKind::kProgramBox;
    program.mouse = program.mouse && box.request.options.mouse;
    program.asciiLines = program.asciiLines || box.request.options.asciiLines;
    if (box.request.options.inputFd >= 0) program.keysFd = box.request.options.inputFd;
  }
  program.run = [personality, boxes, output = program.output, problems = program.problems] {
    txwcmd::LineSource input(STDIN_FILENO);
    return txwcmd::RunPeerBoxes(personality, boxes, *output, input, *problems);
  };
  // dialog catches Ctrl-C and ends with 1 whatever DIALOG_CANCEL says, so its script goes on.
  constexpr int kDialogInterrupted = 1;
  if (personality == txwcmd::Personality::kDialog) {
    host::TtySession::EndInterruptsWith(kDialogInterrupted);
  }
  const int failed = status(kPeerError, true);
  // A run that fails is told apart from a box left with Esc, which gives 255 too but is
  // DIALOG_ESC's to change.
  constexpr int kRunFailed = -1;
  // The programs say nothing of a gauge's bad lines.
  const int answer =
      RunProgram(name, program, answerFd, environment, {kRunFailed, kRunFailed, kRunFailed}, false);
  if (answer == kRunFailed) return failed;
  const std::string notice = txwcmd::PeerTimeoutNotice(personality, answer, setting);
  if (!notice.empty()) Print(name, STDERR_FILENO, notice, 0, failed);
  return status(answer, false);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const pc::Environment environment = pc::Environment::FromBlock(environ);
  const txwcmd::Personality personality =
      txwcmd::PersonalityOf(argc > 0 ? std::string_view(argv[0]) : "txw");
  if (personality != txwcmd::Personality::kTxw) return RunPeer(personality, args, environment);
  return RunTxw(args, environment);
}
