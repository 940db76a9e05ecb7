#pragma once

#include <cstdint>
#include <string>

namespace txw {

// Spaces the text out in place: every character that is not a blank, followed by one blank.
// The length stays, so the spaced text is cut off where the field runs out: "TOTAL" followed
// by four blanks becomes "T O T A L", "TOTAL" alone becomes "T O T".
void SpaceOut(std::string& text);

// The text trimmed, with every '"' turned into "'" and every "," into a blank, for a field of
// a comma-separated file. The caller's text stays as it was.
std::string CommaSafe(const std::string& text);

// Trims the caller's text in place and returns it with every run of blanks made one blank;
// newLength receives the length of the result, at most 32,767 (a longer result gives 32,767).
// "  a   b  c " leaves "a   b  c" in the text and gives "a b c" and 5.
std::string CollapseBlanks(std::string& text, int16_t& newLength);

}  // namespace txw
