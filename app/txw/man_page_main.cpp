// txw_man_page TEMPLATE OUTPUT: writes the manual page txw(1), its subcommands' sections made
// from their help texts (see man_page.h). Run by the build.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "app/txw/man_page.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: txw_man_page TEMPLATE OUTPUT\n", stderr);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in.is_open()) {
    std::fprintf(stderr, "txw_man_page: cannot read %s\n", argv[1]);
    return 1;
  }
  const std::string pageTemplate{std::istreambuf_iterator<char>(in), {}};
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << txwcmd::ManPage(pageTemplate);
  out.close();
  if (!out) {
    std::fprintf(stderr, "txw_man_page: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
