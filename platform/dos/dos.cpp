/*
 * Turns DOS paths into host directories and back over a table of drive roots, and keeps the
 * current drive and a current directory for each drive. A directory is held as a drive index plus
 * steps that pair each host name with its 8.3 name, so one value yields both the host path and the
 * DOS text. Paths from DOS go through Walk, which matches names level by level against directory
 * listings; host paths come in through PlaceOf, which picks a drive and then finds the 8.3 names.
 * Changes of directory are stored only after such a lookup has succeeded.
 */
#include "platform/dos/dos.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "platform/dos/host_volume.h"

namespace pc {

namespace {

// 6 in the low byte and 22 in the high byte give 1606h, DOS 6.22.
constexpr uint16_t kDefaultVersion = 6 | 22 << 8;
constexpr uint8_t kDriveLetters = 26;
// Measured on DosText, so the leading backslash counts but the drive letter and colon do not.
constexpr std::size_t kLongestDirectory = 64;

}  // namespace

Dos::Dos(DriveTable drives, Memory& memory)
    : drives_(std::move(drives)), memory_(memory), version_(kDefaultVersion) {
  // C: starts current; without it, the first drive there is.
  const auto& roots = drives_.roots;
  // Index 2 is C:, which currentDrive_ already names. When no drive is mapped at all it stays 2,
  // and DriveIndex then answers kInvalidDrive for drive 0.
  if (roots[2].empty()) {
    const auto first =
        std::find_if(roots.begin(), roots.end(),
                     [](const std::filesystem::path& root) { return !root.empty(); });
    if (first != roots.end()) currentDrive_ = static_cast<int>(first - roots.begin());
  }
}

uint16_t Dos::Version() const {
  return version_;
}

void Dos::SetVersion(uint16_t version) {
  version_ = version;
}

uint16_t Dos::TrueVersion() const {
  return (version_ & 0xFF) >= 5 ? version_ : 0;
}

uint8_t Dos::CurrentDrive() const {
  return static_cast<uint8_t>(currentDrive_);
}

uint8_t Dos::SelectDrive(uint8_t drive) {
  if (drive < kDriveLetters && !drives_.roots[drive].empty()) currentDrive_ = drive;
  return kDriveLetters;
}

// Drive 3 gives index 2 (C:), and 26 is still valid as Z:, hence the test with > rather than >=.
// Drive 0 can fail too, when the current drive has no root.
DosError Dos::DriveIndex(uint8_t drive, int& index) const {
  if (drive > kDriveLetters) return DosError::kInvalidDrive;
  index = drive == 0 ? currentDrive_ : drive - 1;
  return drives_.roots[static_cast<std::size_t>(index)].empty() ? DosError::kInvalidDrive
                                                                : DosError::kNone;
}

// Asks the host at each call, so a drive whose root directory disappears or comes back changes
// state without any bookkeeping here.
bool Dos::Ready(int index) const {
  return IsHostDirectory(drives_.roots[static_cast<std::size_t>(index)]);
}

std::filesystem::path Dos::HostPath(const Place& place) const {
  std::filesystem::path host = drives_.roots[static_cast<std::size_t>(place.drive)];
  for (const Step& step : place.steps) host /= step.hostName;
  return host;
}

std::string Dos::DosText(const Place& place) {
  std::string text = "\\";
  for (const Step& step : place.steps) {
    if (text.size() > 1) text += '\\';
    text += step.dosName;
  }
  return text;
}

// Fills `place` as it goes, so after an error it may hold a partial path and must not be used.
// Callers pass a local Place and store it only on kNone.
DosError Dos::Walk(const DosPath& path, std::size_t count, Place& place) const {
  if (path.drive == DosPath::kBadDrive) return DosError::kInvalidDrive;
  int index = 0;
  if (const DosError error = DriveIndex(static_cast<uint8_t>(path.drive), index);
      error != DosError::kNone) {
    return error;
  }
  if (!Ready(index)) return DosError::kDriveNotReady;
  place.drive = index;
  // A relative path starts from a copy of the drive's current directory, so the walk can add and
  // drop steps without touching the stored one.
  place.steps = path.fromRoot ? std::vector<Step>() : directories_[static_cast<std::size_t>(index)];

  for (std::size_t i = 0; i < count; ++i) {
    const std::string& name = path.names[i];
    // Callers that accept a trailing empty name leave it out of `count` or drop it first; one met
    // here fails the path.
    if (name.empty()) return DosError::kPathNotFound;
    if (name == ".") continue;
    if (name == "..") {
      if (!place.steps.empty()) place.steps.pop_back();
      continue;
    }
    // No directory's name holds a wildcard: there is no need to read the entries to know.
    if (name.find_first_of("*?") != std::string::npos) return DosError::kPathNotFound;
    const std::filesystem::path host = HostPath(place);
    // The local shared pointer keeps the entries alive while `found` points into them. The names
    // are needed at once, since the search below compares them.
    const std::shared_ptr<DirectoryListing> listing =
        ListingOf(host, DirectoryListing::Naming::kNow, true);
    if (!listing) return DosError::kPathNotFound;
    const std::vector<DirectoryEntry>& entries = listing->Entries();
    // The comparison is exact and DOS names are upper case, so the path's names must already be
    // upper case when they get here.
    const auto found =
        std::find_if(entries.begin(), entries.end(),
                     [&](const DirectoryEntry& entry) { return NameText(entry.dosName) == name; });
    if (found == entries.end() || !listing->IsDirectory(*found)) return DosError::kPathNotFound;
    place.steps.push_back(
        Step{std::string(listing->HostName(*found)), std::string(NameText(found->dosName))});
  }
  // Only the final directory is measured: a path may pass through a longer one and come back with
  // "..".
  return DosText(place).size() > kLongestDirectory ? DosError::kPathNotFound : DosError::kNone;
}

DosError Dos::ChangeDirectory(std::string_view path) {
  DosPath parsed = ParseDosPath(path);
  // A path with nothing in it fails, but a bare drive such as "D:" passes: it walks no names and
  // leaves that drive's directory as it was.
  if (parsed.drive == 0 && !parsed.fromRoot && parsed.names.empty()) {
    return DosError::kPathNotFound;
  }
  // Drops just one trailing empty name; a second one stays and makes Walk fail.
  if (parsed.names.size() > 1 && parsed.names.back().empty()) parsed.names.pop_back();
  Place place;
  if (const DosError error = Walk(parsed, parsed.names.size(), place); error != DosError::kNone) {
    return error;
  }
  // A directory the process could not make its working directory is none to change to.
  if (faccessat(AT_FDCWD, HostPath(place).c_str(), X_OK, AT_EACCESS) != 0) {
    return DosError::kPathNotFound;
  }
  // Only the named drive's directory changes, not the current drive: "D:\MAIL" given while C: is
  // current takes effect once D: is selected.
  directories_[static_cast<std::size_t>(place.drive)] = std::move(place.steps);
  return DosError::kNone;
}

DosError Dos::CurrentDirectory(uint8_t drive, std::string& directory) const {
  int index = 0;
  if (const DosError error = DriveIndex(drive, index); error != DosError::kNone) return error;
  // Cutting the first character removes the backslash, so the root "\" becomes "". The host is not
  // asked, so this also answers for a drive that is not ready.
  directory = DosText(Place{index, directories_[static_cast<std::size_t>(index)]}).substr(1);
  return DosError::kNone;
}

DosError Dos::IsRemovable(uint8_t drive, bool& removable) const {
  int index = 0;
  if (const DosError error = DriveIndex(drive, index); error != DosError::kNone) return error;
  // A drive whose directory is missing behaves as a floppy drive without a disk.
  removable = !Ready(index);
  return DosError::kNone;
}

DosError Dos::IsRemote(uint8_t drive, bool& remote) const {
  int index = 0;
  if (const DosError error = DriveIndex(drive, index); error != DosError::kNone) return error;
  remote = OnNetworkFileSystem(drives_.roots[static_cast<std::size_t>(index)]);
  return DosError::kNone;
}

// An empty path stands for a drive that is not mapped.
std::filesystem::path Dos::HostDirectory(uint8_t drive) const {
  int index = 0;
  if (DriveIndex(drive, index) != DosError::kNone) return {};
  return HostPath(Place{index, directories_[static_cast<std::size_t>(index)]});
}

// The last component may be a file as well as a directory, which DosPathOf relies on.
std::optional<Dos::Place> Dos::PlaceOf(const std::filesystem::path& host) const {
  std::error_code error;
  const std::filesystem::path target = std::filesystem::canonical(host, error);
  if (error) return std::nullopt;

  int best = -1;
  std::filesystem::path within;
  std::size_t bestLength = 0;
  for (int index = 0; index < kDriveLetters; ++index) {
    const std::filesystem::path& root = drives_.roots[static_cast<std::size_t>(index)];
    if (root.empty()) continue;
    const std::filesystem::path canonicalRoot = std::filesystem::canonical(root, error);
    if (error) continue;
    // Compares whole components: against the root /srv/bbs, /srv/bbs/data gives "data", while
    // /srv/bbs2 gives "../bbs2" and is passed over.
    const std::filesystem::path relative = target.lexically_relative(canonicalRoot);
    if (relative.empty() || *relative.begin() == "..") continue;
    // The strict comparison lets the lower drive letter win when two drives share a root.
    if (best < 0 || canonicalRoot.native().size() > bestLength) {
      best = index;
      within = relative;
      bestLength = canonicalRoot.native().size();
    }
  }
  if (best < 0) return std::nullopt;

  Place place{best, {}};
  for (const std::filesystem::path& name : within) {
    // A target that is the root itself comes out as ".", which adds no step.
    if (name == ".") continue;
    // Reads each level directly instead of through ListingOf, so held listings are neither used
    // nor added to.
    const std::optional<DirectoryListing> listing = DirectoryListing::Read(HostPath(place));
    if (!listing) return std::nullopt;
    const std::vector<DirectoryEntry>& entries = listing->Entries();
    const auto found = std::find_if(
        entries.begin(), entries.end(),
        [&](const DirectoryEntry& entry) { return listing->HostName(entry) == name.native(); });
    // A first byte of 0 marks an entry without an 8.3 name; nothing at or below it can be written
    // as a DOS path.
    if (found == entries.end() || found->dosName[0] == 0) return std::nullopt;
    place.steps.push_back(
        Step{std::string(listing->HostName(*found)), std::string(NameText(found->dosName))});
  }
  return place;
}

bool Dos::AdoptHostDirectory(const std::filesystem::path& hostDirectory) {
  std::optional<Place> place = PlaceOf(hostDirectory);
  // Both checks come before the first assignment, so a failure leaves drive and directory
  // untouched.
  if (!place || DosText(*place).size() > kLongestDirectory) return false;
  currentDrive_ = place->drive;
  directories_[static_cast<std::size_t>(place->drive)] = std::move(place->steps);
  return true;
}

std::optional<std::string> Dos::DosPathOf(const std::filesystem::path& host) const {
  const std::optional<Place> place = PlaceOf(host);
  if (!place) return std::nullopt;
  Place directory = *place;
  // The length limit applies to the directory part, so a file's own name is taken off before
  // measuring; the text returned still includes it.
  if (!directory.steps.empty() && !IsHostDirectory(HostPath(directory))) {
    directory.steps.pop_back();
  }
  if (DosText(directory).size() > kLongestDirectory) return std::nullopt;
  return std::string(1, static_cast<char>('A' + place->drive)) + ":" + DosText(*place);
}

std::optional<std::filesystem::path> Dos::HostPathOf(std::string_view dosPath) const {
  const DosPath parsed = ParseDosPath(dosPath);
  Place place;
  if (parsed.names.empty() || parsed.names.back().empty()) {
    // With no names the count must be 0, as subtracting 1 from an unsigned 0 would wrap around.
    // "C:" thus gives that drive's current directory.
    if (Walk(parsed, parsed.names.empty() ? 0 : parsed.names.size() - 1, place) !=
        DosError::kNone) {
      return std::nullopt;
    }
    return HostPath(place);
  }
  // The last name is left out of the walk because Walk accepts only directories, while here it may
  // be a file.
  if (Walk(parsed, parsed.names.size() - 1, place) != DosError::kNone) return std::nullopt;
  const std::shared_ptr<DirectoryListing> listing =
      ListingOf(HostPath(place), DirectoryListing::Naming::kNow, true);
  if (!listing) return std::nullopt;
  const std::vector<DirectoryEntry>& entries = listing->Entries();
  const auto found = std::find_if(entries.begin(), entries.end(), [&](const DirectoryEntry& entry) {
    return NameText(entry.dosName) == parsed.names.back();
  });
  if (found == entries.end()) return std::nullopt;
  return HostPath(place) / listing->HostName(*found);
}

}  // namespace pc
