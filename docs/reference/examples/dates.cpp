// Short examples of the date and time routines, shown on their routines' pages in the
// reference.
#include <cstdint>
#include <string>

#include <txw/lib/daytime/date_entry.h>
#include <txw/lib/daytime/days_between.h>
#include <txw/lib/daytime/full_date_entry.h>
#include <txw/lib/daytime/long_date.h>
#include <txw/lib/daytime/time_entry.h>
#include <txw/lib/ui/dates.h>
#include <txw/platform/services/console.h>

namespace examples {

std::string DateEntryExample() {
  // [DateEntry]
  svc::Console().Locate(10, 43);  // the field starts at the cursor
  int16_t exitCode = 0;
  const std::string date = txw::DateEntry("05/03/94", 0, "", exitCode);
  return exitCode == 1 ? "" : date;  // 1 for Esc; "05/03/94", or eight blanks
  // [DateEntry]
}

std::string FullDateEntryExample() {
  // [FullDateEntry]
  svc::Console().Locate(10, 43);
  int16_t exitCode = 0;
  // F1 opens the help file DATES.HLP
  const std::string date = txw::FullDateEntry("", 1, "DATES", exitCode);
  return date;  // "05/03/2027", or ten blanks
  // [FullDateEntry]
}

std::string TimeEntryExample() {
  // [TimeEntry]
  svc::Console().Locate(10, 43);
  int16_t exitCode = 0;
  return txw::TimeEntry("14:30:00", 0, "", exitCode);
  // [TimeEntry]
}

std::string UiDateEntryExample() {
  // [ui::DateEntry]
  const auto date = txw::ui::DateEntry({.initial = "05/03/94", .row = 10, .column = 43});
  return date.exitCode == 1 ? "" : date.text;
  // [ui::DateEntry]
}

int16_t UiFullDateEntryExample() {
  // [ui::FullDateEntry]
  // A form of two fields, moved between with Up and Down (exit codes 3 and 4).
  std::string from, to;
  for (int field = 1;;) {
    const auto entry = txw::ui::FullDateEntry({.initial = field == 1 ? from : to,
                                               .row = static_cast<int16_t>(3 + 2 * field),
                                               .column = 20});
    (field == 1 ? from : to) = entry.text;
    if (entry.exitCode == 0 || entry.exitCode == 1) return entry.exitCode;  // Enter or Esc
    if (entry.exitCode == 3) field = 1;
    if (entry.exitCode == 4) field = 2;
  }
  // [ui::FullDateEntry]
}

std::string UiTimeEntryExample() {
  // [ui::TimeEntry]
  return txw::ui::TimeEntry({.initial = "14:30:00"}).text;  // at the cursor
  // [ui::TimeEntry]
}

std::string LongDateExample() {
  // [LongDate]
  int16_t year = 94;
  return txw::LongDate(5, 3, year);  // "Saturday, 5th March 1994"; year is now 1994
  // [LongDate]
}

std::string UiLongDateExample() {
  // [ui::LongDate]
  return txw::ui::LongDate(5, 3, 94).text;  // .year is 1994
  // [ui::LongDate]
}

int32_t DaysBetweenExample() {
  // [DaysBetween]
  return txw::DaysBetween("05/03/1994", "02/01/2027");  // four-digit years
  // [DaysBetween]
}

}  // namespace examples
