#include "app/txw/man_page.h"

#include <vector>

#include "app/txw/command.h"
#include "app/txw/command_line.h"

namespace txwcmd {

namespace {

constexpr std::string_view kCommandsMark = ".\\\" txw: commands";
constexpr std::string_view kStatusMark = ".\\\" txw: status";
// The options of a help text: "  --name VALUE" and the text from this column on, or after two
// blanks when the name is longer.
constexpr std::size_t kOptionTextColumn = 21;

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Text as roff shows it literally: a backslash, a hyphen (which roff would print as a dash)
// and a leading control character escaped.
std::string Roff(std::string_view text) {
  std::string out;
  if (!text.empty() && (text.front() == '.' || text.front() == '\'')) out = "\\&";
  for (const char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  return out;
}

// A macro's argument in double quotes.
std::string RoffArgument(std::string_view text) {
  std::string out;
  for (const char c : Roff(text)) {
    if (c == '"') {
      out += "\\(dq";
    } else {
      out += c;
    }
  }
  return '"' + out + '"';
}

// The description without the command's name in its first column, as filled text.
std::string Description(const Command& command) {
  std::string out;
  bool first = true;
  for (const std::string_view line : Lines(command.description)) {
    std::string_view text = Trimmed(line);
    if (first && text.substr(0, command.name.size()) == command.name) {
      text = Trimmed(text.substr(command.name.size()));
    }
    first = false;
    if (!text.empty()) out += Roff(text) + "\n";
  }
  return out;
}

// The options as a list of tagged paragraphs; a line that starts no option continues the one
// before.
std::string Options(std::string_view optionsHelp) {
  std::string out;
  for (const std::string_view line : Lines(optionsHelp)) {
    const std::string_view text = Trimmed(line);
    if (text.empty()) continue;
    if (line.substr(0, 3) != "  -") {
      out += Roff(text) + "\n";
      continue;
    }
    const std::size_t gap = line.find("  ", 2);
    std::size_t nameEnd = gap;
    std::size_t textStart = gap;
    if (gap == std::string_view::npos) {
      nameEnd = textStart = line.size() > kOptionTextColumn ? kOptionTextColumn : line.size();
    }
    out += ".TP\n\\fB" + Roff(Trimmed(line.substr(2, nameEnd - 2))) + "\\fR\n";
    const std::string_view rest = Trimmed(line.substr(textStart));
    if (!rest.empty()) out += Roff(rest) + "\n";
  }
  return out;
}

std::string CommandSections() {
  std::string out;
  for (const Command& command : Commands()) {
    out += ".SS " +
           RoffArgument("txw " + std::string(command.name) + " " + std::string(command.usage)) +
           "\n" + Description(command);
    if (!command.optionsHelp.empty()) out += Options(command.optionsHelp);
  }
  return out;
}

std::string Status() {
  std::string out;
  for (const std::string_view line : Lines(StatusHelp())) out += Roff(Trimmed(line)) + "\n";
  return out;
}

}  // namespace

std::string ManPage(std::string_view pageTemplate) {
  std::string page;
  for (const std::string_view line : Lines(pageTemplate)) {
    if (line == kCommandsMark) {
      page += CommandSections();
    } else if (line == kStatusMark) {
      page += Status();
    } else {
      page += std::string(line) + "\n";
    }
  }
  return page;
}

}  // namespace txwcmd
