#include "platform/services/dos.h"

#include "platform/machine/machine.h"

namespace svc {

pc::DosError ChangeDirectory(std::string_view path) {
  return pc::machine().dos().ChangeDirectory(path);
}

pc::DosError FindFirst(std::string_view pattern, uint16_t searchAttributes) {
  return pc::machine().dos().FindFirst(pattern, searchAttributes);
}

pc::DosError FindNext() {
  return pc::machine().dos().FindNext();
}

uint32_t TransferArea() {
  return pc::machine().dos().TransferArea();
}

void SetTransferArea(uint32_t linear) {
  pc::machine().dos().SetTransferArea(linear);
}

std::string GetEnv(std::string_view name) {
  return pc::machine().environment().Get(name);
}

void Exit(int code) {
  pc::machine().Exit(code);
}

}  // namespace svc
