/*
 * Keeps no generator state: both calls go to the machine that pc() returns.
 */
#include "platform/services/random.h"

#include "platform/random/random_generator.h"
#include "platform/services/pc.h"

namespace svc {

void Randomize() {
  pc().Randomize();
}

float Random() {
  return pc().random().Next();
}

}  // namespace svc
