#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../txwinlib/edit_box.h"
#include "../txwinlib/form_box.h"
#include "boxes.h"

namespace txw::ui {

// The library's own addition: the form box, the edit box, the pause box and the mixed gauge
// called with one
// options struct (the txw command's defaults) and answering with a result, as in windows.h.

// txw::FormBox's arguments by name: a box like DialogOptions' with the form's fields.
struct FormBoxOptions {
  int16_t left = 15, top = 5, right = 65, bottom = 20;
  std::vector<std::string> lines{};
  int16_t justify = 0;
  int16_t fore = 0, back = 7, frame = 8, shadow = -1, effect = 0;
  std::string title{};
  std::vector<FormItem> items{};
  bool mouse = true;
  int16_t btnStyle = 0, btnLook = 0;
};

// A form's answer: the buttons' answer and the fields, each text what its field held then,
// whichever the answer.
struct FormBoxResult : ButtonsAnswer {
  std::vector<FormItem> items{};
};

// Runs txw::FormBox. The fields go from the options into the result without copies of their
// own, so that password fields leave no copy behind but the caller's.
FormBoxResult FormBox(FormBoxOptions options);

// txw::EditBox's arguments by name: a box like DialogOptions' with the text's lines and the
// buttons' labels; Esc and a right click answer button `cancel`.
struct EditBoxOptions {
  int16_t left = 10, top = 4, right = 70, bottom = 20;
  std::vector<std::string> lines{};
  int16_t fore = 0, back = 7, frame = 8, shadow = -1, effect = 0;
  std::string title{};
  std::vector<std::string> labels{"OK", "Cancel"};
  int16_t cancel = 1;
  bool mouse = true;
  int16_t btnStyle = 0, btnLook = 0;
};

// An edit box's answer: the button answered (ok for the first) and the text as edited,
// whichever the answer.
struct EditBoxResult : ButtonsAnswer {
  int16_t button = 0;
  std::vector<std::string> lines{};
};

// Runs txw::EditBox.
EditBoxResult EditBox(EditBoxOptions options);

// txw::PauseBox's arguments by name: a box like DialogOptions' with a countdown of `seconds`
// in hiFore on hiBack.
struct PauseBoxOptions {
  int16_t left = 20, top = 8, right = 60, bottom = 17;
  std::vector<std::string> lines{};
  int16_t justify = 0;
  int16_t fore = 0, back = 7, frame = 8, shadow = -1, effect = 0;
  std::string title{};
  int16_t seconds = 10, hiFore = 15, hiBack = 1;
  bool mouse = true;
  int16_t btnStyle = 0, btnLook = 0;
};

// A pause box's answer: the buttons' answer, or timedOut when the seconds passed first (then
// ok is false and exitKey 0).
struct PauseBoxResult : ButtonsAnswer {
  bool timedOut = false;
};

// Runs txw::PauseBox.
PauseBoxResult PauseBox(PauseBoxOptions options);

// One job of a mixed gauge: its tag and its status as MixedGaugeStatus reads it ("0" to "9",
// "-40" for 40%, or a text of its own).
struct GaugeJob {
  std::string tag{};
  std::string status{};
};

// txw::MixedGauge's arguments by name: a box like DialogOptions' with the jobs, the caption
// lines below them and the overall bar at `percent`.
struct MixedGaugeOptions {
  int16_t left = 10, top = 4, right = 70, bottom = 20;
  std::vector<GaugeJob> jobs{};
  std::vector<std::string> lines{};
  int16_t fore = 0, back = 7, frame = 8, shadow = -1, effect = 0;
  std::string title{};
  int16_t percent = 0, hiFore = 15, hiBack = 1;
};

// Draws the gauge with txw::MixedGauge; returns the look after PopWindow's corrections.
WindowLook MixedGauge(MixedGaugeOptions options);

}  // namespace txw::ui
