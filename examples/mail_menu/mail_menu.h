#pragma once

namespace mail {

// Shows the mail centre on the installed machine: a backdrop, the question whether to read
// the new mail and, on yes, the list of messages until a key is pressed. Returns 0 when the
// mail was read, 1 when the user declined.
int RunMailMenu();

}  // namespace mail
