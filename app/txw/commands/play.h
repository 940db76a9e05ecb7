#pragma once

#include <string>
#include <vector>

namespace txwcmd {

// Reads the music strings of a txw play command line, each checked with the settings the one
// before leaves, as they will play. Throws UsageError naming the string and the position of
// the first mistake.
std::vector<std::string> ParsePlay(const std::vector<std::string>& args);

// Plays the strings in turn through the installed machine's music service; exit status 0.
int RunPlay(const std::vector<std::string>& tunes);

}  // namespace txwcmd
