/*
 * Edits a clock time key by key at the cursor's place. TimeEntry owns the screen and the loop: it
 * reads a key, lets TimeFieldStep work out the new text and cursor place without drawing, and
 * writes the field again. A key that ends the editing goes to IsClockTime instead, except Esc,
 * which skips the check. Places count from 1, string indexes from 0.
 */
#include "lib/daytime/time_entry.h"

#include "lib/daytime/date_field.h"
#include "platform/services/console.h"
#include "platform/services/key.h"
#include "platform/services/keyboard.h"
#include "platform/toolkit/console_ops.h"
#include "platform/toolkit/help_viewer.h"

namespace txw {

namespace {

constexpr int16_t kLength = 8, kLastPlace = 8;
constexpr int16_t kHighest[] = {23, 59, 59};

bool IsColonPlace(int16_t position) {
  return position == 3 || position == 6;
}

// From place 2 the next is 4, since 3 holds a colon; 8 stays 8.
int16_t NextPlace(int16_t position) {
  if (position >= kLastPlace) return kLastPlace;
  const auto next = static_cast<int16_t>(position + 1);
  return IsColonPlace(next) ? static_cast<int16_t>(next + 1) : next;
}

int16_t PlaceBefore(int16_t position) {
  if (position <= 1) return 1;
  const auto before = static_cast<int16_t>(position - 1);
  return IsColonPlace(before) ? static_cast<int16_t>(before - 1) : before;
}

std::string WithColons(std::string text) {
  // The resize makes both colon indexes exist whatever the length was. The colons overwrite
  // characters and do not push them on: "12345678" becomes "12:45:78".
  text.resize(kLength, ' ');
  text[2] = text[5] = ':';
  return text;
}

// Enter has the exit code 0, like an ordinary key, so it needs its own test.
bool EndsEditing(int16_t key) {
  return key == svc::keys::kEnter.Code() || DateExitCode(key) != 0;
}

}  // namespace

TimeField TimeFieldStep(TimeField field, int16_t keyCode) {
  const auto at = [&](int16_t position) -> char& {
    return field.text[static_cast<std::size_t>(position - 1)];
  };
  switch (keyCode) {
    case svc::keys::kHome.Code():
      field.position = 1;
      break;
    case svc::keys::kEnd.Code():
      field.position = kLastPlace;
      break;
    case svc::keys::kLeft.Code():
      field.position = PlaceBefore(field.position);
      break;
    case svc::keys::kRight.Code():
      field.position = NextPlace(field.position);
      break;
    case svc::keys::kBackspace.Code():
      // PlaceBefore gives 1 again at the first place, so without this test the first digit would
      // be blanked.
      if (field.position == 1) break;
      field.position = PlaceBefore(field.position);
      at(field.position) = ' ';
      break;
    case svc::keys::kCtrlEnd.Code():
      for (int16_t p = field.position; p <= kLastPlace; ++p)
        if (!IsColonPlace(p)) at(p) = ' ';
      break;
    default:
      if (keyCode != ' ' && (keyCode < '0' || keyCode > '9')) break;
      at(field.position) = static_cast<char>(keyCode);
      field.position = NextPlace(field.position);
      break;
  }
  return field;
}

bool IsClockTime(std::string_view typed, std::string& normalised) {
  // The typed text is still read after this assignment, so it must not be a view of the same
  // string.
  normalised = std::string(typed);
  if (typed.size() != kLength || typed[2] != ':' || typed[5] != ':') return false;
  std::string result;
  for (std::size_t group = 0; group < 3; ++group) {
    std::string digits;
    for (const char c : typed.substr(group * 3, 2)) {
      if (c >= '0' && c <= '9') {
        digits += c;
      } else if (c != ' ') {
        return false;
      }
    }
    // std::stoi throws on an empty string, so a blank group is refused before it; two digits at
    // most cannot overflow it.
    if (digits.empty()) return false;
    if (std::stoi(digits) > kHighest[group]) return false;
    if (group > 0) result += ':';
    if (digits.size() == 1) result += '0';
    result += digits;
  }
  normalised = result;
  return true;
}

std::string TimeEntry(const std::string& initial, int16_t helpFlag, const std::string& helpFile,
                      int16_t& exitCode) {
  pc::Console& console = svc::Console();
  TimeField field{initial.empty() ? std::string("00:00:00") : WithColons(initial), 1};
  const DateFieldPlace place = StartDateField();
  const auto writeField = [&] {
    console.Locate(place.row, place.column);
    console.Write(field.text);
    console.Locate(place.row, place.column + field.position - 1);
  };
  exitCode = 0;
  writeField();
  console.SetCursorVisible(true);

  std::string result;
  for (;;) {
    const int16_t key = pc::KeyCode(svc::WaitKey());
    if (!EndsEditing(key)) {
      if (key == svc::keys::kF1.Code()) tk::ShowHelp(0, "", helpFlag, helpFile);
      // F1 comes through here too and changes nothing, but the field is written and the cursor
      // placed again once the help returns.
      field = TimeFieldStep(field, key);
      writeField();
      continue;
    }
    if (const int16_t code = DateExitCode(key); code != 0) exitCode = code;
    if (key == svc::keys::kEsc.Code()) {
      result = std::string(kLength, ' ');
      break;
    }
    // A refusal leaves field.text as it was typed; the copy in the result is overwritten at the
    // next check or by Esc.
    if (IsClockTime(field.text, result)) break;
    tk::Beep();
  }

  EndDateField(place, result);
  return result;
}

}  // namespace txw
