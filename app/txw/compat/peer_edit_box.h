#pragma once

#include <cstddef>
#include <string>

#include "app/txw/compat/peer_command_line.h"

namespace txwcmd {

// The bytes of the file an edit box edits, read before the terminal is taken. Throws
// UsageError for anything but a regular file that can be read, and for one over kMostEditBytes.
inline constexpr std::size_t kMostEditBytes = 16 << 20;
std::string ReadEditFile(const std::string& path);

// dialog's --editbox on the library's EditBox: the file's lines (`contents`, UTF-8 as read) to
// edit, with OK and Cancel and the Extra and Help buttons the options ask for. OK appends the
// text to `answer`, each line ended by a newline as dialog writes it; what the edit left alone
// comes back byte for byte. Returns the button's status (0 OK, 1 Cancel, 2 Help, 3 Extra) or
// 255 for Esc.
int RunEditBox(Personality personality, const BoxRequest& request, const std::string& contents,
               std::string& answer);

}  // namespace txwcmd
