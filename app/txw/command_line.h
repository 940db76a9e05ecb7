#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/txw/command.h"

namespace txwcmd {

// What a txw command line asks for.
struct CommandLine {
  enum class Outcome { kRun, kHelp, kVersion, kError };
  Outcome outcome = Outcome::kError;
  Program program;                  // for kRun
  const Command* helped = nullptr;  // for kHelp: the subcommand asked about, or none
  std::string error;                // for kError: one line, without the program's name
};

// Reads the arguments that follow the program's name: a subcommand, then its options and
// arguments. --help or -h anywhere before a lone "--" asks for the help text (the subcommand's
// when the first argument names one), --version as the only argument for the version.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The text of txw --help: every subcommand and its options.
std::string HelpText();

// The text of txw NAME --help: the usage, description and options of that subcommand only,
// then what every subcommand shares (StatusHelp).
std::string HelpText(const Command& command);

// The lines that end every help text: the exit statuses all subcommands share and the settings
// they read. The manual's EXIT STATUS section is made from the same text.
std::string_view StatusHelp();

}  // namespace txwcmd
