// Short examples of the fields and boxes, shown on their routines' pages in the reference.
#include <cstdint>
#include <string>
#include <vector>

#include <txw/lib/txwinlib/choice_box.h>
#include <txw/lib/txwinlib/edit_box.h>
#include <txw/lib/txwinlib/gauge.h>
#include <txw/lib/txwinlib/info_box.h>
#include <txw/lib/txwinlib/input_box.h>
#include <txw/lib/txwinlib/line_field.h>
#include <txw/lib/txwinlib/line_input.h>
#include <txw/lib/txwinlib/scroll_choice_box.h>
#include <txw/lib/ui/boxes.h>

namespace examples {

std::string LineInputExample() {
  // [LineInput]
  std::string area = "MAIL";  // what the field starts with, and then what was typed
  const int16_t key = txw::LineInput(10, 39, 20, area, 60, 15, 1, txw::kFieldPlain, 1);
  return key == 13 ? area : "";  // the key that left the field: Enter, Esc, Tab, ...
  // [LineInput]
}

std::string UiLineInputExample() {
  // [ui::LineInput]
  const auto area = txw::ui::LineInput({.row = 10, .column = 39, .width = 20, .text = "MAIL"});
  return area.exitKey == 13 ? area.text : "";
  // [ui::LineInput]
}

std::string InputBoxExample() {
  // [InputBox]
  std::vector<std::string> lines{"Your name, as the callers", "will see it:"};
  int16_t fore = 0, back = 7, frame = 8, shadow = -1, effect = 0, exitKey = 0;
  std::string title = "Log on", name;
  // The field stands on row bottom - 5, the buttons below it.
  if (txw::InputBox(20, 8, 60, 18, lines, 2, 0, fore, back, frame, shadow, effect, title, name, 30,
                    txw::kFieldPlain, 1, 0, 0, exitKey) == 1)
    return name;
  return "";  // Cancel or Esc
  // [InputBox]
}

std::string LabelledInputBoxExample() {
  // [LabelledInputBox]
  std::vector<std::string> lines{"The PIN of the sysop:"};
  int16_t fore = 0, back = 7, frame = 8, shadow = -1, effect = 0, exitKey = 0;
  std::string title = "Sysop", pin;
  txw::LabelledInputBox(20, 8, 60, 16, lines, 1, 0, fore, back, frame, shadow, effect, title, pin,
                        8, txw::kFieldStars, 1, 0, 0, "Log on", "", exitKey);  // no second button
  return pin;  // overwrite it once it has been used: txw::WipeText(pin)
  // [LabelledInputBox]
}

std::string UiInputBoxExample() {
  // [ui::InputBox]
  const auto name = txw::ui::InputBox(
      {.lines = {"Your name:"}, .title = "Log on", .maxLength = 30, .okLabel = "Log on"});
  return name.ok ? name.text : "";
  // [ui::InputBox]
}

bool ChoiceBoxExample() {
  // [ChoiceBox]
  std::vector<std::string> lines{"Keep the messages read", "in the archive?"};
  int16_t fore = 0, back = 7, frame = 8, shadow = -1, effect = 0, exitKey = 0;
  std::string title = "Archive";
  // The focus starts on the second button, "No".
  return txw::ChoiceBox(22, 8, 58, 16, lines, 2, 2, fore, back, frame, shadow, effect, title, "Yes",
                        "No", 1, 1, 0, 0, exitKey) == 1;
  // [ChoiceBox]
}

bool UiChoiceBoxExample() {
  // [ui::ChoiceBox]
  return txw::ui::ChoiceBox({.lines = {"Keep the messages read", "in the archive?"}, .focus = 1})
      .ok;
  // [ui::ChoiceBox]
}

bool ScrollChoiceBoxExample(const std::vector<std::string>& licence) {
  // [ScrollChoiceBox]
  // The licence scrolls on rows 5 to 17; the buttons stand below it.
  int16_t fore = 0, back = 7, frame = 8, shadow = -1, effect = 0, exitKey = 0;
  std::string title = "Licence";
  return txw::ScrollChoiceBox(licence, static_cast<int16_t>(licence.size()), 10, 3, 70, 22, fore,
                              back, frame, shadow, effect, title, "Accept", "Decline", 1, 1, 0, 0,
                              exitKey) == 1;
  // [ScrollChoiceBox]
}

std::vector<std::string> EditBoxExample() {
  // [EditBox]
  std::vector<std::string> nodes{"2:504/12", "2:504/13"};  // the text, a line each
  int16_t fore = 0, back = 7, frame = 8, shadow = -1, effect = 0, exitKey = 0;
  std::string title = "Nodes";
  // Buttons 0 "Save" and 1 "Cancel"; Esc answers button 1.
  if (txw::EditBox(15, 5, 65, 20, nodes, fore, back, frame, shadow, effect, title,
                   {"Save", "Cancel"}, 1, 1, 0, 0, exitKey) == 0)
    return nodes;  // the lines as edited
  return {};
  // [EditBox]
}

bool UiScrollChoiceBoxExample(const std::vector<std::string>& licence) {
  // [ui::ScrollChoiceBox]
  return txw::ui::ScrollChoiceBox({.left = 10,
                                   .top = 3,
                                   .right = 70,
                                   .bottom = 22,
                                   .lines = licence,
                                   .title = "Licence",
                                   .firstLabel = "Accept",
                                   .secondLabel = "Decline",
                                   .focus = 1})
      .ok;
  // [ui::ScrollChoiceBox]
}

void GaugeExample() {
  // [Gauge] [GaugeBar]
  std::vector<std::string> lines{"Packing the mail of 12 nodes"};
  int16_t fore = 0, back = 7, frame = 8, shadow = -1, effect = 0;
  std::string title = "Packing";
  txw::Gauge(20, 8, 60, 13, lines, 1, 0, fore, back, frame, shadow, effect, title, 0, 15, 1);
  for (int16_t node = 1; node <= 12; ++node) {
    // ... pack the node's mail; then only the bar, on row bottom - 2, is drawn again:
    txw::GaugeBar(11, 23, 57, static_cast<int16_t>(node * 100 / 12), fore, back, 15, 1);
  }
  // [Gauge] [GaugeBar]
}

void UiGaugeExample() {
  // [ui::Gauge]
  for (int16_t percent = 0; percent <= 100; percent += 25)
    txw::ui::Gauge({.bottom = 13, .lines = {"Packing the mail"}, .percent = percent});
  // [ui::Gauge]
}

void InfoBoxExample() {
  // [InfoBox]
  std::vector<std::string> lines{"Sorting the mail, please wait..."};
  int16_t fore = 0, back = 7, frame = 8, shadow = -1, effect = 0;
  std::string title = "Mail";
  txw::InfoBox(20, 8, 60, 12, lines, 1, 2, fore, back, frame, shadow, effect, title);
  // returns at once; the box stays until the program draws over it
  // [InfoBox]
}

void UiInfoBoxExample() {
  // [ui::InfoBox]
  txw::ui::InfoBox({.bottom = 12, .lines = {"Sorting the mail, please wait..."}, .justify = 2});
  // [ui::InfoBox]
}

}  // namespace examples
