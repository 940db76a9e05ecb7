// member_form: the form on your terminal.
#include <cstdio>
#include <string>

#include "member_form.h"
#include "terminal_main.h"

int main() {
  std::string joined;
  // The lambda returns 0 even when the user gives up, so a nonzero status comes from
  // RunOnTerminal's own failure.
  const int status = examples::RunOnTerminal("member_form", [&] {
    joined = members::RunMemberForm();
    return 0;
  });
  if (status == 0) std::printf("%s\n", joined.empty() ? "given up" : joined.c_str());
  return status;
}
