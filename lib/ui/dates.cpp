#include "dates.h"

#include "../daytime/date_entry.h"
#include "../daytime/full_date_entry.h"
#include "../daytime/long_date.h"
#include "../daytime/time_entry.h"

namespace txw::ui {

FieldResult DateEntry(FieldOptions options) {
  FieldResult result;
  result.text =
      txw::DateEntry(options.initial, options.helpFlag, options.helpFile, result.exitCode);
  return result;
}

FieldResult FullDateEntry(FieldOptions options) {
  FieldResult result;
  result.text =
      txw::FullDateEntry(options.initial, options.helpFlag, options.helpFile, result.exitCode);
  return result;
}

FieldResult TimeEntry(FieldOptions options) {
  FieldResult result;
  result.text =
      txw::TimeEntry(options.initial, options.helpFlag, options.helpFile, result.exitCode);
  return result;
}

LongDateResult LongDate(int16_t day, int16_t month, int16_t year) {
  LongDateResult result{"", year};
  result.text = txw::LongDate(day, month, result.year);
  return result;
}

}  // namespace txw::ui
