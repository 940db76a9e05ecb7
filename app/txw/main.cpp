// txw: the library's windows from the shell (see txw --help).
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/common/standard_output.h"
#include "app/common/terminal_run.h"
#include "app/txw/command_line.h"
#include "lib/txwinlib/line_field.h"
#include "platform/host/terminal/visible_text.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kNoTerminal = 3;

// The window needs a terminal to be seen and answered on: the controlling one, or standard
// input and output when both are terminals.
bool TerminalAvailable() {
  const int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty >= 0) {
    close(tty);
    return true;
  }
  return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
}

// Prints what txw answers; an output that refuses it is said on standard error.
int Print(const std::string& text, int status) {
  const std::string failure = app::WriteOutput(STDOUT_FILENO, text);
  if (failure.empty()) return status;
  host::PrintError("txw", failure);
  return app::kOutputFailed;
}

}  // namespace

int main(int argc, char** argv) {
  const txwcmd::CommandLine line =
      txwcmd::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (line.outcome) {
    case txwcmd::CommandLine::Outcome::kHelp:
      return Print(line.helped ? txwcmd::HelpText(*line.helped) : txwcmd::HelpText(), 0);
    case txwcmd::CommandLine::Outcome::kVersion:
      return Print(std::string("txw ") + TXW_VERSION + "\n", 0);
    case txwcmd::CommandLine::Outcome::kError:
      host::PrintError("txw", line.error);
      return kUsageError;
    case txwcmd::CommandLine::Outcome::kRun:
      break;
  }

  // In raw mode the terminal gives no lines to read, only keys.
  if (line.program.readsInput && isatty(STDIN_FILENO) == 1) {
    host::PrintError("txw",
                     "standard input is the terminal: give the input through a pipe or a file");
    return kUsageError;
  }

  const pc::Environment environment = pc::Environment::FromBlock(environ);
  std::optional<pc::MachineConfig> config = app::ConfigFromEnvironment("txw", environment);
  std::optional<host::TerminalOptions> options =
      app::TerminalOptionsFromEnvironment("txw", environment);
  if (!config || !options) return kUsageError;
  if (options->dumbTerminal) {
    const std::string term = environment.Get("TERM");
    std::fprintf(stderr, "txw: %s: the terminal takes no escape sequences to show the dialog\n",
                 term.empty() ? "TERM is unset or empty" : "TERM=dumb");
    return kNoTerminal;
  }
  if (!TerminalAvailable()) {
    host::PrintError("txw", "no terminal to show the dialog on");
    return kNoTerminal;
  }

  options->controllingTerminal = true;
  options->mouse = config->mouseDriver && line.program.mouse;
  options->keepScreen = line.program.keepScreen;
  try {
    const int code = app::RunOnTerminal(*options, std::move(*config), line.program.run).code;
    for (const std::string& problem : *line.program.problems) host::PrintError("txw", problem);
    const int status = Print(*line.program.output, code);
    // What was typed into a password field is let go only once overwritten.
    txw::WipeText(*line.program.output);
    return status;
  } catch (const std::exception& error) {
    // The terminal has been given back by now.
    host::PrintError("txw", error.what());
    return kNoTerminal;
  }
}
