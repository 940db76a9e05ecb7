// mail_menu: the demo on your terminal.
#include <cstdio>
#include <exception>
#include <memory>

#include <txw/platform/host/terminal/terminal_host.h>
#include <txw/platform/machine/machine.h>

#include "mail_menu.h"

int main() {
  int opened = 0;
  try {
    host::TerminalOptions options;
    options.controllingTerminal = true;
    const std::unique_ptr<pc::Host> terminal = host::OpenTerminalHost(options);
    pc::Machine machine(*terminal, pc::MachineConfig{});
    pc::MachineScope scope(machine);
    opened = mail::RunMailMenu();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "mail_menu: %s\n", error.what());
    return 2;
  }
  // The terminal is given back when the host goes: the count comes after the screens.
  std::printf("%d message(s) read\n", opened);
  return 0;
}
