#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/txw/command.h"
#include "app/txw/command_line.h"

namespace txwcmd {
namespace {

// What a shell command prints on standard output.
std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  pclose(pipe);
  return out;
}

// The words of a text, one a line (so that a failure shows where they part), with the
// typographic hyphens and quotes that roff prints put back to the ASCII characters of the
// source.
std::string Words(std::string text) {
  for (const auto& [typographic, ascii] : {std::pair<std::string, std::string>{"\u2010", "-"},
                                           {"\u2212", "-"},
                                           {"\u2018", "'"},
                                           {"\u2019", "'"}}) {
    for (std::size_t at = 0; (at = text.find(typographic, at)) != std::string::npos;) {
      text.replace(at, typographic.size(), ascii);
    }
  }
  std::istringstream in(text);
  std::string words;
  for (std::string word; in >> word;) words += word + "\n";
  return words;
}

// The manual page as roff shows it, without hyphenation and with lines long enough that no
// option's name shares its line with its text.
std::string ManText() {
  return Output("groff -man -Tutf8 -P-cbou -rHY=0 -rLL=200n " TXW_MAN_PAGE " 2>/dev/null");
}

// The manual page's subcommand sections: the heading (the line after its indent of three
// blanks) and the body.
struct Section {
  std::string heading, body;
};
std::vector<Section> ManSections() {
  const std::string page = ManText();
  std::vector<Section> sections;
  std::istringstream in(page);
  bool within = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("   txw ", 0) == 0) {
      sections.push_back({line.substr(3), ""});
      within = true;
    } else if (!line.empty() && line[0] != ' ') {
      within = false;  // the next section of the page
    } else if (within) {
      sections.back().body += line + "\n";
    }
  }
  return sections;
}

// txw NAME --help cut the same way: the usage line, then the description and the options up to
// the lines every subcommand shares (from "  --help " on), without the command's name in front
// of its description and the "Options:" heading.
Section HelpSection(const Command& command) {
  const std::string help = Output(TXW_BINARY " " + std::string(command.name) + " --help");
  Section section;
  std::istringstream in(help);
  std::string line;
  std::getline(in, line);
  section.heading = line.rfind("Usage: ", 0) == 0 ? line.substr(7) : "(no usage line) " + line;
  bool first = true;
  while (std::getline(in, line) && line.rfind("  --help ", 0) != 0) {
    if (line == "Options:") continue;
    if (first) line.replace(line.find(command.name), command.name.size(), "");
    first = false;
    section.body += line + "\n";
  }
  return section;
}

TEST(TxwManPageTest, EverySubcommandHasTheSectionOfItsHelp) {
  const std::vector<Section> sections = ManSections();
  ASSERT_EQ(sections.size(), Commands().size()) << "sections of " TXW_MAN_PAGE;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const Command& command = Commands()[i];
    const Section help = HelpSection(command);
    EXPECT_EQ(Words(sections[i].heading), Words(help.heading)) << command.name;
    EXPECT_EQ(Words(sections[i].body), Words(help.body)) << command.name;
  }
}

TEST(TxwManPageTest, SaysTheExitStatusesAndSettingsThatEverySubcommandShares) {
  const std::string page = Words(ManText());
  EXPECT_NE(page.find(Words("EXIT STATUS What the subcommand answers, as each one says above. " +
                            std::string(StatusHelp()))),
            std::string::npos);
  const std::size_t environment = page.find("ENVIRONMENT");
  ASSERT_NE(environment, std::string::npos);
  for (const char* setting : {"TXW_HELP_PATH", "TXW_SOUND", "TXW_MOUSE", "TXW_DRIVES"}) {
    EXPECT_NE(page.find(Words(setting), environment), std::string::npos) << setting;
  }
}

}  // namespace
}  // namespace txwcmd
