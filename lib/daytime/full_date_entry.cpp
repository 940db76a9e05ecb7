/*
 * Edits a date in a loop until Esc, an empty field or an accepted date ends it. A refused date
 * goes back to EditDateField in its normalised form. Each way out of the loop leads to
 * EndDateField.
 */
#include "lib/daytime/full_date_entry.h"

#include <string_view>

#include "lib/daytime/date_field.h"
#include "lib/daytime/date_groups.h"
#include "lib/daytime/long_date.h"
#include "platform/services/key.h"
#include "platform/toolkit/console_ops.h"

namespace txw {

namespace {

constexpr int kLength = 10;
constexpr std::string_view kPlaceholder = "DD/MM/YYYY";
constexpr int16_t kFirstYear = 1980, kLastYear = 2099;
const std::string kBlankField(kLength, ' ');

}  // namespace

bool IsFullDate(std::string_view typed, std::string& normalised) {
  DateGroups date = SplitFullDate(typed);
  normalised = date.text;
  // Tested first, so that LongDate, which adds 1900 to a year below 100, gets none it would
  // change.
  if (date.year < kFirstYear || date.year > kLastYear) return false;
  return !LongDate(date.day, date.month, date.year).empty();
}

std::string FullDateEntry(const std::string& initial, int16_t helpFlag, const std::string& helpFile,
                          int16_t& exitCode) {
  std::string field = initial.empty() || initial == kBlankField
                          ? std::string(kPlaceholder)
                          : (initial + kBlankField).substr(0, kLength);
  const DateFieldPlace place = StartDateField();
  exitCode = 0;

  for (;;) {
    const int16_t key = EditDateField(field, place.row, place.column, helpFlag, helpFile);
    if (const int16_t code = DateExitCode(key); code != 0) exitCode = code;
    // Tested before IsFullDate, because a field without digits would become "00/00/0000" and be
    // refused.
    if (key == svc::keys::kEsc.Code() || field == kBlankField || field == kPlaceholder) {
      field = kBlankField;
      break;
    }
    // The field is also the target, so the view gets a copy; a refused "31/2/27" is edited again
    // as "31/02/2027".
    if (IsFullDate(std::string(field), field)) break;
    tk::Beep();
  }

  EndDateField(place, field);
  return field;
}

}  // namespace txw
