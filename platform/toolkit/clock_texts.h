#pragma once

#include <cstdint>
#include <string>

namespace tk {

// Seconds since midnight of a clock text hh:mm:ss: hours * 3600 + minutes * 60 + seconds, the
// pairs at characters 1-2, 4-5 and 7-8 each read as two decimal digits. Nothing is checked: a
// character that is no digit counts by its distance from '0', a missing one as 0.
int32_t TimeToSeconds(const std::string& clock);

// The clock text hh:mm:ss of a count of seconds, each field two digits: hours = seconds / 3600,
// minutes and seconds from the rest. From 100 hours on, the hours take as many digits as they
// need; a negative count is written as "-" and the clock text of its magnitude.
std::string SecondsToTime(int32_t seconds);

}  // namespace tk
