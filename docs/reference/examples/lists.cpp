// Short examples of the lists, shown on their routines' pages in the reference.
#include <cstdint>
#include <string>
#include <vector>

#include <txw/lib/txwinlib/button_list.h>
#include <txw/lib/txwinlib/check_list.h>
#include <txw/lib/txwinlib/pick_list.h>
#include <txw/lib/txwinlib/tag_menu.h>
#include <txw/lib/txwinlib/view_list.h>
#include <txw/lib/ui/boxes.h>
#include <txw/lib/ui/lists.h>

namespace examples {

const std::vector<std::string> kAreas{"Local mail", "Net mail", "Echo mail", "Files", "Doors"};

std::string PickListExample() {
  // [PickList]
  int16_t fore = 0, back = 7, frame = 8, effect = 0, shadow = 16;
  std::string title = "Areas";
  const std::string area =
      txw::PickList(kAreas, 5, 8, 12, 30, 10, fore, back, 15, 1, frame, effect, shadow, title, 1);
  return area;  // empty when the user gave up
  // [PickList]
}

std::string PickListFromExample() {
  // [PickListFrom]
  int16_t fore = 0, back = 7, frame = 8, effect = 0, shadow = -1;
  std::string title = "Areas";
  return txw::PickListFrom(kAreas, 5, 8, 12, 30, 10, fore, back, 15, 1, frame, effect, shadow,
                           title, 1, 3, txw::LetterCase::kAnyCase);  // on "Echo mail"; "e" finds it
  // [PickListFrom]
}

std::string UiPickListExample() {
  // [ui::PickList]
  const auto pick = txw::ui::PickList(
      {.items = kAreas, .top = 8, .bottom = 12, .left = 30, .title = "Areas", .start = 3});
  return pick.choice;  // empty when the user gave up
  // [ui::PickList]
}

int16_t PickListEntryExample() {
  // [PickListEntry]
  // 5,000 nodes, each made only when its row is drawn; the longest is "Node 5000".
  const txw::ListTexts::Entry node = [](int i) { return "Node " + std::to_string(i); };
  int16_t fore = 0, back = 7, frame = 8, effect = 0, shadow = -1;
  std::string title = "Nodes";
  // The chosen entry's number, 0 when the user gave up:
  return txw::PickListEntry(txw::ListTexts(node, 5000), 5000, 9, 5, 18, 30, 9, fore, back, 15, 1,
                            frame, effect, shadow, title, 1, 1, txw::LetterCase::kAsStored);
  // [PickListEntry]
}

void ViewListExample(const std::vector<std::string>& lines) {
  // [ViewList]
  int16_t fore = 0, back = 7, frame = 8, effect = 0, shadow = -1;
  std::string title = "NODELIST.TXT";
  // lines holds at least 15 lines, one per row from 5 to 19.
  txw::ViewList(lines, static_cast<int16_t>(lines.size()), 60, 5, 19, 10, fore, back, frame, effect,
                shadow, title, 1);
  // [ViewList]
}

void UiViewListExample(const std::vector<std::string>& lines) {
  // [ui::ViewList]
  txw::ui::ViewList({.lines = lines, .top = 5, .bottom = 19, .title = "NODELIST.TXT"});
  // Lines made only when they are shown, here 10,000 of them:
  const txw::ListTexts::Entry line = [](int i) { return "Node " + std::to_string(i); };
  txw::ui::ViewList(line, 10000, {.width = 20, .title = "Nodes"});
  // [ui::ViewList]
}

std::string TagMenuExample() {
  // [TagMenu]
  const std::vector<std::string> tags{"R", "W", "Q"};
  const std::vector<std::string> items{"Read new mail", "Write a message", "Quit"};
  int16_t fore = 0, back = 7, frame = 8, effect = 0, shadow = -1;
  std::string title = "Main";
  return txw::TagMenu(tags, items, 3, 10, 12, 31, 3, 20, fore, back, 15, 1, frame, effect, shadow,
                      title, 1);  // the chosen tag
  // [TagMenu]
}

std::string UiTagMenuExample() {
  // [ui::TagMenu]
  const auto menu = txw::ui::TagMenu({.items = {{"R", "Read new mail"}, {"Q", "Quit"}},
                                      .top = 10,
                                      .bottom = 11,
                                      .tagWidth = 3,
                                      .width = 20,
                                      .title = "Main"});
  return menu.tag;  // empty when the user gave up
  // [ui::TagMenu]
}

std::vector<int16_t> CheckListExample() {
  // [CheckList]
  std::vector<int16_t> marks{-1, 0, -1, 0, 0};  // local and echo mail marked at the start
  int16_t fore = 0, back = 7, frame = 8, effect = 0, shadow = -1, exitKey = 0;
  std::string title = "Areas to scan";
  if (txw::CheckList(kAreas, 5, marks, 6, 10, 25, 20, fore, back, 15, 1, frame, effect, shadow,
                     title, 1, 0, 0, exitKey) == 1)
    return marks;  // -1 for each marked area
  return {};       // Cancel: marks as they were
  // [CheckList]
}

std::string ButtonListExample() {
  // [ButtonList]
  // A menu with OK and Cancel: Tab goes between the buttons while the arrows keep moving the
  // bar, and a letter finds an area whatever its case.
  std::vector<int16_t> noMarks;  // a menu has no mark column
  int16_t fore = 0, back = 7, frame = 8, effect = 0, shadow = -1, current = 0, exitKey = 0;
  std::string title = "Read";
  txw::ButtonListRules rules;
  rules.tabs = txw::ListTabs::kButtonsOnly;
  rules.letterCase = txw::LetterCase::kAnyCase;
  if (txw::ButtonList(kAreas, 5, noMarks, 6, 10, 25, 20, fore, back, 15, 1, frame, effect, shadow,
                      title, 1, rules, current, exitKey) == 1)
    return kAreas[static_cast<std::size_t>(current) - 1];
  return {};  // Cancel, Esc or a right click
  // [ButtonList]
}

std::string UiButtonListExample() {
  // [ui::ButtonList]
  txw::ButtonListRules rules;
  rules.tabs = txw::ListTabs::kButtonsOnly;
  const auto read = txw::ui::ButtonList({.items = kAreas, .top = 6, .bottom = 10, .rules = rules});
  return read.ok ? kAreas[static_cast<std::size_t>(read.current) - 1] : std::string();
  // [ui::ButtonList]
}

std::vector<bool> UiCheckListExample() {
  // [ui::CheckList]
  const auto scan = txw::ui::CheckList(
      {.items = kAreas, .marked = {true, false, true}, .top = 6, .bottom = 10, .title = "Scan"});
  return scan.ok ? scan.marked : std::vector<bool>{};
  // [ui::CheckList]
}

int16_t RadioListExample() {
  // [RadioList]
  int16_t chosen = 2;  // "Net mail" marked at the start
  int16_t fore = 0, back = 7, frame = 8, effect = 0, shadow = -1, exitKey = 0;
  std::string title = "Start in";
  txw::RadioList(kAreas, 5, chosen, 6, 10, 25, 20, fore, back, 15, 1, frame, effect, shadow, title,
                 1, 0, 0, exitKey);
  return chosen;  // the entry marked on OK, as it was on Cancel
  // [RadioList]
}

int16_t UiRadioListExample() {
  // [ui::RadioList]
  const auto start =
      txw::ui::RadioList({.items = kAreas, .chosen = 2, .top = 6, .bottom = 10, .title = "Start"});
  return start.ok ? start.chosen : 0;
  // [ui::RadioList]
}

}  // namespace examples
