/*
 * Finds help files and parses them into topics. HelpDirectories gives the places in search order;
 * FindHelpFile and ListHelpFiles both read them through HelpFilesIn, under upper-case names, and
 * let the earliest place win. ParseHelp works on the bytes alone: it settles the encoding once for
 * the whole text, then takes it line by line, each line either opening a topic or joining the
 * current one.
 */
#include "platform/toolkit/help_file.h"

#include <algorithm>
#include <map>
#include <system_error>

#include "platform/video/code_page_437.h"

namespace tk {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTopicLine = ".topic";
constexpr std::string_view kExtension = ".HLP";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kLongestName = 8;
constexpr std::size_t kTabStop = 8;

// The lead byte tells how many bytes must follow, each of the form 10xxxxxx. Plain ASCII and empty
// input pass.
bool ValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<uint8_t>(bytes[i]);
    std::size_t follow = 0;
    if (lead < 0x80) {
      follow = 0;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      follow = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      follow = 2;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      follow = 3;
    } else {
      return false;
    }
    // i + follow is the index of the sequence's last byte; a sequence cut off by the end of the
    // text fails here, before the loop could read past it.
    if (i + follow >= bytes.size() && follow > 0) return false;
    for (std::size_t k = 1; k <= follow; ++k) {
      if ((static_cast<uint8_t>(bytes[i + k]) & 0xC0) != 0x80) return false;
    }
    i += follow + 1;
  }
  return true;
}

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    // Only ASCII letters change, whatever the locale; other bytes stay as they are.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

std::string ExpandTabs(std::string_view line) {
  std::string out;
  for (const char c : line) {
    if (c == '\t') {
      // Fills up to the next multiple of 8: after 3 characters a tab adds 5 blanks, after 8 it
      // adds 8.
      out.append(kTabStop - out.size() % kTabStop, ' ');
    } else {
      out += c;
    }
  }
  return out;
}

std::string TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// The topic a line starts, if it is a topic line.
std::optional<std::string> TopicName(std::string_view line) {
  if (line.substr(0, kTopicLine.size()) != kTopicLine) return std::nullopt;
  const std::string_view rest = line.substr(kTopicLine.size());
  // The word must end here: ".topics" is ordinary text, while ".topic" alone starts a topic with
  // an empty name. A tab after the word also counts, as ParseHelp has already turned it into
  // blanks.
  if (!rest.empty() && rest.front() != ' ') return std::nullopt;
  return TrimBlanks(rest);
}

// The help file name a directory entry stands for, if it is one.
std::optional<std::string> HelpName(const fs::path& file) {
  const std::string name = file.filename().string();
  // At least one character must stand before the extension, which also keeps the substr calls
  // below in range.
  if (name.size() <= kExtension.size()) return std::nullopt;
  const std::string upper = UpperAscii(name);
  if (upper.substr(upper.size() - kExtension.size()) != kExtension) return std::nullopt;
  std::string stem = upper.substr(0, upper.size() - kExtension.size());
  if (!ValidHelpName(stem)) return std::nullopt;
  return stem;
}

// The help files of one directory by name; an unreadable directory has none.
std::map<std::string, fs::path> HelpFilesIn(const fs::path& directory) {
  std::map<std::string, fs::path> files;
  std::error_code error;
  for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    // Separate from the loop's error, so that an entry whose type cannot be read is skipped
    // without ending the listing.
    std::error_code notFile;
    if (!it->is_regular_file(notFile)) continue;
    // emplace keeps the first entry: of "a.hlp" and "A.HLP" in one directory, the one listed first
    // stays.
    if (auto name = HelpName(it->path())) files.emplace(std::move(*name), it->path());
  }
  return files;
}

}  // namespace

HelpDocument ParseHelp(std::string_view bytes) {
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    bytes.remove_prefix(kByteOrderMark.size());
  }
  // Decided for the whole text: a single malformed sequence makes every line be taken as code page
  // 437 already and kept unconverted.
  const bool utf8 = ValidUtf8(bytes);

  HelpDocument document;
  HelpTopic preamble{"Introduction", {}};
  HelpTopic* current = &preamble;
  while (!bytes.empty()) {
    const std::size_t end = std::min(bytes.find('\n'), bytes.size());
    std::string_view line = bytes.substr(0, end);
    // The last line may lack its newline, hence the limit: "a\nb" removes 2 bytes, then 1. A
    // newline at the very end adds no empty line.
    bytes.remove_prefix(std::min(end + 1, bytes.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string text = ExpandTabs(line);
    if (utf8) {
      bool exact = true;
      text = pc::Utf8ToCp437(text, '?', exact);
    }
    if (auto name = TopicName(text)) {
      document.topics.push_back({std::move(*name), {}});
      // push_back may move the topics in memory, so the pointer is taken anew after each one.
      current = &document.topics.back();
      continue;
    }
    current->lines.push_back(std::move(text));
  }
  // Blank lines before the first topic line do not make an introduction.
  const bool preambleShown =
      std::any_of(preamble.lines.begin(), preamble.lines.end(),
                  [](const std::string& l) { return !TrimBlanks(l).empty(); });
  // Without topic lines the whole text becomes one nameless topic, so the document has at least
  // one topic even for empty input.
  if (document.topics.empty()) {
    preamble.name.clear();
    document.topics.push_back(std::move(preamble));
  } else if (preambleShown) {
    document.topics.insert(document.topics.begin(), std::move(preamble));
  }
  return document;
}

bool ValidHelpName(std::string_view name) {
  if (name.empty() || name.size() > kLongestName) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    // The cast matters where char is signed: bytes from 80h up would be negative there, compare
    // below the blank and be refused.
    return static_cast<uint8_t>(c) <= ' ' || c == '.' || c == '/' || c == '\\' || c == '*' ||
           c == '?' || c == ':';
  });
}

std::vector<fs::path> HelpDirectories(const fs::path& currentDirectory,
                                      std::string_view searchPath) {
  std::vector<fs::path> places{currentDirectory};
  while (!searchPath.empty()) {
    const auto colon = searchPath.find(':');
    const std::string_view entry = searchPath.substr(0, colon);
    // Empty entries are dropped: "/a::/b" gives the current directory, /a and /b.
    if (!entry.empty()) places.emplace_back(entry);
    if (colon == std::string_view::npos) break;
    searchPath.remove_prefix(colon + 1);
  }
  return places;
}

std::optional<fs::path> FindHelpFile(const std::vector<fs::path>& places, std::string_view name) {
  if (!ValidHelpName(name)) return std::nullopt;
  const std::string wanted = UpperAscii(name);
  for (const fs::path& place : places) {
    const auto files = HelpFilesIn(place);
    if (const auto it = files.find(wanted); it != files.end()) return it->second;
  }
  return std::nullopt;
}

std::vector<FoundHelpFile> ListHelpFiles(const std::vector<fs::path>& places) {
  std::map<std::string, fs::path> found;
  // merge takes over only names not yet in found, so a file in an earlier place hides its namesake
  // in a later one. The map also leaves the list sorted by name.
  for (const fs::path& place : places) found.merge(HelpFilesIn(place));
  std::vector<FoundHelpFile> list;
  for (auto& [name, path] : found) list.push_back({name, path});
  return list;
}

}  // namespace tk
