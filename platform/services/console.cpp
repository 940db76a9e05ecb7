#include "platform/services/console.h"

#include "platform/machine/machine.h"

namespace svc {

pc::Console& Console() {
  return pc::machine().console();
}

}  // namespace svc
