#pragma once

namespace txwcmd {

// The exit status of every subcommand that Esc ended, as the dialog programs give it.
inline constexpr int kEscStatus = 255;

// Forgets the key the keyboard gave last, so that EndedByEsc sees only the keys of this run.
void ForgetLastKey();

// Whether the key the keyboard gave last was Esc.
bool EndedByEsc();

}  // namespace txwcmd
