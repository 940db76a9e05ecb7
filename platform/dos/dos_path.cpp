/*
 * Splits a DOS path into drive, root flag and upper-cased names by text alone, leaving "." and
 * ".." as ordinary names.
 */
#include "platform/dos/dos_path.h"

#include "platform/dos/dos_names.h"

namespace pc {

namespace {

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

}  // namespace

DosPath ParseDosPath(std::string_view path) {
  path = path.substr(0, path.find('\0'));
  DosPath parsed;
  if (path.size() >= 2 && path[1] == ':') {
    const char letter = path[0];
    const bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    // The low five bits are the same in both cases: 'C' (43h) and 'c' (63h) give 3.
    parsed.drive = isLetter ? (letter & 31) : DosPath::kBadDrive;
    path.remove_prefix(2);
  }
  if (!path.empty() && IsSeparator(path.front())) {
    parsed.fromRoot = true;
    path.remove_prefix(1);
  }
  if (path.empty()) return parsed;
  for (;;) {
    std::size_t end = 0;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    // A trailing separator leaves an empty last name ("A\" gives "A" and ""), which FindFirst
    // tests for.
    parsed.names.push_back(AsciiUpper(path.substr(0, end)));
    if (end == path.size()) break;
    path.remove_prefix(end + 1);
  }
  return parsed;
}

}  // namespace pc
