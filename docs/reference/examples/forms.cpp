// Short examples of the form, the pause box and the mixed gauge (and the call of the edit box),
// shown on their routines' pages in the reference.
#include <cstdint>
#include <string>
#include <vector>

#include <txw/lib/txwinlib/form_box.h>
#include <txw/lib/txwinlib/line_field.h>
#include <txw/lib/txwinlib/mixed_gauge.h>
#include <txw/lib/txwinlib/pause_box.h>
#include <txw/lib/ui/forms.h>

namespace examples {

std::vector<txw::FormItem> FormBoxExample() {
  // [FormBox]
  std::vector<std::string> lines{"Where the point system is run:"};
  // label, its row and column; text, the field's row, column and width; maxLength;
  // password; read-only
  std::vector<txw::FormItem> items{
      {"Node", 9, 24, "2:504/12", 9, 32, 24, 24, txw::kFieldPlain, true},  // read-only
      {"City", 10, 24, "", 10, 32, 24, 40, txw::kFieldPlain, false},
      {"Password", 11, 24, "", 11, 32, 24, 20, txw::kFieldStars, false},
  };
  int16_t fore = 0, back = 7, frame = 8, shadow = -1, effect = 0, exitKey = 0;
  std::string title = "Node";
  if (txw::FormBox(20, 6, 60, 17, lines, 1, 0, fore, back, frame, shadow, effect, title, items, 1,
                   0, 0, exitKey) == 1)
    return items;  // each item's text what its field held
  return {};
  // [FormBox]
}

std::string UiFormBoxExample() {
  // [ui::FormBox]
  const auto form =
      txw::ui::FormBox({.lines = {"Where the point system is run:"},
                        .items = {{"City", 8, 18, "", 8, 26, 30, 40, txw::kFieldPlain, false}}});
  return form.ok ? form.items[0].text : "";
  // [ui::FormBox]
}

std::vector<std::string> UiEditBoxExample() {
  // [ui::EditBox]
  auto edit = txw::ui::EditBox({.lines = {"2:504/12"}, .title = "NODES.CFG"});
  return edit.ok ? std::move(edit.lines) : std::vector<std::string>{};
  // [ui::EditBox]
}

bool PauseBoxExample() {
  // [PauseBox]
  std::vector<std::string> lines{"The backup starts in a moment.", "Cancel to leave it for today."};
  int16_t fore = 0, back = 7, frame = 8, shadow = -1, effect = 0, exitKey = 0;
  std::string title = "Backup";
  const int16_t answer = txw::PauseBox(21, 7, 59, 17, lines, 2, 0, fore, back, frame, shadow,
                                       effect, title, 10, 15, 1, 1, 0, 0, exitKey);
  return answer != 0;  // OK, or kPauseTimedOut after 10 seconds without an answer
  // [PauseBox]
}

bool UiPauseBoxExample() {
  // [ui::PauseBox]
  const auto pause = txw::ui::PauseBox({.lines = {"The backup starts in a moment."}, .seconds = 5});
  return pause.ok || pause.timedOut;
  // [ui::PauseBox]
}

void MixedGaugeExample() {
  // [MixedGauge]
  const std::vector<std::string> tags{"Fetch the nodelist", "Compile it", "Toss the mail"};
  const std::vector<std::string> statuses{"0", "-60", "7"};  // Succeeded, 60%, In Progress
  const std::vector<std::string> lines{"The night's maintenance:"};
  int16_t fore = 0, back = 7, frame = 8, shadow = -1, effect = 0;
  std::string title = "Nightly";
  txw::MixedGauge(18, 7, 62, 17, tags, statuses, 3, lines, 1, fore, back, frame, shadow, effect,
                  title, 55, 15, 1);
  // [MixedGauge]
}

void UiMixedGaugeExample() {
  // [ui::MixedGauge]
  txw::ui::MixedGauge({.jobs = {{"Fetch the nodelist", "0"}, {"Toss the mail", "-60"}},
                       .lines = {"The night's maintenance:"},
                       .percent = 80});
  // [ui::MixedGauge]
}

}  // namespace examples
