/*
 * Splits each argument at its newlines, converts each piece to code page 437 and wraps it, so that
 * widths count characters and not UTF-8 bytes.
 */
#include "app/txw/commands/message_lines.h"

#include <string_view>

#include "app/txw/option_parsing.h"

namespace txwcmd {

namespace {

void AddWrapped(std::string_view line, std::size_t width, std::vector<std::string>& lines) {
  while (width > 0 && line.size() > width) {
    // The search includes index width, so a word that fills the line stays whole: "hello world" at
    // width 5 gives "hello" and "world".
    std::size_t cut = line.rfind(' ', width);
    std::size_t next = cut;
    if (cut == std::string_view::npos || line.find_first_not_of(' ') >= cut) {
      cut = next = width;  // no blank to break at after the first word: cut the word
    }
    while (cut > 0 && line[cut - 1] == ' ') --cut;
    lines.emplace_back(line.substr(0, cut));
    line.remove_prefix(next);
    // When only blanks are left the search gives npos, which min turns into the full length.
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
  }
  lines.emplace_back(line);
}

}  // namespace

std::vector<std::string> MessageLines(const std::vector<std::string>& args, std::size_t width) {
  std::vector<std::string> lines;
  for (const std::string& arg : args) {
    std::string_view rest = arg;
    for (;;) {
      const std::size_t newline = rest.find('\n');
      AddWrapped(ScreenText(rest.substr(0, newline)), width, lines);
      if (newline == std::string_view::npos) break;
      rest.remove_prefix(newline + 1);
    }
  }
  return lines;
}

}  // namespace txwcmd
