#include "lib/txwinlib/directory_queries.h"

#include <cstring>

#include "lib/text/text_case.h"
#include "platform/services/dos.h"
#include "platform/services/video_memory.h"

namespace txw {

namespace {

constexpr uint16_t kAnyEntry = 0xFF;
// The count is 16-bit: a larger directory counts as this many, and its first ones are listed.
constexpr int16_t kMostEntries = INT16_MAX;

// Whether the entry in the transfer area counts for the search attribute.
bool Counts(const uint8_t* area, int16_t entryAttr) {
  switch (entryAttr) {
    case 0:
    case 32:
    case 48:
      return true;
    case 16:
      // A DOS search with the directory attribute returns ordinary files as well, so the found
      // entry's own attribute is tested.
      return (area[pc::dta::kAttribute] & pc::attr::kDirectory) != 0 && area[pc::dta::kName] != '.';
    default:
      return false;
  }
}

std::string FoundName(const uint8_t* area) {
  const char* name = reinterpret_cast<const char*>(area + pc::dta::kName);
  // The length is bounded by the field, so a name without a NUL does not read on past it.
  return std::string(name, strnlen(name, pc::dta::kNameBytes));
}

}  // namespace

int16_t PathExists(const std::string& path) {
  std::string trimmed = Trim(path);
  if (!trimmed.empty() && trimmed.back() == '\\') trimmed.pop_back();
  // DOS reads a path up to a NUL, so the terminator is made part of the string.
  trimmed.push_back('\0');
  return svc::FindFirst(trimmed, kAnyEntry) == pc::DosError::kNone ? -1 : 0;
}

int16_t CountEntries(const std::string& pattern, int16_t entryAttr) {
  const uint32_t area = pc::ModuleAreaAddress(pc::ModuleArea::kTxwinlib);
  svc::SetTransferArea(area);
  const uint8_t* found = svc::MemoryAt(area);
  int16_t count = 0;
  for (pc::DosError error = svc::FindFirst(pattern + '\0', static_cast<uint16_t>(entryAttr));
       error == pc::DosError::kNone && count < kMostEntries; error = svc::FindNext()) {
    if (Counts(found, entryAttr)) ++count;
  }
  return count;
}

void ListEntries(const std::string& pattern, std::vector<std::string>& names, int16_t entryAttr) {
  const std::string terminated = pattern + '\0';
  // The counting pass and the listing pass are one search made twice.
  const svc::RepeatedSearches repeated;
  const int16_t count = CountEntries(terminated, entryAttr);
  if (count <= 0) return;
  names.assign(static_cast<std::size_t>(count), std::string());

  const uint8_t* found = svc::MemoryAt(svc::TransferArea());
  std::size_t k = 0;
  for (pc::DosError error = svc::FindFirst(terminated, static_cast<uint16_t>(entryAttr));
       error == pc::DosError::kNone && k < names.size(); error = svc::FindNext()) {
    if (Counts(found, entryAttr)) names[k++] = FoundName(found);
  }
}

}  // namespace txw
