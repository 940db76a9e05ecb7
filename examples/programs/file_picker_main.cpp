// file_picker: the file finder on your terminal, in the folder you start it in.
#include <cstdio>
#include <string>

#include "file_picker.h"
#include "terminal_main.h"

int main() {
  std::string chosen;
  const int status = examples::RunOnTerminal("file_picker", [&] {
    chosen = files::RunFilePicker();
    return 0;
  });
  if (status == 0) std::printf("%s\n", chosen.empty() ? "nothing chosen" : chosen.c_str());
  return status;
}
