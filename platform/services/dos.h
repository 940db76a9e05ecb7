#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "../dos/dos.h"
#include "../dos/dos_codes.h"
#include "../dos/program_memory.h"
#include "../dos/transfer_area.h"

namespace svc {

// DOS services of the installed machine. Paths are DOS texts; a NUL ends one early.

// DOS itself: drives, directories, media IDs, and the host directory each drive stands for.
pc::Dos& Dos();

// Changes the current directory of the drive that the path names (or of the current drive).
pc::DosError ChangeDirectory(std::string_view path);

// The directory search: find-first writes the first match for the pattern and the search
// attributes into the transfer area (laid out as pc::dta says), find-next the following ones.
pc::DosError FindFirst(std::string_view pattern, uint16_t searchAttributes);
pc::DosError FindNext();
uint32_t TransferArea();
void SetTransferArea(uint32_t linear);

// While one lives, a find-first that repeats one made since it began, in a directory that has
// not changed since, is answered from what that one found instead of reading the directory
// again; changes to the entries themselves (a size, a time) made meanwhile are not seen. For a
// routine that counts the matches of a pattern and then lists them: the library's own addition.
class RepeatedSearches {
 public:
  RepeatedSearches();
  ~RepeatedSearches();
  RepeatedSearches(const RepeatedSearches&) = delete;
  RepeatedSearches& operator=(const RepeatedSearches&) = delete;
};

// The value of an environment variable; empty when it is not set.
std::string GetEnv(std::string_view name);

// Ends the program with the exit code: the screen is shown, then control unwinds to whoever
// ran the program.
[[noreturn]] void Exit(int code);

}  // namespace svc
