#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/txw/compat/peer_command_line.h"

namespace txwcmd {

// The lines a box shows for a message, in code page 437, wrapped at blanks to `width`: a
// backslash and "n" start a new line in both programs; a newline does too, except that dialog
// joins lines with a blank unless --cr-wrap. dialog also turns tabs into blanks and runs of
// blanks into one unless --no-collapse, and --trim drops the blanks that begin a line; with
// --colors its \Z escapes are dropped.
std::vector<std::string> PeerTextLines(Personality personality, const PeerOptions& options,
                                       std::string_view text, std::size_t width);

// The answer of a check list, the tags of the marked entries in their order, as each program
// writes it: with --separate-output each tag and a newline; otherwise whiptail puts each in
// double quotes as it is, dialog only a tag that holds a blank or a character special to the
// shell, with a backslash before each such character (with --single-quoted, single quotes and
// a backslash before a quote or a backslash only); one blank between them and no newline.
std::string PeerCheckListAnswer(Personality personality, const PeerOptions& options,
                                const std::vector<std::string>& tags);

}  // namespace txwcmd
