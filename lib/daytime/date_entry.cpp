#include "lib/daytime/date_entry.h"

#include <string_view>

#include "lib/daytime/date_groups.h"
#include "lib/daytime/long_date.h"
#include "platform/services/console.h"
#include "platform/services/key.h"
#include "platform/services/keyboard.h"
#include "platform/toolkit/console_ops.h"
#include "platform/toolkit/help_viewer.h"

namespace txw {

namespace {

constexpr int kLength = 8;
constexpr std::string_view kPlaceholder = "DD/MM/YY";
const std::string kBlankField(kLength, ' ');

// The exit code a key ends the editing with, -1 for Enter (which keeps it), 0 for no exit key.
int16_t ExitCodeOf(int16_t key) {
  switch (key) {
    case svc::keys::kEnter.Code():
      return -1;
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

bool Replaces(int16_t key) {
  return key == ' ' || key == '-' || (key >= '/' && key <= '9');
}

class Field {
 public:
  Field(std::string text, int row, int startColumn)
      : text_(std::move(text)), row_(row), start_(startColumn) {}

  // Edits the field until Enter or an exit key, which sets exitCode.
  void Edit(int16_t helpFlag, const std::string& helpFile, int16_t& exitCode) {
    pc::Console& console = svc::Console();
    position_ = 1;
    Write();
    console.Locate(row_, start_);
    console.SetCursorVisible(true);
    for (;;) {
      const int16_t key = pc::KeyCode(svc::WaitKey());
      if (const int16_t code = ExitCodeOf(key); code != 0) {
        if (code > 0) exitCode = code;
        return;
      }
      Act(key, helpFlag, helpFile);
      console.Locate(row_, start_ + position_ - 1);
    }
  }

  std::string& text() { return text_; }

  // Writes the whole field from the start column; the cursor follows it.
  void Write() {
    pc::Console& console = svc::Console();
    console.Locate(row_, start_);
    console.Write(text_);
  }

 private:
  void Act(int16_t key, int16_t helpFlag, const std::string& helpFile) {
    pc::Console& console = svc::Console();
    const auto at = static_cast<std::size_t>(position_ - 1);
    switch (key) {
      case svc::keys::kHome.Code():
        position_ = 1;
        return;
      case svc::keys::kEnd.Code():
        position_ = kLength;
        return;
      case svc::keys::kLeft.Code():
        if (position_ > 1) --position_;
        return;
      case svc::keys::kRight.Code():
        if (position_ < kLength) ++position_;
        return;
      case svc::keys::kCtrlEnd.Code():
        text_.replace(at, std::string::npos, kBlankField.substr(at));
        Write();
        return;
      case svc::keys::kBackspace.Code():
        if (position_ == 1) {
          tk::Beep();
          return;
        }
        text_[at - 1] = ' ';
        --position_;
        console.Locate(row_, start_ + position_ - 1);
        console.Write(" ");
        return;
      case svc::keys::kF1.Code():
        tk::ShowHelp(0, "", helpFlag, helpFile);
        return;
      default:
        if (!Replaces(key)) return;
        text_[at] = static_cast<char>(key);
        console.Write(std::string(1, static_cast<char>(key)));
        if (position_ < kLength) ++position_;
        return;
    }
  }

  std::string text_;
  int row_, start_;
  int position_ = 1;
};

}  // namespace

std::string DateEntry(const std::string& initial, int16_t helpFlag, const std::string& helpFile,
                      int16_t& exitCode) {
  pc::Console& console = svc::Console();
  std::string text = initial.empty() || initial == kBlankField
                         ? std::string(kPlaceholder)
                         : (initial + kBlankField).substr(0, kLength);
  console.SetColours(0, 7);
  Field field(std::move(text), console.Cursor().row, console.Cursor().column);
  svc::FlushKeys();
  exitCode = 0;

  for (;;) {
    field.Edit(helpFlag, helpFile, exitCode);
    std::string& typed = field.text();
    if (typed == kBlankField || typed == kPlaceholder) {
      typed = kBlankField;
      break;
    }
    DateGroups date = SplitDate(typed);
    typed = date.text;
    if (!LongDate(date.day, date.month, date.year).empty()) break;
    tk::Beep();
  }

  console.SetColours(7, 0);
  console.SetCursorVisible(false);
  field.Write();
  return field.text();
}

}  // namespace txw
