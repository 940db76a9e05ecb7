#pragma once

#include <cstdint>
#include <string>

namespace txw {

// -1 when the text can be a DOS file name or wildcard pattern, else 0: not empty, no character
// of "/\[]:|<>+=;," nor '"' nor any code up to 32 (the blank included), at most 8 characters
// before the first "." and at most 3 after it. "*.*" and "A.B.C" are legal, "A B" is not.
int16_t LegalFileName(const std::string& name);

// The file name of a path: trimmed, without the drive up to its ":" and without the
// directories up to the last "\". Unless keepExt is -1, cut before its first ".".
// ("C:\DOS\EDIT.COM", -1) gives "EDIT.COM", ("C:\DOS\EDIT.COM", 0) gives "EDIT".
std::string FileNamePart(const std::string& path, int16_t keepExt);

}  // namespace txw
