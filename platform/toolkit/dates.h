#pragma once

#include <cstdint>

namespace tk {

// Weekday of a date, 0 = Sunday ... 6 = Saturday, or 255 for a date the DOS date service
// refuses: anything but a real calendar date from 1 January 1980 to 31 December 2099. As DOS
// takes them in byte registers, only the low 8 bits of day and month count; the year is taken
// as an unsigned 16-bit number. Computed; the system date is not touched.
int16_t WeekdayOf(int16_t day, int16_t month, int16_t year);

// A count of days that equals the Julian Day Number from 1 March 1900 to 28 February 2100
// (1 January 2000 gives 2451545). Every year divisible by 4 counts as a leap year, so earlier
// dates in 1900 come out one day low. Nothing is checked: a month outside 1 to 12 gives the
// formula's value, which means nothing but is always defined.
int32_t DayNumber(int16_t day, int16_t month, int16_t year);

// The larger day number minus the smaller, compared as unsigned 32-bit numbers.
int32_t DayDistance(int32_t dayA, int32_t dayB);

}  // namespace tk
