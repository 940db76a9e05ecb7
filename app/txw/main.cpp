// txw: the library's dialogs from the shell (see txw --help).
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/txw/txw_options.h"
#include "app/txw/txw_run.h"
#include "platform/host/terminal/terminal_host.h"
#include "platform/machine/config_from_environment.h"
#include "platform/machine/machine.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kNoTerminal = 3;

// The dialog needs a terminal to be seen and answered on: the controlling one, or standard
// input and output when both are terminals.
bool TerminalAvailable() {
  const int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty >= 0) {
    close(tty);
    return true;
  }
  return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
}

int RunOnTerminal(const txwcmd::TxwOptions& options, pc::MachineConfig config,
                  const pc::Environment& environment) {
  host::TerminalOptions terminalOptions = host::TerminalOptionsFromEnvironment(
      [&](std::string_view name) { return environment.Get(name); });
  terminalOptions.controllingTerminal = true;
  terminalOptions.mouse = config.mouseDriver && options.mouse.value_or(true);
  const std::unique_ptr<pc::Host> terminal = host::OpenTerminalHost(terminalOptions);
  pc::Machine machine(*terminal, std::move(config));
  pc::MachineScope scope(machine);
  return txwcmd::RunTxw(options);
}

}  // namespace

int main(int argc, char** argv) {
  const txwcmd::ParsedArguments parsed =
      txwcmd::ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
  switch (parsed.outcome) {
    case txwcmd::ParsedArguments::Outcome::kHelp:
      std::fputs(txwcmd::HelpText().c_str(), stdout);
      return 0;
    case txwcmd::ParsedArguments::Outcome::kError:
      std::fprintf(stderr, "txw: %s\n", parsed.error.c_str());
      return kUsageError;
    case txwcmd::ParsedArguments::Outcome::kRun:
      break;
  }

  const pc::Environment environment = pc::Environment::FromBlock(environ);
  std::error_code noDirectory;
  pc::MachineConfig config;
  try {
    config = pc::ConfigFromEnvironment(environment, std::filesystem::current_path(noDirectory));
  } catch (const pc::ConfigError& error) {
    std::fprintf(stderr, "txw: %s\n", error.what());
    return kUsageError;
  }
  if (!TerminalAvailable()) {
    std::fprintf(stderr, "txw: no terminal to show the dialog on\n");
    return kNoTerminal;
  }

  try {
    return RunOnTerminal(parsed.options, std::move(config), environment);
  } catch (const std::exception& error) {
    // The terminal has been given back by now.
    std::fprintf(stderr, "txw: %s\n", error.what());
    return kNoTerminal;
  }
}
