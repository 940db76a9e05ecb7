#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tk {

// Asks DOS about the drive that the first character of `letter` names (its code AND 31 gives
// the drive number, 1 = A; an empty text means the current drive). status: 0 when the queries
// succeeded, -1 when DOS rejected the removable-medium query, -2 on DOS older than 3.10 (then
// removable and remote are left alone). removable and remote are -1 for yes, 0 for no.
void DriveInfo(std::string_view letter, int16_t& removable, int16_t& remote, int16_t& status);

// The current drive, 0 = A.
int16_t GetDrive();

// Fills `buffer` (64 characters at least, else nothing happens) with the current directory
// of the drive (0 = current, 1 = A): without drive and leading backslash, then a NUL; the
// rest of the buffer is left as it was.
void GetDir(int16_t drive, std::string& buffer);

// Makes the drive (0 = A) current.
void SelectDrive(int16_t drive);

}  // namespace tk
