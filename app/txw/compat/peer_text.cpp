#include "app/txw/compat/peer_text.h"

#include "app/txw/commands/message_lines.h"

namespace txwcmd {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// dialog's --no-collapse off: tabs become blanks, runs of blanks one blank.
std::string Collapsed(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (IsBlank(c)) {
      if (!out.empty() && out.back() == ' ') continue;
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

std::string Trimmed(std::string_view text) {
  std::string out;
  bool lineStart = true;
  for (const char c : text) {
    if (lineStart && IsBlank(c)) continue;
    out += c;
    lineStart = c == '\n';
  }
  return out;
}

// A tag that a shell would split or take apart needs quotes.
bool NeedsQuotes(std::string_view tag) {
  if (tag.empty()) return true;
  for (const char c : tag) {
    if (IsBlank(c) || c == '\n' || c == '"' || c == '\'' || c == '\\') return true;
  }
  return false;
}

std::string DoubleQuoted(std::string_view tag) {
  std::string out = "\"";
  for (const char c : tag) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string SingleQuoted(std::string_view tag) {
  std::string out = "'";
  for (const char c : tag) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// dialog's --colors: \Z and one of 0-7, b, B, u, U, r, R or n sets a colour or an attribute;
// the box keeps the library's colours, so the escapes are dropped.
std::string WithoutColours(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 2 < text.size() && text[i + 1] == 'Z' &&
        std::string_view("01234567bBuUrRn").find(text[i + 2]) != std::string_view::npos) {
      i += 2;
      continue;
    }
    out += text[i];
  }
  return out;
}

}  // namespace

std::vector<std::string> PeerTextLines(Personality personality, const PeerOptions& options,
                                       std::string_view text, std::size_t width) {
  const bool dialog = personality == Personality::kDialog;
  const std::string plain = dialog && options.colors ? WithoutColours(text) : std::string(text);
  std::string joined;
  for (const char c : plain) joined += c == '\n' && dialog && !options.crWrap ? ' ' : c;
  if (dialog && !options.noCollapse) joined = Collapsed(joined);
  std::string lines;
  for (std::size_t i = 0; i < joined.size(); ++i) {
    if (joined[i] == '\\' && i + 1 < joined.size() && joined[i + 1] == 'n') {
      lines += '\n';
      ++i;
    } else {
      lines += joined[i];
    }
  }
  if (dialog && options.trim) lines = Trimmed(lines);
  return MessageLines({lines}, width);
}

std::string PeerCheckListAnswer(Personality personality, const PeerOptions& options,
                                const std::vector<std::string>& tags) {
  std::string out;
  for (const std::string& tag : tags) {
    if (options.separateOutput) {
      out += tag + "\n";
      continue;
    }
    if (!out.empty()) out += ' ';
    if (personality == Personality::kWhiptail) {
      out += "\"" + tag + "\"";
    } else if (!NeedsQuotes(tag)) {
      out += tag;
    } else {
      out += options.singleQuoted ? SingleQuoted(tag) : DoubleQuoted(tag);
    }
  }
  return out;
}

}  // namespace txwcmd
