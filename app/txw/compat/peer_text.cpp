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

// The characters a shell gives a meaning to, other than blanks and the two quotes: dialog
// quotes a tag that holds one of them, a blank, a newline or its own quote character, and
// nothing else (so a ' passes bare between double quotes, a " between single ones).
bool IsShellSpecial(char c) {
  return std::string_view("#$&()*;<>?[\\]^`{|}~").find(c) != std::string_view::npos;
}

bool NeedsQuotes(std::string_view tag, char quote) {
  if (tag.empty()) return true;
  for (const char c : tag) {
    if (IsBlank(c) || c == '\n' || c == quote || IsShellSpecial(c)) return true;
  }
  return false;
}

// Between double quotes dialog puts a backslash before the quote and before every shell
// special character; between single quotes, only before the quote and a backslash.
std::string QuotedTag(std::string_view tag, char quote) {
  std::string out(1, quote);
  for (const char c : tag) {
    if (c == quote || (quote == '"' ? IsShellSpecial(c) : c == '\\')) out += '\\';
    out += c;
  }
  return out + quote;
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
    } else {
      const char quote = options.singleQuoted ? '\'' : '"';
      out += NeedsQuotes(tag, quote) ? QuotedTag(tag, quote) : tag;
    }
  }
  return out;
}

}  // namespace txwcmd
