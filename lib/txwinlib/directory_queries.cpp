#include "lib/txwinlib/directory_queries.h"

#include <cstring>

#include "lib/text/text_case.h"
#include "platform/dos/program_memory.h"
#include "platform/machine/machine.h"

namespace txw {

namespace {

constexpr uint16_t kAnyEntry = 0xFF;
constexpr std::size_t kAttributeOffset = 21;
constexpr std::size_t kNameOffset = 30;
constexpr std::size_t kNameBytes = 13;

// Whether the entry in the transfer area counts for the search attribute.
bool Counts(const uint8_t* area, int16_t entryAttr) {
  switch (entryAttr) {
    case 0:
    case 32:
    case 48:
      return true;
    case 16:
      return (area[kAttributeOffset] & pc::attr::kDirectory) != 0 && area[kNameOffset] != '.';
    default:
      return false;
  }
}

std::string FoundName(const uint8_t* area) {
  const char* name = reinterpret_cast<const char*>(area + kNameOffset);
  return std::string(name, strnlen(name, kNameBytes));
}

}  // namespace

int16_t PathExists(const std::string& path) {
  std::string trimmed = Trim(path);
  if (!trimmed.empty() && trimmed.back() == '\\') trimmed.pop_back();
  trimmed.push_back('\0');
  return pc::machine().dos().FindFirst(trimmed, kAnyEntry) == pc::DosError::kNone ? -1 : 0;
}

int16_t CountEntries(const std::string& pattern, int16_t entryAttr) {
  pc::Dos& dos = pc::machine().dos();
  const uint32_t area = pc::ModuleAreaAddress(pc::ModuleArea::kTxwinlib);
  dos.SetTransferArea(area);
  const uint8_t* found = pc::machine().memory().At(area);
  int16_t count = 0;
  for (pc::DosError error = dos.FindFirst(pattern + '\0', static_cast<uint16_t>(entryAttr));
       error == pc::DosError::kNone; error = dos.FindNext()) {
    if (Counts(found, entryAttr)) ++count;
  }
  return count;
}

void ListEntries(const std::string& pattern, std::vector<std::string>& names, int16_t entryAttr) {
  const std::string terminated = pattern + '\0';
  const int16_t count = CountEntries(terminated, entryAttr);
  if (count <= 0) return;
  names.assign(static_cast<std::size_t>(count), std::string());

  pc::Dos& dos = pc::machine().dos();
  const uint8_t* found = pc::machine().memory().At(dos.TransferArea());
  std::size_t k = 0;
  for (pc::DosError error = dos.FindFirst(terminated, static_cast<uint16_t>(entryAttr));
       error == pc::DosError::kNone && k < names.size(); error = dos.FindNext()) {
    if (Counts(found, entryAttr)) names[k++] = FoundName(found);
  }
}

}  // namespace txw
