#include "app/txw/compat/peer_text.h"

#include "app/txw/commands/message_lines.h"

namespace txwcmd {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Runs of blanks, and of newlines too unless `keepNewlines`, become one blank.
std::string Collapsed(std::string_view text, bool keepNewlines) {
  std::string out;
  for (const char c : text) {
    if (IsBlank(c) || (c == '\n' && !keepNewlines)) {
      if (!out.empty() && out.back() == ' ') continue;
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

// dialog's tab stops: every eighth column of its box, whose text begins two columns in.
std::string TabsExpanded(std::string_view text) {
  constexpr std::size_t kStop = 8, kTextColumn = 2;
  std::string out;
  std::size_t column = 0;
  for (const char c : text) {
    if (c == '\t') {
      do {
        out += ' ';
      } while ((++column + kTextColumn) % kStop != 0);
      continue;
    }
    out += c;
    column = c == '\n' ? 0 : column + 1;
  }
  return out;
}

// dialog's blanks and newlines. A text with a backslash and "n" in it (unless --no-nl-expand
// leaves those as they are) keeps its blanks: only
// tabs become blanks (unless --no-collapse) and newlines too (unless --cr-wrap). Otherwise
// --trim makes every run of blanks, and of newlines unless --cr-wrap, one blank; without it
// the newlines stay and runs of blanks become one unless --no-collapse.
std::string DialogBlanks(std::string_view text, const PeerOptions& options) {
  std::string out;
  if (!options.noNlExpand && text.find("\\n") != std::string_view::npos) {
    for (const char c : text) {
      out += (c == '\t' && !options.noCollapse) || (c == '\n' && !options.crWrap) ? ' ' : c;
    }
  } else if (options.trim) {
    out = Collapsed(text, options.crWrap);
  } else {
    out = options.noCollapse ? std::string(text) : Collapsed(text, true);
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

// dialog's --colors: \Z and the character after it set a colour or an attribute (0-7, b, B, u,
// U, r, R, n) or nothing at all; the box keeps the library's colours, so each pair is dropped.
std::string WithoutColours(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 2 < text.size() && text[i + 1] == 'Z') {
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
  const std::string joined = dialog ? DialogBlanks(plain, options) : plain;
  std::string lines;
  for (std::size_t i = 0; i < joined.size(); ++i) {
    if (joined[i] == '\\' && i + 1 < joined.size() && joined[i + 1] == 'n' &&
        !(dialog && options.noNlExpand)) {
      lines += '\n';
      ++i;
    } else {
      lines += joined[i];
    }
  }
  return MessageLines({dialog ? TabsExpanded(lines) : lines}, width);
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
