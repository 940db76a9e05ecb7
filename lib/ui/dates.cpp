#include "lib/ui/dates.h"

#include "lib/daytime/date_entry.h"
#include "lib/daytime/full_date_entry.h"
#include "lib/daytime/long_date.h"
#include "lib/daytime/time_entry.h"
#include "platform/services/console.h"

namespace txw::ui {

namespace {

// Puts the cursor where the field starts, when the options say where.
void PlaceField(const FieldOptions& options) {
  if (options.row != 0 && options.column != 0) svc::Console().Locate(options.row, options.column);
}

}  // namespace

FieldResult DateEntry(FieldOptions options) {
  PlaceField(options);
  FieldResult result;
  result.text =
      txw::DateEntry(options.initial, options.helpFlag, options.helpFile, result.exitCode);
  return result;
}

FieldResult FullDateEntry(FieldOptions options) {
  PlaceField(options);
  FieldResult result;
  result.text =
      txw::FullDateEntry(options.initial, options.helpFlag, options.helpFile, result.exitCode);
  return result;
}

FieldResult TimeEntry(FieldOptions options) {
  PlaceField(options);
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
