#pragma once

#include <cstdint>
#include <string>

namespace txw::ui {

// The library's own addition: the date and time fields and LongDate called with values and
// answering with results, as in windows.h.

// The arguments of the date and time fields by name: the text the field starts with (empty:
// its placeholder), where it starts (row and column 1-based; 0 for either: at the cursor), and
// what F1 hands to the help viewer.
struct FieldOptions {
  std::string initial{};
  int16_t row = 0, column = 0;
  int16_t helpFlag = 0;
  std::string helpFile{};
};

// What a field answered: the normalised text (blanks for a field left blank, untouched or
// given up with Esc) and the exit code of the key that ended it (0 for Enter, 1 Esc, 2 F2,
// 3 Up or Shift-Tab, 4 Down or Tab, 5 PgUp, 6 PgDn).
struct FieldResult {
  std::string text{};
  int16_t exitCode = 0;
  friend bool operator==(const FieldResult&, const FieldResult&) = default;
};

// Runs txw::DateEntry, the eight-character "DD/MM/YY" field.
FieldResult DateEntry(FieldOptions options = {});

// Runs txw::FullDateEntry, the ten-character "DD/MM/YYYY" field.
FieldResult FullDateEntry(FieldOptions options = {});

// Runs txw::TimeEntry, the "HH:MM:SS" field.
FieldResult TimeEntry(FieldOptions options = {});

// txw::LongDate's answer: the long date (empty for a date DOS would refuse) and the year it
// was made from (a year below 100 has 1900 added).
struct LongDateResult {
  std::string text{};
  int16_t year = 0;
  friend bool operator==(const LongDateResult&, const LongDateResult&) = default;
};

// Runs txw::LongDate on the date.
LongDateResult LongDate(int16_t day, int16_t month, int16_t year);

}  // namespace txw::ui
