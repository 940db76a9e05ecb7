#include "lib/daytime/long_date.h"

#include <string_view>

#include "lib/text/text_case.h"
#include "platform/toolkit/dates.h"

namespace txw {

namespace {

constexpr int kSlot = 9;
// Slot w (0 = Sunday) and slot m - 1 (1 = January), nine characters each.
constexpr std::string_view kWeekdays =
    "Sunday   Monday   Tuesday  WednesdayThursday Friday   Saturday ";
constexpr std::string_view kMonths =
    "January  February March    April    May      June     "
    "July     August   SeptemberOctober  November December ";

// The trimmed name in a slot; a slot past either end of the table is empty.
std::string SlotName(std::string_view table, int slot) {
  if (slot < 0 || slot * kSlot >= static_cast<int>(table.size())) return {};
  return Trim(table.substr(static_cast<std::size_t>(slot * kSlot), kSlot));
}

std::string_view OrdinalSuffix(int day) {
  switch (day) {
    case 1:
    case 21:
    case 31:
      return "st";
    case 2:
    case 22:
      return "nd";
    case 3:
    case 23:
      return "rd";
    default:
      return "th";
  }
}

}  // namespace

std::string LongDate(int16_t day, int16_t month, int16_t& year) {
  if (year < 100) year = static_cast<int16_t>(year + 1900);
  if (year < 1980 || year > 2099) return {};
  const int16_t weekday = tk::WeekdayOf(day, month, year);
  if (weekday < 0 || weekday > 6) return {};
  // WeekdayOf reads only the low bytes of day and month, so the month may lie past the table.
  return SlotName(kWeekdays, weekday) + ", " + std::to_string(day) +
         std::string(OrdinalSuffix(day)) + " " + SlotName(kMonths, month - 1) + " " +
         std::to_string(year);
}

}  // namespace txw
