#pragma once

#include <cstdint>
#include <string>

namespace txw {

// The number of days between two dates written day first with a four-digit year, such as
// "05/03/1994": the day in characters 1-2, the month in 4-5 and the year in the last four. The
// order does not matter. Nothing is checked: impossible dates count by the same formula.
int32_t DaysBetween(const std::string& dateA, const std::string& dateB);

}  // namespace txw
