#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace txw {

// The library's own addition: whether a typed field (digits, blanks, "-" and "/") is a date
// FullDateEntry accepts: its SplitFullDate is a real date from 1980 to 2099. The normalised
// text ("05/03/2027") is left in `normalised` either way.
bool IsFullDate(std::string_view typed, std::string& normalised);

// The library's own addition: DateEntry for four-digit years. A ten-character field,
// day/month/year as "DD/MM/YYYY", edited at the cursor's place in black on white with
// DateEntry's keys and exit codes. It starts with `initial` (cut or blank-padded to ten
// characters), or with the placeholder "DD/MM/YYYY" when `initial` is empty or blank.
//
// Enter and the exit keys other than Esc end the editing: the field is normalised as
// SplitFullDate gives it (a year of two digits is one of 1980 to 2079), and a date that
// LongDate refuses, or a year outside 1980 to 2099, sounds the bell and is edited again,
// exitCode keeping the value an exit key gave it. A field left blank or untouched gives ten
// blanks. Esc always leaves at once: exitCode 1 and ten blanks, whatever the field holds.
// Returns the date ("05/03/2027") or ten blanks; the result is left written in white on black
// with the cursor hidden.
std::string FullDateEntry(const std::string& initial, int16_t helpFlag, const std::string& helpFile,
                          int16_t& exitCode);

}  // namespace txw
