// dirhunt: finds the mail-in directory \mailin on the drives C: to Z:, switches to it and
// reports each stage in a popup window.
#include <unistd.h>

#include <cstring>
#include <exception>
#include <string>

#include "app/common/standard_output.h"
#include "app/common/terminal_run.h"
#include "app/dirhunt/cwd_handoff.h"
#include "app/dirhunt/main_flow.h"
#include "platform/host/terminal/visible_text.h"

namespace {

constexpr const char* kUsage =
    "Usage: dirhunt [--help | --version]\n"
    "Searches the drives C: to Z: for the directory \\mailin and makes the first one found\n"
    "the current drive and directory. GTPATH must be set for the search to run.\n"
    "Settings: TXW_DRIVES (drive table, e.g. C=/srv/bbs;D=/mnt/mail; default C=/),\n"
    "TXW_CWD_FILE (file that receives the final directory), NO_COLOR, ESCDELAY.\n";

// Prints a text of the command line's; an output that refuses it is said on standard error.
int Print(const std::string& text) {
  const std::string failure = app::WriteOutput(STDOUT_FILENO, text);
  if (failure.empty()) return 0;
  host::PrintError("dirhunt", failure);
  return app::kOutputFailed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    if (std::strcmp(argv[1], "--help") == 0) {
      return Print(kUsage);
    }
    if (std::strcmp(argv[1], "--version") == 0) {
      return Print(std::string("dirhunt (txw) ") + TXW_VERSION + "\n");
    }
    host::PrintError("dirhunt", "takes no arguments (see dirhunt --help)");
    return 2;
  }

  const pc::Environment environment = pc::Environment::FromBlock(environ);
  std::optional<pc::MachineConfig> config = app::ConfigFromEnvironment("dirhunt", environment);
  std::optional<host::TerminalOptions> options =
      app::TerminalOptionsFromEnvironment("dirhunt", environment);
  if (!config || !options) return 2;
  options->mouse = false;  // the program reads no input

  // A hand-off file that cannot take the directory is refused now, not after the run.
  const std::string cwdFile = environment.Get("TXW_CWD_FILE");
  if (!cwdFile.empty()) {
    if (const std::string problem = dirhunt::CheckHandOffFile(cwdFile); !problem.empty()) {
      host::PrintError("dirhunt", "TXW_CWD_FILE: " + problem);
      return 2;
    }
  }

  app::TerminalRun run;
  try {
    run = app::RunOnTerminal(*options, std::move(*config), [] {
      dirhunt::Run();
      return 0;
    });
  } catch (const std::exception& error) {
    // The terminal has been given back by now.
    host::PrintError("dirhunt", error.what());
    return 1;
  }

  // The shell moves only when the program changed the current drive or directory.
  if (!cwdFile.empty() && run.moved) {
    const std::string failure = dirhunt::HandOffDirectory(cwdFile, run.finalDirectory);
    if (!failure.empty()) host::PrintError("dirhunt", "TXW_CWD_FILE: " + failure);
  }
  // Plain lines that did not reach the output leave the user without the run's report.
  if (run.plainOutputError != 0) {
    host::PrintError("dirhunt", app::OutputFailure(run.plainOutputError));
    return app::kOutputFailed;
  }
  return run.code;
}
