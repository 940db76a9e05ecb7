// dirhunt: finds the mail-in directory \mailin on the drives C: to Z:, switches to it and
// reports each stage in a popup window.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/dirhunt/cwd_handoff.h"
#include "app/dirhunt/main_flow.h"
#include "platform/host/terminal/terminal_host.h"
#include "platform/machine/config_from_environment.h"
#include "platform/machine/machine.h"

namespace {

constexpr const char* kUsage =
    "Usage: dirhunt\n"
    "Searches the drives C: to Z: for the directory \\mailin and makes the first one found\n"
    "the current drive and directory. GTPATH must be set for the search to run.\n"
    "Settings: TXW_DRIVES (drive table, e.g. C=/srv/bbs;D=/mnt/mail; default C=/),\n"
    "TXW_CWD_FILE (file that receives the final directory), NO_COLOR, ESCDELAY.\n";

// Runs the program on the terminal; gives its exit code and the host directory it left.
int RunOnTerminal(pc::MachineConfig config, host::TerminalOptions options,
                  std::filesystem::path& finalDirectory) {
  options.mouse = false;  // the program reads no input
  const std::unique_ptr<pc::Host> terminal = host::OpenTerminalHost(options);
  pc::Machine machine(*terminal, std::move(config));
  pc::MachineScope scope(machine);
  int code = 0;
  try {
    dirhunt::Run();
  } catch (const pc::ProgramExit& exit) {
    code = exit.code;
  }
  finalDirectory = machine.dos().HostDirectory();
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    if (std::strcmp(argv[1], "--help") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    std::fprintf(stderr, "dirhunt: takes no arguments (see dirhunt --help)\n");
    return 2;
  }

  const pc::Environment environment = pc::Environment::FromBlock(environ);
  std::error_code noDirectory;
  const std::filesystem::path workingDirectory = std::filesystem::current_path(noDirectory);
  pc::MachineConfig config;
  host::TerminalOptions terminalOptions;
  try {
    config = pc::ConfigFromEnvironment(environment, workingDirectory);
    terminalOptions = host::TerminalOptionsFromEnvironment(
        [&](std::string_view name) { return environment.Get(name); });
  } catch (const pc::ConfigError& error) {
    std::fprintf(stderr, "dirhunt: %s\n", error.what());
    return 2;
  } catch (const host::TerminalOptionsError& error) {
    std::fprintf(stderr, "dirhunt: %s\n", error.what());
    return 2;
  }

  std::filesystem::path finalDirectory;
  int code = 0;
  try {
    code = RunOnTerminal(std::move(config), terminalOptions, finalDirectory);
  } catch (const std::exception& error) {
    // The terminal has been given back by now.
    std::fprintf(stderr, "dirhunt: %s\n", error.what());
    return 1;
  }

  const std::string cwdFile = environment.Get("TXW_CWD_FILE");
  if (!cwdFile.empty()) {
    const std::string failure = dirhunt::HandOffDirectory(cwdFile, finalDirectory);
    if (!failure.empty()) std::fprintf(stderr, "dirhunt: TXW_CWD_FILE: %s\n", failure.c_str());
  }
  return code;
}
