#pragma once

#include <cstdint>
#include <string>

namespace txw {

// Reads, and with a nonzero setFlag first sets, the media identification of a drive ("" the
// current drive, else its first character names it). When setting, a non-empty `serial` is
// read as hexadecimal up to its first character that is not a hex digit (a value below 10000h
// as a signed 16-bit number, so "ABCD" sets FFFFABCDh; "1A2B-3C4D" sets 00001A2Bh) and a
// non-empty `volumeLabel` is cut or blank-padded to 11 characters. Then `serial` receives the
// serial number in upper-case hexadecimal without leading zeros, `volumeLabel` the 11 label
// bytes and `fsType` the 8 file-system type bytes as they stand. The record persists between
// calls, so a failing drive shows what the last call read (zero bytes at first: "0" and NULs).
// On DOS 4 or earlier nothing is read or written.
void VolumeInfo(int16_t setFlag, const std::string& drive, std::string& volumeLabel,
                std::string& serial, std::string& fsType);

}  // namespace txw
