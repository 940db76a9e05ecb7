#pragma once

#include <string>
#include <string_view>

namespace txwcmd {

// The manual page txw(1) made from the texts of txw's help, so that the two cannot disagree:
// pageTemplate with its line `.\" txw: commands` replaced by a section for each subcommand (its
// usage as the heading, its description, its options as a list) and its line
// `.\" txw: status` by the exit statuses that every help text ends with.
std::string ManPage(std::string_view pageTemplate);

}  // namespace txwcmd
