#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace txw {

// A date field split into day, month and year.
struct DateGroups {
  int16_t day = 0, month = 0, year = 0;
  // "DD/MM/YY" from SplitDate, "DD/MM/YYYY" from SplitFullDate: each number with leading zeros
  std::string text;
};

// Splits a typed date field into up to three groups of digits: a run of digits is a group,
// any other character ends it, and a third digit in a row starts the next group, so that
// "050394" splits as 05, 03, 94. Digits after the third group are not looked at; a missing
// group counts as 0.
DateGroups SplitDate(std::string_view field);

// The library's own addition, for fields of four-digit years: splits as SplitDate does, except
// that the third group (the year) takes up to four digits in a row. A year of one or two digits
// is one of 1980 to 2079: 80 to 99 are 1980 to 1999, 0 to 79 are 2000 to 2079. A missing group
// counts as 0.
DateGroups SplitFullDate(std::string_view field);

}  // namespace txw
