/*
 * Edits an eight-character date until it is blank or one that LongDate can spell out. In each
 * round EditDateField changes the text, SplitDate normalises it, and LongDate, which gives empty
 * text for a date it refuses, decides whether to go round again.
 */
#include "lib/daytime/date_entry.h"

#include <string_view>

#include "lib/daytime/date_field.h"
#include "lib/daytime/date_groups.h"
#include "lib/daytime/long_date.h"
#include "platform/toolkit/console_ops.h"

namespace txw {

namespace {

constexpr int kLength = 8;
constexpr std::string_view kPlaceholder = "DD/MM/YY";
const std::string kBlankField(kLength, ' ');

}  // namespace

std::string DateEntry(const std::string& initial, int16_t helpFlag, const std::string& helpFile,
                      int16_t& exitCode) {
  std::string field = initial.empty() || initial == kBlankField
                          ? std::string(kPlaceholder)
                          : (initial + kBlankField).substr(0, kLength);
  const DateFieldPlace place = StartDateField();
  exitCode = 0;

  for (;;) {
    const int16_t code =
        DateExitCode(EditDateField(field, place.row, place.column, helpFlag, helpFile));
    // Enter gives 0 and must not clear an earlier key's code: Esc on a refused date, then Enter on
    // the corrected one, still leaves 1.
    if (code != 0) exitCode = code;
    if (field == kBlankField || field == kPlaceholder) {
      field = kBlankField;
      break;
    }
    DateGroups date = SplitDate(field);
    field = date.text;
    if (!LongDate(date.day, date.month, date.year).empty()) break;
    tk::Beep();
  }

  EndDateField(place, field);
  return field;
}

}  // namespace txw
