#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

// One topic of a help file: its name and its lines, in code page 437.
struct HelpTopic {
  std::string name;
  std::vector<std::string> lines;
};

// A help file's text. A file without topic lines is one topic with an empty name.
struct HelpDocument {
  std::vector<HelpTopic> topics;
};

// Reads a help file's bytes. A file that is valid UTF-8 (a leading byte order mark is dropped)
// is taken as UTF-8 and put into code page 437, with "?" for a character the code page lacks;
// any other file is taken as code page 437. Line ends may be LF or CR LF; a tab goes on to the
// next column that is a multiple of 8 (counted in bytes). A line ".topic NAME" starts the topic
// NAME; lines before the first topic line form a topic "Introduction" when any of them is not
// blank.
HelpDocument ParseHelp(std::string_view bytes);

// Whether a help file name is one to look for: 1 to 8 characters, none of them a blank, a dot,
// a path separator, a wildcard or a control character.
bool ValidHelpName(std::string_view name);

// The places help files are looked up in, in order: the host directory of the current DOS
// directory, then the directories of the search path (separated by ":"; empty entries skipped).
std::vector<std::filesystem::path> HelpDirectories(const std::filesystem::path& currentDirectory,
                                                   std::string_view searchPath);

// The file NAME.HLP (name and extension in any case) in the first directory that has one.
std::optional<std::filesystem::path> FindHelpFile(const std::vector<std::filesystem::path>& places,
                                                  std::string_view name);

// A help file that was found: its name upper-cased, without the extension, and where it is.
struct FoundHelpFile {
  std::string name;
  std::filesystem::path path;
};

// Every help file in the places, sorted by name; a name found twice counts where it is found
// first, as FindHelpFile would find it.
std::vector<FoundHelpFile> ListHelpFiles(const std::vector<std::filesystem::path>& places);

}  // namespace tk
