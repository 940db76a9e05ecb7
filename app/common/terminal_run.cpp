/*
 * Turns environment settings into machine and terminal options, and runs a program on a machine
 * drawn on the terminal. RunOnTerminal nests the lifetimes: the terminal outlives the machine, and
 * the machine outlives the scope in which the program runs. The final DOS state is read while the
 * machine still exists, the plain output's error once it is gone.
 */
#include "app/common/terminal_run.h"

#include <chrono>
#include <memory>
#include <string>
#include <system_error>

#include "platform/host/terminal/terminal_host.h"
#include "platform/host/terminal/visible_text.h"
#include "platform/machine/config_from_environment.h"

namespace app {

namespace {

// Whether the current drive or its current directory differs from where the program started.
bool MovedFrom(const pc::Machine::DosStart& start, const pc::Dos& dos) {
  // Drive 0 asks for the current drive. Only the end state is compared, so a program that changed
  // directory and came back has not moved.
  std::string directory;
  dos.CurrentDirectory(0, directory);
  return dos.CurrentDrive() != start.drive || directory != start.directory;
}

}  // namespace

std::optional<pc::MachineConfig> ConfigFromEnvironment(std::string_view program,
                                                       const pc::Environment& environment) {
  // With an error code, current_path reports a failure there and gives an empty path instead of
  // throwing filesystem_error, which the handler below would not catch.
  std::error_code noDirectory;
  try {
    return pc::ConfigFromEnvironment(environment, std::filesystem::current_path(noDirectory));
  } catch (const pc::ConfigError& error) {
    host::PrintError(program, error.what());
    return std::nullopt;
  }
}

std::optional<host::TerminalOptions> TerminalOptionsFromEnvironment(
    std::string_view program, const pc::Environment& environment) {
  try {
    return host::TerminalOptionsFromEnvironment(
        [&](std::string_view name) { return environment.Get(name); });
  } catch (const host::TerminalOptionsError& error) {
    host::PrintError(program, error.what());
    return std::nullopt;
  }
}

TerminalRun RunOnTerminal(const host::TerminalOptions& options, pc::MachineConfig config,
                          const std::function<int()>& program) {
  const std::unique_ptr<host::Terminal> terminal = host::OpenTerminalHost(options);
  TerminalRun run;
  {
    pc::Machine machine(*terminal, std::move(config));
    pc::MachineScope scope(machine);
    // ProgramExit is caught inside the scope because the lines below still need the machine. Other
    // exceptions pass through and destroy the scope, the machine and the terminal, in that order.
    try {
      run.code = program();
    } catch (const pc::ProgramExit& exit) {
      run.code = exit.code;
    }
    // A screen that stays on the terminal is shown as the program left it.
    if (options.keepScreen) machine.Sleep(std::chrono::nanoseconds::zero());
    // A program that never reached DOS stayed where it started.
    if (const std::optional<pc::Machine::DosStart>& start = machine.DosStarted()) {
      run.finalDirectory = machine.dos().HostDirectory();
      run.moved = MovedFrom(*start, machine.dos());
    }
  }
  // Must follow the block: the machine refers to the terminal, so it is destroyed before the plain
  // output is finished.
  run.plainOutputError = terminal->FinishPlainOutput();
  return run;
}

}  // namespace app
