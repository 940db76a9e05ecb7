#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "../memory/memory.h"
#include "directory_listing.h"
#include "dos_codes.h"
#include "dos_path.h"
#include "media_id_store.h"
#include "program_memory.h"
#include "wildcard.h"

namespace pc {

// A setting that cannot be used; the message names the setting and the bad entry.
class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Which host directory each drive letter stands for. An empty root means no such drive.
struct DriveTable {
  std::array<std::filesystem::path, 26> roots;  // 0 = A

  // C: is the host's root directory and no other drive exists.
  static DriveTable Default();
  // Entries LETTER=HOSTDIR separated by ';', e.g. "C=/srv/bbs;D=/mnt/mail". Throws ConfigError
  // for a bad letter, a relative directory, a letter given twice or no entry at all.
  static DriveTable Parse(std::string_view setting);
};

// The DOS kernel over the drive table: drives, current directories, find-first/find-next.
// Paths are DOS paths in code page 437: an optional drive letter and colon, backslashes,
// names matched without regard to case against the 8.3 names of the host entries, "." and "..".
// ".." never climbs above the drive's root. Symbolic links inside a drive are the user's and
// are followed, wherever they lead (another drive's folder, or outside every drive). Each drive
// keeps its own current directory.
class Dos {
 public:
  Dos(DriveTable drives, Memory& memory);

  // DOS version (function 30h): the major version in the low byte, the minor in the high byte.
  uint16_t Version() const;
  void SetVersion(uint16_t version);
  // The true version (function 3306h), in the same form: the version on DOS 5 and later, 0
  // before, where the function does not exist.
  uint16_t TrueVersion() const;

  // Current drive, 0 = A (function 19h).
  uint8_t CurrentDrive() const;
  // Select disk (function 0Eh): makes a mapped drive current; returns the number of drive
  // letters (26). An unmapped drive leaves the current drive as it was.
  uint8_t SelectDrive(uint8_t drive);
  // Change directory (function 3Bh): the path up to its first NUL.
  DosError ChangeDirectory(std::string_view path);
  // Current directory of a drive (function 47h): drive 0 = current, 1 = A. The directory
  // without drive and without leading backslash, in upper-case 8.3 names ("" at the root).
  DosError CurrentDirectory(uint8_t drive, std::string& directory) const;

  // Device control, functions 4408h (removable medium) and 4409h (remote drive), drive
  // 0 = current, 1 = A. kInvalidDrive for a drive that does not exist.
  DosError IsRemovable(uint8_t drive, bool& removable) const;
  DosError IsRemote(uint8_t drive, bool& remote) const;

  // Get and Set Media ID (function 440Dh, minor codes 66h and 46h) with the 25-byte record at
  // a linear address, drive 0 = current, 1 = A. Get fills all but the information level from
  // the record set last for the drive's host root, else from the host file system; Set keeps
  // the record for the drive. On an error (kInvalidDrive, kDriveNotReady) the record is
  // left alone.
  DosError GetMediaId(uint8_t drive, uint32_t linear) const;
  DosError SetMediaId(uint8_t drive, uint32_t linear);
  // Where set media IDs are kept for later runs; without it they last for the run.
  void KeepMediaIdsIn(const std::filesystem::path& directory);

  // Disk transfer area (function 1Ah): a linear address of emulated memory.
  void SetTransferArea(uint32_t linear);
  uint32_t TransferArea() const;
  // What a search writes of each entry it finds. kNames is for a caller that reads only the
  // names: the attribute, time, date and size stay zero where the directory read already told
  // whether the entry passes the search attribute, and the host is asked about such an entry
  // not at all.
  enum class FindDetail : uint8_t { kEverything, kNames };
  // Find first (4Eh) and find next (4Fh): the found entry is written into the transfer area
  // in the DOS layout (attribute at offset 21, time 22, date 24, size 26, NUL-terminated
  // name at 30); the search state lives in its first 21 bytes.
  DosError FindFirst(std::string_view pattern, uint16_t searchAttributes,
                     FindDetail detail = FindDetail::kEverything);
  DosError FindNext();
  // While searches are held (HoldSearches, undone by as many ReleaseSearches), a FindFirst that
  // repeats one made since the hold began (the same directory, name and search attributes) is
  // answered from what that one found when the directory's stamp is unchanged, without reading
  // or describing the directory again; a routine that counts matches and then lists them reads
  // the directory once. Changes to the entries themselves made in between (a size, a time)
  // are not seen. The directories read to follow a path are held the same way, so that a search
  // in a directory a path has just passed through, or the host path of a file just found there
  // by name, reads it no more. A directory whose entries
  // changed less than 2 seconds before it was read is read again, as its times might not show
  // a change made meanwhile.
  void HoldSearches();
  void ReleaseSearches();

  // The host directory that a drive's current directory stands for (drive 0 = current).
  std::filesystem::path HostDirectory(uint8_t drive = 0) const;
  // Makes the drive and directory that hold a host directory current, when a drive maps it
  // (the drive with the longest root, after following symbolic links) and the directory has
  // a DOS path of at most 64 characters. False, changing nothing, otherwise.
  bool AdoptHostDirectory(const std::filesystem::path& hostDirectory);
  // The DOS path of a host directory, or of a file or directory in one: the drive with the
  // longest root that holds it (after following symbolic links), then the 8.3 names from that
  // root, e.g. "C:\DATA\REPORT~1.TXT" ("C:\" for the root). Nothing when no drive maps it,
  // it does not exist or has no DOS name, or its directory would pass 64 characters.
  std::optional<std::string> DosPathOf(const std::filesystem::path& host) const;
  // The host path of a DOS path (the drive optional; relative to the drive's current
  // directory unless it starts with "\"): the host entry its last name stands for, or the
  // directory of a path that ends with "\" or names only a drive. Nothing when it leads
  // nowhere.
  std::optional<std::filesystem::path> HostPathOf(std::string_view dosPath) const;

 private:
  // One directory on the way from a drive's root.
  struct Step {
    std::string hostName;
    std::string dosName;
  };
  // A directory of a drive (0 = A), as the steps from its root.
  struct Place {
    int drive = 0;
    std::vector<Step> steps;
  };
  // What a search keeps of an entry it found: what it writes into the transfer area, in a
  // fraction of the room of the entry (its host name is not needed once it is described).
  struct FoundEntry {
    std::array<char, 12> dosName{};  // up to its first NUL
    uint8_t attributes = 0;
    uint16_t time = 0, date = 0;
    uint32_t size = 0;
  };
  using Found = std::shared_ptr<const std::vector<FoundEntry>>;
  // A search in progress, kept for the transfer area it writes into.
  struct Search {
    uint32_t serial = 0;
    Found found;
    std::size_t next = 0;
  };
  // What a search found while searches are held, for a search that repeats it.
  struct HeldSearch {
    std::filesystem::path directory;
    SearchTemplate wanted;
    uint16_t searchAttributes = 0;
    FindDetail detail = FindDetail::kEverything;
    DirectoryStamp stamp;
    Found found;
  };
  // A directory read while searches are held, with its stamp then.
  struct HeldListing {
    std::filesystem::path directory;
    std::shared_ptr<DirectoryListing> listing;
  };

  // The drive a function's drive number names (0 = current, 1 = A), 0 = A; kInvalidDrive
  // when no directory is mapped to it.
  DosError DriveIndex(uint8_t drive, int& index) const;
  bool Ready(int index) const;
  // The drive (0 = A) of a function's drive number that is mapped and ready.
  DosError ReadyDrive(uint8_t drive, int& index) const;
  // Where a path leads after its first `count` names, each of which must be a directory.
  DosError Walk(const DosPath& path, std::size_t count, Place& place) const;
  // The host directory read, named as `naming` says: one held since searches are held, when
  // the directory is unchanged since, else read now and, when `hold`, held in turn. Nothing
  // when it cannot be read.
  std::shared_ptr<DirectoryListing> ListingOf(const std::filesystem::path& host,
                                              DirectoryListing::Naming naming, bool hold) const;
  // Where a host entry lies on the drives, by the entries' 8.3 names.
  std::optional<Place> PlaceOf(const std::filesystem::path& host) const;
  std::filesystem::path HostPath(const Place& place) const;
  // The directory as DOS writes it: "\" and the names between backslashes.
  static std::string DosText(const Place& place);
  // What a search of the directory finds, read afresh: nothing when it cannot be read. `stamp`
  // receives the directory's stamp when a later one can tell whether the finds still hold.
  std::optional<std::vector<FoundEntry>> Find(const Place& place, const std::filesystem::path& host,
                                              const SearchTemplate& wanted,
                                              uint16_t searchAttributes, FindDetail detail,
                                              std::optional<DirectoryStamp>& stamp) const;
  // Writes the search's next entry into the transfer area and moves on.
  void WriteFound(Search& search);

  DriveTable drives_;
  Memory& memory_;
  uint16_t version_;
  int currentDrive_ = 2;
  std::array<std::vector<Step>, 26> directories_;
  uint32_t transferArea_ = kDefaultTransferArea;
  std::map<uint32_t, Search> searches_;  // by the address of their transfer area
  uint32_t nextSerial_ = 1;
  int searchHolds_ = 0;
  std::vector<HeldSearch> heldSearches_;
  mutable std::vector<HeldListing> heldListings_;
  MediaIdStore mediaIds_;
};

}  // namespace pc
