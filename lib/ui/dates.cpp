#include "lib/ui/dates.h"

#include "lib/daytime/date_entry.h"
#include "lib/daytime/full_date_entry.h"
#include "lib/daytime/long_date.h"
#include "lib/daytime/time_entry.h"
#include "platform/services/console.h"

namespace txw::ui {

namespace {

// Runs one of the fields with the same arguments, the cursor first put where the field starts
// when the options say where.
using FieldRoutine = std::string (*)(const std::string& initial, int16_t helpFlag,
                                     const std::string& helpFile, int16_t& exitCode);

FieldResult RunField(FieldRoutine routine, const FieldOptions& options) {
  if (options.row != 0 && options.column != 0) svc::Console().Locate(options.row, options.column);
  FieldResult result;
  result.text = routine(options.initial, options.helpFlag, options.helpFile, result.exitCode);
  return result;
}

}  // namespace

FieldResult DateEntry(FieldOptions options) {
  return RunField(txw::DateEntry, options);
}

FieldResult FullDateEntry(FieldOptions options) {
  return RunField(txw::FullDateEntry, options);
}

FieldResult TimeEntry(FieldOptions options) {
  return RunField(txw::TimeEntry, options);
}

LongDateResult LongDate(int16_t day, int16_t month, int16_t year) {
  LongDateResult result{"", year};
  result.text = txw::LongDate(day, month, result.year);
  return result;
}

}  // namespace txw::ui
