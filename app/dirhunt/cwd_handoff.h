#pragma once

#include <filesystem>
#include <string>

namespace dirhunt {

// Writes the directory into the file, replacing it atomically (a temporary file in the same
// folder, then a rename), with no trailing newline, so that a shell function can cd there.
// Returns an empty text, or what went wrong.
std::string HandOffDirectory(const std::filesystem::path& file,
                             const std::filesystem::path& directory);

}  // namespace dirhunt
