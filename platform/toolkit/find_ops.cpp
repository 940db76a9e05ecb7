#include "platform/toolkit/find_ops.h"

#include <algorithm>
#include <cstring>

#include "platform/dos/dos.h"
#include "platform/dos/program_memory.h"
#include "platform/dos/transfer_area.h"
#include "platform/memory/memory.h"
#include "platform/services/dos.h"
#include "platform/services/video_memory.h"

namespace tk {

namespace {

constexpr uint32_t kArea = pc::ModuleAreaAddress(pc::ModuleArea::kToolkit);

// Runs one DOS search call in the toolkit's transfer area and puts the found name, or blanks,
// into `name`; the program's own transfer area is left as it was.
template <typename Call>
void Search(std::string& name, Call call) {
  pc::Dos& dos = svc::Dos();
  const uint32_t programArea = dos.TransferArea();
  dos.SetTransferArea(kArea);
  const bool found = call(dos) == pc::DosError::kNone;
  dos.SetTransferArea(programArea);
  std::fill(name.begin(), name.end(), ' ');
  if (!found) return;
  const char* text = reinterpret_cast<const char*>(svc::MemoryAt(kArea + pc::dta::kName));
  const std::size_t length = std::min(strnlen(text, pc::dta::kNameBytes), name.size());
  std::copy(text, text + length, name.begin());
}

}  // namespace

void FindFirst(int16_t attrFilter, std::string_view pattern, std::string& name) {
  // Only the name is read back: the entries need not be described.
  Search(name, [&](pc::Dos& dos) {
    return dos.FindFirst(pattern, static_cast<uint16_t>(attrFilter), pc::Dos::FindDetail::kNames);
  });
}

void FindNext(std::string& name) {
  Search(name, [](pc::Dos& dos) { return dos.FindNext(); });
}

void EndFind() {
  // Clearing the search's serial in the transfer area ends it, as overwriting it would.
  std::memset(svc::MemoryAt(kArea), 0, pc::dta::kAttribute);
}

}  // namespace tk
