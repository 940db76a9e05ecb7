#include "lib/daytime/days_between.h"

#include <algorithm>
#include <string_view>

#include "lib/numbers/int16_rounding.h"
#include "lib/numbers/read_number.h"
#include "platform/toolkit/dates.h"

namespace txw {

namespace {

// Characters from a 0-based index, as many as there are up to count.
int16_t NumberAt(std::string_view text, std::size_t index, std::size_t count) {
  return RndInt16(ReadNumber(index < text.size() ? text.substr(index, count) : ""));
}

int32_t DayNumberOf(std::string_view date) {
  const std::size_t yearIndex = date.size() - std::min<std::size_t>(date.size(), 4);
  return tk::DayNumber(NumberAt(date, 0, 2), NumberAt(date, 3, 2), NumberAt(date, yearIndex, 4));
}

}  // namespace

int32_t DaysBetween(const std::string& dateA, const std::string& dateB) {
  return tk::DayDistance(DayNumberOf(dateA), DayNumberOf(dateB));
}

}  // namespace txw
