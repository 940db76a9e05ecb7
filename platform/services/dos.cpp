/*
 * Forwards the DOS services to the installed PC, which is looked up afresh on each call, so no
 * reference to a replaced machine lingers here.
 */
#include "platform/services/dos.h"

#include <cstdlib>

#include "platform/dos/dos.h"
#include "platform/dos/environment.h"
#include "platform/services/pc.h"

namespace svc {

pc::Dos& Dos() {
  return pc().dos();
}

pc::DosError ChangeDirectory(std::string_view path) {
  return pc().dos().ChangeDirectory(path);
}

pc::DosError FindFirst(std::string_view pattern, uint16_t searchAttributes) {
  return pc().dos().FindFirst(pattern, searchAttributes);
}

pc::DosError FindNext() {
  return pc().dos().FindNext();
}

uint32_t TransferArea() {
  return pc().dos().TransferArea();
}

void SetTransferArea(uint32_t linear) {
  pc().dos().SetTransferArea(linear);
}

// The hold lasts as long as this object, so give it a name: an unnamed temporary would release it
// at once.
RepeatedSearches::RepeatedSearches() {
  pc().dos().HoldSearches();
}

// Looks the PC up again, so the machine must still be installed here.
RepeatedSearches::~RepeatedSearches() {
  pc().dos().ReleaseSearches();
}

std::string GetEnv(std::string_view name) {
  return pc().environment().Get(name);
}

void Exit(int code) {
  pc().Exit(code);
  std::abort();  // the compiler cannot see that the installed PC's Exit never returns
}

}  // namespace svc
