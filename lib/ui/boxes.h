#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "../txwinlib/button_list.h"
#include "windows.h"

namespace txw::ui {

// The library's own addition: the input box, the check and radio lists, the tagged menu, the
// list with buttons, the scrolling choice box, the gauge and the info box called with one
// options struct (the txw command's defaults) and
// answering with a result, as in windows.h.

// txw::InputBox's arguments by name: a box like DialogOptions' with a line field that starts
// with `text` and takes up to maxLength characters, shown as `password` says (kFieldPlain,
// kFieldStars or kFieldHidden of line_field.h). With a label given for either button the box
// is txw::LabelledInputBox's, the other button labelled "OK" or "Cancel"; an empty cancelLabel
// leaves the second button out.
struct InputBoxOptions {
  int16_t left = 20, top = 8, right = 60, bottom = 17;
  std::vector<std::string> lines{};
  int16_t justify = 0;
  int16_t fore = 0, back = 7, frame = 8, shadow = -1, effect = 0;
  std::string title{};
  std::string text{};
  int16_t maxLength = 255, password = 0;
  bool mouse = true;
  int16_t btnStyle = 0, btnLook = 0;
  std::optional<std::string> okLabel{}, cancelLabel{};
};

// What a box with buttons answered: OK (or Exit) or not, the key code that answered (13
// Enter, 32 Space, 27 Esc, 0 the mouse), and the look after PopWindow's corrections.
struct ButtonsAnswer {
  bool ok = false;
  int16_t exitKey = 0;
  WindowLook look{};
};

// An input box's answer: the buttons' answer and what the field held then, either way.
struct InputBoxResult : ButtonsAnswer {
  std::string text{};
};

// Runs txw::InputBox. The text goes from the options into the result without a copy of its
// own, so that in the password modes no copy is left behind but the caller's.
InputBoxResult InputBox(InputBoxOptions options);

// txw::LineInput's arguments by name: a field of `width` columns at (row, column) holding up
// to maxLength characters, starting with `text`, shown as `password` says.
struct LineInputOptions {
  int16_t row = 12, column = 20, width = 40;
  std::string text{};
  int16_t maxLength = 255, fore = 0, back = 7, password = 0;
  bool mouse = true;
};

// What a line field answered: the key code that left it (13 Enter, 27 Esc, 9 Tab, -15
// Shift-Tab, -72 Up, -80 Down; 27 for a right click) and what the field held then.
struct LineInputResult {
  int16_t exitKey = 0;
  std::string text{};
};

// Runs txw::LineInput. The text moves from the options into the result, as InputBox's does.
LineInputResult LineInput(LineInputOptions options);

// txw::ChoiceBox's arguments by name: a box like DialogOptions' with buttons labelled
// firstLabel and secondLabel (empty: one button only), `focus` (0 or 1) on one of them.
struct ChoiceBoxOptions {
  int16_t left = 20, top = 8, right = 60, bottom = 17;
  std::vector<std::string> lines{};
  int16_t justify = 0;
  int16_t fore = 0, back = 7, frame = 8, shadow = -1, effect = 0;
  std::string title{};
  std::string firstLabel = "Yes", secondLabel = "No";
  int16_t focus = 0;
  bool mouse = true;
  int16_t btnStyle = 0, btnLook = 0;
};

// Runs txw::ChoiceBox: ok for the first button.
ButtonsAnswer ChoiceBox(ChoiceBoxOptions options);

// txw::CheckList's and txw::RadioList's arguments by name: the entries in rows top to bottom
// (at least as many entries as rows) from column left, each `width` columns, with the buttons
// below. For CheckList `marked` says which entries are marked at the start (missing ones are
// not); for RadioList `chosen` is the entry marked at the start (1 to the count, else none).
// Entry `start` is current at the start. With a label given for either button, the other is
// labelled as SharedState.ButtonSet says; an empty cancelLabel leaves the second button out.
struct CheckListOptions {
  std::vector<std::string> items{};
  std::vector<bool> marked{};
  int16_t chosen = 0;
  int16_t top = 5, bottom = 12, left = 20, width = 30;
  int16_t fore = 0, back = 7, hiFore = 15, hiBack = 1;
  int16_t frame = 8, effect = 0, shadow = -1;
  std::string title{};
  bool mouse = true;
  int16_t btnStyle = 0, btnLook = 0;
  int16_t start = 1;
  std::optional<std::string> okLabel{}, cancelLabel{};
};

// A check list's answer: the buttons' answer and which entries are marked, one flag per entry
// (on Cancel, the marks it started with).
struct CheckListResult : ButtonsAnswer {
  std::vector<bool> marked{};
};

// Runs txw::CheckList.
CheckListResult CheckList(CheckListOptions options);

// A radio list's answer: the buttons' answer and the marked entry (0 for none; on Cancel, the
// one it started with).
struct RadioListResult : ButtonsAnswer {
  int16_t chosen = 0;
};

// Runs txw::RadioList.
RadioListResult RadioList(CheckListOptions options);

// One row of a tagged menu.
struct TaggedItem {
  std::string tag{};
  std::string item{};
};

// txw::TagMenu's arguments by name: the rows in rows top to bottom (at least as many rows of
// items as of the window) from column left, each tag tagWidth columns and the whole row
// `width`; the row `start` (1 to the count) current at the start.
struct TagMenuOptions {
  std::vector<TaggedItem> items{};
  int16_t top = 5, bottom = 15, left = 10, tagWidth = 8, width = 40;
  int16_t fore = 0, back = 7, hiFore = 15, hiBack = 1;
  int16_t frame = 8, effect = 0, shadow = -1;
  std::string title{};
  bool mouse = true;
  int16_t start = 1;
};

// A tagged menu's answer: the chosen row's tag (empty when the user gave up) and the look
// after PopWindow's corrections.
struct TagMenuResult {
  std::string tag{};
  WindowLook look{};
};

// Runs txw::TagMenu.
TagMenuResult TagMenu(TagMenuOptions options);

// txw::ButtonList's arguments by name: the entries in rows top to bottom (at least as many
// entries as rows) from column left, each `width` columns, with OK and Cancel below, behaving as
// `rules` says. With rules.marks, `marked` says which entries are marked at the start (missing
// ones are not).
struct ButtonListOptions {
  std::vector<std::string> items{};
  std::vector<bool> marked{};
  int16_t top = 5, bottom = 12, left = 20, width = 30;
  int16_t fore = 0, back = 7, hiFore = 15, hiBack = 1;
  int16_t frame = 8, effect = 0, shadow = -1;
  std::string title{};
  bool mouse = true;
  ButtonListRules rules{};
};

// A button list's answer: the buttons' answer, the entry current then (1 to the count) and,
// with marks, which entries are marked (on Cancel, the marks it started with).
struct ButtonListResult : ButtonsAnswer {
  int16_t current = 0;
  std::vector<bool> marked{};
};

// Runs txw::ButtonList.
ButtonListResult ButtonList(ButtonListOptions options);

// Runs txw::ScrollChoiceBox with a choice box's arguments (`justify` plays no part): the lines
// scroll inside the box above its buttons.
ButtonsAnswer ScrollChoiceBox(ChoiceBoxOptions options);

// txw::Gauge's and txw::InfoBox's arguments by name: a box like DialogOptions' and, for the
// gauge, the bar's percentage and colours.
struct GaugeOptions {
  int16_t left = 20, top = 8, right = 60, bottom = 17;
  std::vector<std::string> lines{};
  int16_t justify = 0;
  int16_t fore = 0, back = 7, frame = 8, shadow = -1, effect = 0;
  std::string title{};
  int16_t percent = 0, hiFore = 15, hiBack = 1;
};

// Draws the gauge window with txw::Gauge; returns the look after PopWindow's corrections.
WindowLook Gauge(GaugeOptions options);

// Draws the message window with txw::InfoBox (the percentage and bar colours play no part);
// returns the look after PopWindow's corrections.
WindowLook InfoBox(GaugeOptions options);

}  // namespace txw::ui
