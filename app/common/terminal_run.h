#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/dos/environment.h"
#include "platform/host/terminal/terminal_options.h"
#include "platform/machine/machine.h"

namespace app {

// The machine settings of the environment (drive table, adapter, mouse, ...) with the program
// started in the working directory. A bad setting is reported on standard error as
// "program: message", and nothing is returned.
std::optional<pc::MachineConfig> ConfigFromEnvironment(std::string_view program,
                                                       const pc::Environment& environment);

// The terminal settings of the environment (NO_COLOR, ESCDELAY, ...). A bad setting is
// reported as above, and nothing is returned.
std::optional<host::TerminalOptions> TerminalOptionsFromEnvironment(
    std::string_view program, const pc::Environment& environment);

// How a program run on the terminal ended.
struct TerminalRun {
  int code = 0;
  // The host directory of the current DOS directory; empty when the program never reached DOS.
  std::filesystem::path finalDirectory;
  bool moved = false;  // the program changed the current drive or its current directory
  // The error (an errno value) that plain lines met on an output that is not a terminal.
  int plainOutputError = 0;
};

// Opens the terminal, installs a machine built from `config` on it and runs `program`: its
// result, or the code of a ProgramExit, is the run's code. The terminal is given back before
// this returns or throws.
TerminalRun RunOnTerminal(const host::TerminalOptions& options, pc::MachineConfig config,
                          const std::function<int()>& program);

}  // namespace app
