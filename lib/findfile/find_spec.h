#pragma once

#include <functional>
#include <string>

namespace txw {

// A file pattern worked out into its parts, as FindFile searches it.
struct FindSpec {
  std::string drive;      // empty, or a letter and ":"
  std::string directory;  // empty, or a path that ends with "\" (such as \DATA\MAIL\)
  std::string pattern;    // a file name or wildcard pattern, "*.*" when none was given

  std::string Joined() const { return drive + directory + pattern; }
};

// Splits a file pattern, trimmed of blanks first. Empty: the home drive and directory with
// "*.*". A drive letter and ":" alone: that drive's root with "*.*". Otherwise a drive letter
// and ":" at the front become the drive and the rest gets a leading "\" when it lacks one;
// when isDirectory accepts the drive and the rest, the rest is the directory and the pattern
// "*.*"; else everything up to the last "\" is the directory and what follows the pattern
// ("*.*" when nothing follows). A directory that does not end with "\" gets one.
FindSpec SplitFindSpec(const std::string& spec, const std::string& homeDrive,
                       const std::string& homeDirectory,
                       const std::function<bool(const std::string&)>& isDirectory);

// The path text the dialog shows: the target directory, "\" when it lacks one, and the pattern
// (which carries its NUL), the home drive in front when the target has no drive. A text of more
// than 23 characters keeps its first two, then "\..." and its last components: from the fourth
// character on, components are dropped from the front, at least one, until at most 17
// characters remain.
std::string FinderPathText(const std::string& target, const std::string& pattern, bool hasDrive,
                           const std::string& homeDrive);

}  // namespace txw
