#pragma once

#include <filesystem>
#include <string>

namespace dirhunt {

// Checks, before the run, that the file can be handed a directory: its folder exists and takes
// a new file, and the file, if it exists, is a regular file of the user's own (a device node,
// a FIFO or a link would be replaced, and another user's file, say one planted in /tmp, is
// not the user's to write). Returns an empty text, or what is wrong, naming the file.
std::string CheckHandOffFile(const std::filesystem::path& file);

// Writes the directory into the file, replacing it atomically (a temporary file in the same
// folder, then a rename), with no trailing newline, so that a shell function can cd there.
// A directory that does not exist (any more) is not written. Returns an empty text, or what
// went wrong.
std::string HandOffDirectory(const std::filesystem::path& file,
                             const std::filesystem::path& directory);

}  // namespace dirhunt
