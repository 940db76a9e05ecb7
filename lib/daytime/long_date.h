#pragma once

#include <cstdint>
#include <string>

namespace txw {

// The long date, such as "Saturday, 5th March 1994", or the empty text for a date that DOS
// would refuse: a year outside 1980 to 2099, or no real calendar date. A year below 100 gets
// 1900 added in the caller's variable first, so 94 becomes 1994 (and 5 becomes 1905).
std::string LongDate(int16_t day, int16_t month, int16_t& year);

}  // namespace txw
