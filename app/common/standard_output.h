#pragma once

#include <string>
#include <string_view>

namespace app {

// The exit status of a program whose standard output refused what it printed (EX_IOERR).
inline constexpr int kOutputFailed = 74;

// Writes the text to the descriptor at once, unbuffered. Returns the empty text, or what went
// wrong as "standard output: REASON", e.g. a full disk or, with SIGPIPE ignored, a pipe whose
// reader has gone.
std::string WriteOutput(int fd, std::string_view text);

// The message for an errno value met writing to standard output.
std::string OutputFailure(int error);

}  // namespace app
