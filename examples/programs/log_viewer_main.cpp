// log_viewer: the logs on your terminal.
#include <cstdio>

#include "log_viewer.h"
#include "terminal_main.h"

int main() {
  int shown = 0;
  const int status = examples::RunOnTerminal("log_viewer", [&] {
    shown = logs::RunLogViewer();
    return 0;
  });
  if (status == 0) std::printf("%d log(s) shown\n", shown);
  return status;
}
