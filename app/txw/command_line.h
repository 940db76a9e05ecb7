#pragma once

#include <string>
#include <vector>

#include "app/txw/command.h"

namespace txwcmd {

// What a txw command line asks for.
struct CommandLine {
  enum class Outcome { kRun, kHelp, kVersion, kError };
  Outcome outcome = Outcome::kError;
  Program program;    // for kRun
  std::string error;  // for kError: one line, without the program's name
};

// Reads the arguments that follow the program's name: a subcommand, then its options and
// arguments. --help or -h anywhere before a lone "--" asks for the help text, --version as the
// only argument for the version.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The text of txw --help: every subcommand and its options.
std::string HelpText();

}  // namespace txwcmd
