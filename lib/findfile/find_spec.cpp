/*
 * Splits a typed file pattern into its parts and shortens a path for display. The splitting leaves
 * it to the caller's isDirectory whether the last name is a directory or a pattern.
 */
#include "lib/findfile/find_spec.h"

#include "lib/text/text_case.h"

namespace txw {

namespace {

constexpr std::size_t kLongestPathText = 23;
// Two characters, "\..." and a tail of 17 make exactly the 23 allowed.
constexpr std::size_t kLongestTail = 17;

}  // namespace

FindSpec SplitFindSpec(const std::string& spec, const std::string& homeDrive,
                       const std::string& homeDirectory,
                       const std::function<bool(const std::string&)>& isDirectory) {
  std::string s = Trim(spec);
  FindSpec parts;
  if (s.empty()) {
    parts = {homeDrive, homeDirectory, "*.*"};
  } else if (s.size() == 2 && s[1] == ':') {
    parts = {s, "\\", "*.*"};
  } else {
    if (s.size() >= 3 && s[1] == ':') {
      parts.drive = s.substr(0, 2);
      s.erase(0, 2);
      // At least one character is left after the drive is cut, so front() is valid; "A:DATA"
      // continues as "\DATA".
      if (s.front() != '\\') s.insert(0, 1, '\\');
    }
    if (isDirectory(parts.drive + s)) {
      parts.directory = s;
      parts.pattern = "*.*";
    } else {
      const std::size_t last = s.rfind('\\');
      if (last != std::string::npos) {
        parts.directory = s.substr(0, last + 1);
        s.erase(0, last + 1);
      }
      parts.pattern = s.empty() ? "*.*" : s;
    }
  }
  // Joined adds no separator, so the directory must bring its own.
  if (!parts.directory.empty() && parts.directory.back() != '\\') parts.directory += '\\';
  return parts;
}

std::string FinderPathText(const std::string& target, const std::string& pattern, bool hasDrive,
                           const std::string& homeDrive) {
  std::string text = target;
  if (text.empty() || text.back() != '\\') text += '\\';
  text += pattern;
  if (!hasDrive) text.insert(0, homeDrive);
  if (text.size() <= kLongestPathText) return text;

  std::string tail = text.substr(3);
  do {
    const std::size_t slash = tail.find('\\');
    // The last component is kept whole, even when it is longer than the limit.
    if (slash == std::string::npos) break;
    tail.erase(0, slash + 1);
  } while (tail.size() > kLongestTail);
  return text.substr(0, 2) + "\\..." + tail;
}

}  // namespace txw
