#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace txw {

// A date field split into day, month and year.
struct DateGroups {
  int16_t day = 0, month = 0, year = 0;
  std::string text;  // "DD/MM/YY": each number as two digits with a leading zero
};

// Splits a typed date field into up to three groups of digits: a run of digits is a group,
// any other character ends it, and a third digit in a row starts the next group, so that
// "050394" splits as 05, 03, 94. Digits after the third group are not looked at; a missing
// group counts as 0.
DateGroups SplitDate(std::string_view field);

}  // namespace txw
