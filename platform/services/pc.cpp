/*
 * Keeps a non-owning pointer to the installed machine, which must stay alive while installed;
 * Install returns the previous one so that it can be put back.
 */
#include "platform/services/pc.h"

#include <cstdio>
#include <cstdlib>

namespace svc {

namespace {
Pc* installed = nullptr;
}

Pc& pc() {
  if (installed == nullptr) {
    std::fputs("no machine installed\n", stderr);
    std::abort();
  }
  return *installed;
}

Pc* Install(Pc* next) {
  Pc* const previous = installed;
  installed = next;
  return previous;
}

}  // namespace svc
