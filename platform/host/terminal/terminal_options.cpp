#include "platform/host/terminal/terminal_options.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace host {

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// A whole number of milliseconds, or nothing for a text that is not one.
std::optional<int> Milliseconds(const std::string& text) {
  if (text.empty() || text.size() > 6) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

TerminalOptions TerminalOptionsFromEnvironment(const EnvironmentLookup& lookup) {
  TerminalOptions options;
  if (const auto delay = Milliseconds(lookup("ESCDELAY"))) {
    options.escDelay = std::chrono::milliseconds(*delay);
  }
  const std::string colorTerm = Lower(lookup("COLORTERM"));
  options.trueColour = colorTerm == "truecolor" || colorTerm == "24bit";
  options.noColour = !lookup("NO_COLOR").empty();
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    locale = lookup(name);
    if (!locale.empty()) break;
  }
  locale = Lower(locale);
  options.utf8 =
      locale.find("utf-8") != std::string::npos || locale.find("utf8") != std::string::npos;
  return options;
}

}  // namespace host
