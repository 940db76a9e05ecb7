/*
 * Parses the help subcommand's arguments and builds the program that opens the help viewer. The
 * name is checked during parsing, so a bad one ends in a UsageError before there is a program to
 * run.
 */
#include <string>

#include "app/txw/command.h"
#include "app/txw/option_parsing.h"
#include "platform/toolkit/help_file.h"
#include "platform/toolkit/help_viewer.h"

namespace txwcmd {

namespace {

std::string ParseHelpName(const std::vector<std::string>& args) {
  OptionTable table;
  const std::vector<std::string> names = table.Parse(args);
  if (names.size() > 1) throw UsageError{"help takes at most one NAME"};
  if (names.empty()) return {};
  if (!tk::ValidHelpName(names[0])) {
    throw UsageError{"expected a NAME of 1 to 8 characters without a dot, blank or path, got " +
                     Quoted(names[0])};
  }
  return names[0];
}

}  // namespace

Command HelpCommand() {
  return {
      "help",
      "[NAME]",
      R"(  help     the help viewer: the help file NAME.HLP, or without NAME a list of the
           help files found, from the current directory and TXW_HELP_PATH; exit status 0.
)",
      "",
      [](const std::vector<std::string>& args) {
        const std::string name = ParseHelpName(args);
        Program program;
        // Captured by value: the local name is gone by the time run is called.
        program.run = [name] {
          // Without a NAME the viewer gets 0 and an empty name, with one it gets 1 and that name.
          tk::ShowHelp(0, "", name.empty() ? 0 : 1, name);
          return 0;
        };
        return program;
      },
  };
}

}  // namespace txwcmd
