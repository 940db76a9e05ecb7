/*
 * Does date arithmetic on day counts. DayNumber turns a date into a count by a closed formula,
 * WeekdayOf takes that count modulo 7, and DayDistance subtracts two counts. Only WeekdayOf checks
 * its date, and it does so before calling DayNumber.
 */
#include "platform/toolkit/dates.h"

namespace tk {

namespace {

constexpr int kFirstYear = 1980;
constexpr int kLastYear = 2099;

int DaysInMonth(int month, int year) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Within 1980 to 2099 every year divisible by 4 is a leap year.
  return month == 2 && year % 4 == 0 ? 29 : kDays[month - 1];
}

}  // namespace

int16_t WeekdayOf(int16_t day, int16_t month, int16_t year) {
  constexpr int16_t kRejected = 255;
  const int d = day & 0xFF;
  const int m = month & 0xFF;
  const int y = static_cast<uint16_t>(year);
  if (y < kFirstYear || y > kLastYear || m < 1 || m > 12 || d < 1 || d > DaysInMonth(m, y)) {
    return kRejected;
  }
  const int32_t number =
      DayNumber(static_cast<int16_t>(d), static_cast<int16_t>(m), static_cast<int16_t>(y));
  // The 1 makes Sunday 0: 1 January 2000 is 2451545, and 2451546 % 7 = 6, a Saturday.
  return static_cast<int16_t>((number + 1) % 7);
}

int32_t DayNumber(int16_t day, int16_t month, int16_t year) {
  // In 32 bits no term can overflow for any 16-bit arguments: |306 * month| < 2^24.
  int32_t t = day + (306 * month + 26) / 10;
  // years / 4 already counts a leap year's extra day from 1 January on, so in January and February
  // only the other years get the additional 1.
  if (month <= 2) {
    t += month;
    if (year % 4 != 0) t += 1;
  }
  const int32_t years = year - 1900;
  return 2414985 + 365 * years + years / 4 + t;
}

int32_t DayDistance(int32_t dayA, int32_t dayB) {
  const auto a = static_cast<uint32_t>(dayA);
  const auto b = static_cast<uint32_t>(dayB);
  return static_cast<int32_t>(a > b ? a - b : b - a);
}

}  // namespace tk
