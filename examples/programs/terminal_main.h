#pragma once

// What the examples' main functions share: the program run on the terminal.
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>

#include <txw/platform/host/terminal/terminal_host.h>
#include <txw/platform/machine/machine.h>

namespace examples {

// Runs the program on the controlling terminal; 2 when the terminal cannot be had.
inline int RunOnTerminal(const char* name, const std::function<int()>& program) {
  try {
    host::TerminalOptions options;
    options.controllingTerminal = true;
    const std::unique_ptr<pc::Host> terminal = host::OpenTerminalHost(options);
    pc::Machine machine(*terminal, pc::MachineConfig{});
    pc::MachineScope scope(machine);
    return program();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", name, error.what());
    return 2;
  }
}

}  // namespace examples
