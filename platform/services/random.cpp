#include "platform/services/random.h"

#include "platform/machine/machine.h"

namespace svc {

void Randomize() {
  pc::machine().Randomize();
}

float Random() {
  return pc::machine().random().Next();
}

}  // namespace svc
