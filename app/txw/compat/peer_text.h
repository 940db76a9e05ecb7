#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/txw/compat/peer_command_line.h"

namespace txwcmd {

// The lines a box shows for a message, in code page 437, wrapped at blanks to `width`: a
// backslash and "n" start a new line in both programs, and a newline does in whiptail. dialog
// keeps a text's blanks when a backslash and "n" is in it, turning its tabs into blanks unless
// --no-collapse and its newlines into blanks unless --cr-wrap; in any other text it keeps the
// newlines and makes each run of blanks one blank unless --no-collapse, while --trim makes
// each run of blanks and newlines (newlines kept with --cr-wrap) one blank. A tab left goes to
// dialog's next tab stop. With --colors dialog's \Z escapes are dropped. dialog's
// --no-nl-expand shows a backslash and "n" as it is and takes the text as one without it.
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
