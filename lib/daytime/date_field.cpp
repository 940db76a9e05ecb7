/*
 * Handles the keys and the screen of a fixed-length date field without judging the date itself.
 * StartDateField sets the colours and notes where the cursor stands, EditDateField edits at that
 * place until an ending key, whose code DateExitCode turns into an exit number, and EndDateField
 * redraws the final text and hides the cursor.
 */
#include "lib/daytime/date_field.h"

#include "platform/services/console.h"
#include "platform/services/key.h"
#include "platform/services/keyboard.h"
#include "platform/toolkit/console_ops.h"
#include "platform/toolkit/help_viewer.h"

namespace txw {

namespace {

// In ASCII "/" comes directly before "0", so one range takes in the slash and the ten digits.
bool Replaces(int16_t key) {
  return key == ' ' || key == '-' || (key >= '/' && key <= '9');
}

// Enter needs its own test because DateExitCode gives 0 for it, as for an ordinary key.
bool EndsEditing(int16_t key) {
  return key == svc::keys::kEnter.Code() || DateExitCode(key) != 0;
}

}  // namespace

int16_t DateExitCode(int16_t key) {
  switch (key) {
    case svc::keys::kEsc.Code():
      return 1;
    case svc::keys::kF2.Code():
      return 2;
    case svc::keys::kUp.Code():
    case svc::keys::kShiftTab.Code():
      return 3;
    case svc::keys::kDown.Code():
    case svc::keys::kTab.Code():
      return 4;
    case svc::keys::kPgUp.Code():
      return 5;
    case svc::keys::kPgDn.Code():
      return 6;
    default:
      return 0;
  }
}

int16_t EditDateField(std::string& text, int16_t row, int16_t startColumn, int16_t helpFlag,
                      const std::string& helpFile) {
  pc::Console& console = svc::Console();
  const int length = static_cast<int>(text.size());
  const auto writeField = [&] {
    console.Locate(row, startColumn);
    console.Write(text);
  };
  // Runs from 1 to length, so the text must not be empty; edits overwrite in place and keep its
  // length.
  int position = 1;
  writeField();
  console.Locate(row, startColumn);
  console.SetCursorVisible(true);
  for (;;) {
    const int16_t key = pc::KeyCode(svc::WaitKey());
    if (EndsEditing(key)) return key;
    const auto at = static_cast<std::size_t>(position - 1);
    switch (key) {
      case svc::keys::kHome.Code():
        position = 1;
        break;
      case svc::keys::kEnd.Code():
        position = length;
        break;
      case svc::keys::kLeft.Code():
        if (position > 1) --position;
        break;
      case svc::keys::kRight.Code():
        if (position < length) ++position;
        break;
      case svc::keys::kCtrlEnd.Code():
        // Blanks are put in for exactly what is cut: at place 4 of 8, at is 3 and five blanks
        // follow.
        text.replace(at, std::string::npos, text.size() - at, ' ');
        writeField();
        break;
      case svc::keys::kBackspace.Code():
        if (position == 1) {
          tk::Beep();
          break;
        }
        // At place 3, at is 2, so text[1] is blanked and the cursor goes to place 2.
        text[at - 1] = ' ';
        --position;
        console.Locate(row, startColumn + position - 1);
        console.Write(" ");
        break;
      case svc::keys::kF1.Code():
        tk::ShowHelp(0, "", helpFlag, helpFile);
        break;
      default:
        if (!Replaces(key)) break;
        text[at] = static_cast<char>(key);
        console.Write(std::string(1, static_cast<char>(key)));
        // At the last place the position stays, so the next character overwrites the same one.
        if (position < length) ++position;
        break;
    }
    // Writing moves the console's cursor, so it is set again from position after each key.
    console.Locate(row, startColumn + position - 1);
  }
}

DateFieldPlace StartDateField() {
  pc::Console& console = svc::Console();
  console.SetColours(0, 7);
  const DateFieldPlace place{static_cast<int16_t>(console.Cursor().row),
                             static_cast<int16_t>(console.Cursor().column)};
  svc::FlushKeys();
  return place;
}

void EndDateField(DateFieldPlace place, const std::string& text) {
  pc::Console& console = svc::Console();
  console.SetColours(7, 0);
  console.SetCursorVisible(false);
  console.Locate(place.row, place.column);
  console.Write(text);
}

}  // namespace txw
