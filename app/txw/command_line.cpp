/*
 * Picks the subcommand that the first argument names, lets its parse function read the rest, and
 * builds the help texts from the same command table. A UsageError, thrown here or by a
 * subcommand's parser, ends as the outcome kError with its message; other exceptions pass through.
 * Requests for help are found before a subcommand parses anything, so they work beside bad
 * options.
 */
#include "app/txw/command_line.h"

#include <string_view>

#include "app/txw/option_parsing.h"

namespace txwcmd {

namespace {

bool IsHelp(std::string_view arg) {
  return arg == "--help" || arg == "-h";
}

// "a", "a or b", "a, b or c" (or "and").
std::string Choices(const std::vector<std::string_view>& names, std::string_view last = " or ") {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // With three names, i = 1 puts ", " before the second and i = 2 puts the last separator before
    // the third. With two, i = 1 is already the last, so no comma appears.
    if (i > 0) text += i + 1 == names.size() ? last : ", ";
    text += names[i];
  }
  return text;
}

std::vector<std::string_view> Names(const std::vector<const Command*>& commands) {
  std::vector<std::string_view> names;
  for (const Command* command : commands) names.push_back(command->name);
  return names;
}

// The pointers stay valid because Commands() returns a reference to one static, constant vector.
std::vector<const Command*> AllCommands() {
  std::vector<const Command*> all;
  for (const Command& command : Commands()) all.push_back(&command);
  return all;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  const std::string names = Choices(Names(AllCommands()));
  try {
    if (args.empty()) throw UsageError{"expected a subcommand, " + names + " (see --help)"};
    // With anything after it, --version is looked up below as a subcommand's name and reported as
    // unknown.
    if (args.size() == 1 && args[0] == "--version") {
      line.outcome = CommandLine::Outcome::kVersion;
      return line;
    }
    // This scan does not know which options take values, so "--title --help" asks for help too.
    // After a lone "--", the same word is left to the subcommand as an ordinary argument.
    for (const std::string& arg : args) {
      if (arg == "--") break;
      if (IsHelp(arg)) {
        line.outcome = CommandLine::Outcome::kHelp;
        for (const Command& command : Commands()) {
          // A first argument that names no subcommand, such as --help itself, leaves helped null,
          // which stands for the general help.
          if (command.name == args[0]) line.helped = &command;
        }
        return line;
      }
    }
    for (const Command& command : Commands()) {
      if (command.name != args[0]) continue;
      // The name is dropped, so the parser sees only what follows it. args[0] exists here, since
      // an empty command line has already thrown.
      line.program = command.parse(std::vector<std::string>(args.begin() + 1, args.end()));
      line.outcome = CommandLine::Outcome::kRun;
      return line;
    }
    throw UsageError{"unknown subcommand " + Quoted(args[0]) + " (expected " + names + ")"};
  } catch (const UsageError& error) {
    line.outcome = CommandLine::Outcome::kError;
    line.error = error.message;
  }
  return line;
}

constexpr std::string_view kStatusHelp =
    "Esc leaves every window with exit status 255 (blank, which prints the key that ended\n"
    "it, and help, which has no answer to give, exit 0); Ctrl-C ends any subcommand with\n"
    "status 130. An answer that standard output refuses is said on standard error, with\n"
    "exit status 74.\n"
    "A bad option or value is reported on one line, with exit status 2; without a terminal\n"
    "to run on (or with TERM unset, empty or dumb), the exit status is 3. TXW_MOUSE=0 runs\n"
    "without a mouse driver.\n";

std::string_view StatusHelp() {
  return kStatusHelp;
}

std::string HelpText() {
  std::string text;
  // Later usage lines start with seven spaces, the width of "Usage: ", so that each "txw" stands
  // in the same column.
  const char* lead = "Usage: ";
  for (const Command& command : Commands()) {
    text += std::string(lead) + "txw " + std::string(command.name) + " " +
            std::string(command.usage) + "\n";
    lead = "       ";
  }
  text += "Shows one of the library's windows on the terminal and waits for the answer.\n\n";
  for (const Command& command : Commands()) text += command.description;
  text +=
      "\nKeys and the mouse are read from the controlling terminal, so the commands work with\n"
      "standard input and output redirected.\n"
      "Started as dialog or txw-dialog, txw reads dialog(1)'s command line instead; as whiptail\n"
      "or txw-whiptail, whiptail's (see --help under either name).\n";

  // One section for each distinct options text, headed by the commands that take it.
  std::vector<const Command*> done;
  for (const Command& command : Commands()) {
    if (command.optionsHelp.empty()) continue;  // a command without options
    bool seen = false;
    // The texts are compared by content, not by address, so commands share a section even when
    // each holds its own copy of the text.
    for (const Command* other : done) seen = seen || other->optionsHelp == command.optionsHelp;
    if (seen) continue;
    std::vector<const Command*> sharing;
    // The whole table is searched because commands that share a text need not be neighbours. The
    // list always holds the command itself, so the heading has at least one name.
    for (const Command& other : Commands()) {
      if (other.optionsHelp == command.optionsHelp) sharing.push_back(&other);
    }
    // All the sharers are marked at once, so the outer loop skips the later ones and the section
    // is written once.
    done.insert(done.end(), sharing.begin(), sharing.end());
    text += "\nOptions of " + Choices(Names(sharing), " and ") + ":\n" +
            std::string(command.optionsHelp);
  }
  text +=
      "\nHelp and version:\n"
      "  --help             this text; after a subcommand, that subcommand's help only\n"
      "  --version          the version of txw (the only argument)\n\n";
  text += kStatusHelp;
  return text;
}

std::string HelpText(const Command& command) {
  std::string text = "Usage: txw " + std::string(command.name) + " " + std::string(command.usage) +
                     "\n" + std::string(command.description);
  // A command with an empty optionsHelp still gets this section, with --help as its only line.
  text += "\nOptions:\n" + std::string(command.optionsHelp) + "  --help             this text\n\n";
  text += kStatusHelp;
  return text;
}

}  // namespace txwcmd
