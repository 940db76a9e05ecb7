/*
 * Turns what was typed in a date field into three numbers and a text of fixed width. Groups cuts
 * the field into digit strings, and both split functions build the numbers and the text from
 * those. Nothing here checks the calendar, so 99/99/99 passes through.
 */
#include "lib/daytime/date_groups.h"

#include <array>

namespace txw {

namespace {

constexpr int kGroups = 3;

int16_t Number(const std::string& digits) {
  int16_t value = 0;
  for (const char digit : digits) value = static_cast<int16_t>(value * 10 + (digit - '0'));
  return value;
}

// The last two characters of "00" followed by the digits.
std::string TwoDigits(const std::string& digits) {
  const std::string padded = "00" + digits;
  return padded.substr(padded.size() - 2);
}

// The groups of digits of a field, the last taking up to yearDigits digits in a row.
std::array<std::string, kGroups> Groups(std::string_view field, int yearDigits) {
  std::array<std::string, kGroups> groups;
  int group = 0, counted = 0;
  bool inRun = false;
  for (const char c : field) {
    if (c >= '0' && c <= '9') {
      inRun = true;
      // The count includes this digit, so the limit of 3 lets two digits in and makes the third
      // the first of the next group.
      if (++counted == (group == kGroups - 1 ? yearDigits + 1 : 3)) {
        ++group;
        counted = 1;
      }
      if (group >= kGroups) break;
      groups[static_cast<std::size_t>(group)] += c;
    } else {
      // Only the first separator after a run moves on, so "05//94" gives 05, 94 and an empty third
      // group.
      if (inRun) {
        ++group;
        counted = 0;
        if (group >= kGroups) break;
      }
      inRun = false;
    }
  }
  return groups;
}

}  // namespace

DateGroups SplitDate(std::string_view field) {
  const std::array<std::string, kGroups> groups = Groups(field, 2);
  return {Number(groups[0]), Number(groups[1]), Number(groups[2]),
          TwoDigits(groups[0]) + "/" + TwoDigits(groups[1]) + "/" + TwoDigits(groups[2])};
}

DateGroups SplitFullDate(std::string_view field) {
  const std::array<std::string, kGroups> groups = Groups(field, 4);
  const std::string& yearDigits = groups[2];
  int16_t year = Number(yearDigits);
  // The number of digits decides, not the value: "94" becomes 1994, while "0094" stays 94 and an
  // empty year stays 0.
  if (!yearDigits.empty() && yearDigits.size() <= 2)
    year = static_cast<int16_t>(year + (year < 80 ? 2000 : 1900));
  const std::string fourDigits = "0000" + std::to_string(year);
  return {Number(groups[0]), Number(groups[1]), year,
          TwoDigits(groups[0]) + "/" + TwoDigits(groups[1]) + "/" +
              fourDigits.substr(fourDigits.size() - 4)};
}

}  // namespace txw
