// Find first, find next and the transfer area they write into.
#include <algorithm>
#include <cstring>

#include "platform/dos/dos.h"
#include "platform/dos/transfer_area.h"
#include "platform/dos/wildcard.h"

namespace pc {

namespace {

// Searches kept at once; a program that starts more, each in its own transfer area, loses the
// oldest one, whose next find reports no more files.
constexpr std::size_t kMostSearches = 16;

void PutWord(uint8_t* at, uint16_t value) {
  at[0] = static_cast<uint8_t>(value & 0xFF);
  at[1] = static_cast<uint8_t>(value >> 8);
}

void PutLong(uint8_t* at, uint32_t value) {
  PutWord(at, static_cast<uint16_t>(value & 0xFFFF));
  PutWord(at + 2, static_cast<uint16_t>(value >> 16));
}

uint32_t GetLong(const uint8_t* at) {
  return uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 | uint32_t{at[3]} << 24;
}

// Hidden, system and directory entries are found only when the search attribute asks for
// them; read-only and archive never keep an entry out.
bool Admitted(uint8_t attributes, uint16_t searchAttributes) {
  constexpr uint8_t kSelective = attr::kHidden | attr::kSystem | attr::kDirectory;
  return (attributes & kSelective & ~searchAttributes) == 0;
}

// Whether an entry can pass the search attribute, from what the directory read told: a
// directory, or a dot-file, that the search does not ask for is left out without asking the
// host about it.
bool MayBeAdmitted(const DirectoryListing& listing, const DirectoryEntry& entry,
                   uint16_t searchAttributes) {
  if (entry.kind == HostKind::kOther) return false;
  uint8_t known = listing.HostName(entry).front() == '.' ? attr::kHidden : 0;
  if (entry.kind == HostKind::kDirectory) known |= attr::kDirectory;
  return Admitted(known, searchAttributes);
}

}  // namespace

void Dos::SetTransferArea(uint32_t linear) {
  transferArea_ = std::min(linear, Memory::kSize - dta::kBytes);
}

uint32_t Dos::TransferArea() const {
  return transferArea_;
}

DosError Dos::FindFirst(std::string_view pattern, uint16_t searchAttributes, FindDetail detail) {
  searches_.erase(transferArea_);
  const DosPath parsed = ParseDosPath(pattern);
  if (parsed.names.empty() || parsed.names.back().empty()) {
    if (parsed.drive == DosPath::kBadDrive) return DosError::kInvalidDrive;
    return DosError::kNoMoreFiles;
  }
  Place place;
  if (const DosError error = Walk(parsed, parsed.names.size() - 1, place);
      error != DosError::kNone) {
    return error;
  }
  const SearchTemplate wanted = MakeSearchTemplate(parsed.names.back());
  const std::filesystem::path host = HostPath(place);

  Search search;
  const auto held =
      searchHolds_ == 0
          ? heldSearches_.end()
          : std::find_if(heldSearches_.begin(), heldSearches_.end(), [&](const HeldSearch& h) {
              return h.directory == host && h.wanted == wanted &&
                     h.searchAttributes == searchAttributes && h.detail == detail;
            });
  if (held != heldSearches_.end() && StampOf(host) == held->stamp) {
    search.found = held->found;
  } else {
    std::optional<DirectoryStamp> stamp;
    std::optional<std::vector<FoundEntry>> found =
        Find(place, host, wanted, searchAttributes, detail, stamp);
    if (!found) return DosError::kPathNotFound;
    search.found = std::make_shared<const std::vector<FoundEntry>>(std::move(*found));
    if (held != heldSearches_.end()) heldSearches_.erase(held);
    if (searchHolds_ > 0 && stamp) {
      heldSearches_.push_back({host, wanted, searchAttributes, detail, *stamp, search.found});
    }
  }
  if (search.found->empty()) return DosError::kNoMoreFiles;

  if (searches_.size() >= kMostSearches) {
    searches_.erase(std::min_element(
        searches_.begin(), searches_.end(),
        [](const auto& a, const auto& b) { return a.second.serial < b.second.serial; }));
  }
  search.serial = nextSerial_++;
  uint8_t* area = memory_.At(transferArea_);
  std::memset(area, 0, dta::kAttribute);
  area[dta::kDrive] = static_cast<uint8_t>(place.drive + 1);
  std::memcpy(area + dta::kTemplate, wanted.data(), wanted.size());
  area[dta::kSearchAttribute] = static_cast<uint8_t>(searchAttributes);
  PutLong(area + dta::kSerial, search.serial);
  Search& kept = searches_[transferArea_] = std::move(search);
  WriteFound(kept);
  return DosError::kNone;
}

std::shared_ptr<DirectoryListing> Dos::ListingOf(const std::filesystem::path& host,
                                                 DirectoryListing::Naming naming, bool hold) const {
  if (searchHolds_ > 0) {
    const auto held =
        std::find_if(heldListings_.begin(), heldListings_.end(),
                     [&](const HeldListing& listing) { return listing.directory == host; });
    if (held != heldListings_.end()) {
      if (StampOf(host) == held->listing->Stamp()) return held->listing;
      heldListings_.erase(held);
    }
  }
  std::optional<DirectoryListing> read = DirectoryListing::Read(host, naming);
  if (!read) return nullptr;
  auto listing = std::make_shared<DirectoryListing>(std::move(*read));
  if (hold && searchHolds_ > 0 && listing->Stamp()) heldListings_.push_back({host, listing});
  return listing;
}

std::optional<std::vector<Dos::FoundEntry>> Dos::Find(const Place& place,
                                                      const std::filesystem::path& host,
                                                      const SearchTemplate& wanted,
                                                      uint16_t searchAttributes, FindDetail detail,
                                                      std::optional<DirectoryStamp>& stamp) const {
  // A search that every name matches can describe the entries while they are being named.
  const bool everyName = std::all_of(wanted.begin(), wanted.end(), [](char c) { return c == '?'; });
  // Its listing is not held: what it finds is, in a fraction of the room.
  const std::shared_ptr<DirectoryListing> listing = ListingOf(
      host, everyName ? DirectoryListing::Naming::kLater : DirectoryListing::Naming::kNow, false);
  if (!listing) return std::nullopt;
  stamp = listing->Stamp();

  std::vector<FoundEntry> found;
  const auto take = [&](const DirectoryEntry& entry) {
    if (!Admitted(entry.attributes, searchAttributes)) return;
    FoundEntry& kept = found.emplace_back();
    kept.dosName = entry.dosName;
    kept.attributes = entry.attributes;
    kept.time = entry.time;
    kept.date = entry.date;
    kept.size = entry.size;
  };
  if (!place.steps.empty()) {
    // "." and ".." come first in every directory but the root.
    DirectoryEntry self;
    self.dosName = {'.'};
    if (Matches(wanted, ".") && listing->DescribeSelf(self)) take(self);
    DirectoryEntry parent;
    parent.dosName = {'.', '.'};
    if (Matches(wanted, "..") && DescribeDirectory(host.parent_path(), parent)) take(parent);
  }
  std::vector<DirectoryEntry*> candidates;
  for (DirectoryEntry& entry : listing->Entries()) {
    if (!MayBeAdmitted(*listing, entry, searchAttributes)) continue;
    if (everyName || (entry.dosName[0] != 0 && Matches(wanted, NameText(entry.dosName)))) {
      candidates.push_back(&entry);
    }
  }
  // For names alone, only the entries whose kind the read did not tell are asked about.
  const bool namesAlone = detail == FindDetail::kNames;
  std::vector<DirectoryEntry*> asked;
  if (namesAlone) {
    for (DirectoryEntry* entry : candidates) {
      if (entry->kind == HostKind::kUnknown) asked.push_back(entry);
    }
  }
  const std::vector<uint8_t> described = listing->DescribeEach(
      namesAlone ? asked : candidates,
      everyName ? std::function<void()>([&] { listing->AssignNames(); }) : nullptr);
  found.reserve(found.size() + candidates.size());
  std::size_t next = 0;  // into the entries asked about, in the order of the candidates
  for (DirectoryEntry* entry : candidates) {
    const bool wasAsked = !namesAlone || (next < asked.size() && asked[next] == entry);
    const bool wasDescribed = wasAsked && described[next++] != 0;
    // A name left without an alias is not found.
    if (entry->dosName[0] == 0 || (wasAsked && !wasDescribed)) continue;
    if (wasAsked) {
      take(*entry);
    } else {
      found.emplace_back().dosName = entry->dosName;  // admitted by its kind alone
    }
  }
  return found;
}

void Dos::HoldSearches() {
  ++searchHolds_;
}

void Dos::ReleaseSearches() {
  if (searchHolds_ > 0 && --searchHolds_ == 0) {
    heldSearches_.clear();
    heldListings_.clear();
  }
}

DosError Dos::FindNext() {
  const auto found = searches_.find(transferArea_);
  if (found == searches_.end()) return DosError::kNoMoreFiles;
  Search& search = found->second;
  // A transfer area that no longer holds this search's serial was overwritten or is a copy.
  if (GetLong(memory_.At(transferArea_) + dta::kSerial) != search.serial ||
      search.next >= search.found->size()) {
    searches_.erase(found);
    return DosError::kNoMoreFiles;
  }
  WriteFound(search);
  return DosError::kNone;
}

void Dos::WriteFound(Search& search) {
  const FoundEntry& entry = (*search.found)[search.next++];
  uint8_t* area = memory_.At(transferArea_);
  area[dta::kAttribute] = entry.attributes;
  PutWord(area + dta::kTime, entry.time);
  PutWord(area + dta::kDate, entry.date);
  PutLong(area + dta::kSize, entry.size);
  std::memset(area + dta::kName, 0, dta::kNameBytes);
  std::memcpy(area + dta::kName, entry.dosName.data(),
              std::min<std::size_t>(entry.dosName.size(), dta::kNameBytes - 1));
}

}  // namespace pc
