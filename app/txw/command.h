#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace txwcmd {

// What a command line runs.
struct Program {
  std::function<int()> run;  // on the installed machine; gives txw's exit status
  bool mouse = true;         // whether the terminal should report the mouse
  // What the run leaves for standard output, written once the terminal has been given back.
  std::shared_ptr<std::string> output = std::make_shared<std::string>();
  // What went wrong without stopping the run, each said on standard error afterwards.
  std::shared_ptr<std::vector<std::string>> problems = std::make_shared<std::vector<std::string>>();
  // The screen stays on the terminal's normal screen when the run ends, with the cursor on the
  // line below it, or with cursorBack where it stood before the run.
  bool keepScreen = false;
  bool cursorBack = false;
  // The run reads standard input, which therefore cannot be the terminal it draws on.
  bool readsInput = false;
  bool asciiLines = false;  // frames are drawn with - | and + on the terminal
  int keysFd = -1;          // the keys come from this descriptor rather than the terminal
};

// One subcommand of txw.
struct Command {
  std::string_view name;
  std::string_view usage;        // after "txw NAME ", e.g. "[OPTION]... LINE..."
  std::string_view description;  // the lines of --help that say what it does
  // The lines of --help on its options; commands with the same text share one section.
  std::string_view optionsHelp;
  // Reads the arguments after the name and gives what to run. Throws UsageError.
  std::function<Program(const std::vector<std::string>& args)> parse;
};

// Every subcommand, in the order --help lists them.
const std::vector<Command>& Commands();

}  // namespace txwcmd
