#pragma once

#include <functional>

namespace txwtest {

// Runs `check` in a child process that permission bits apply to, and gives what it returned
// (0 to 255), or -1 when the child did not end normally. When the tests run as root, whom
// permission bits do not stop, the child first becomes user and group 65534 ("nobody"); the
// files it is to reach must then be open to others.
int RunUnprivileged(const std::function<int()>& check);

}  // namespace txwtest
