/*
 * Runs a small mail program in rounds. Each round paints the backdrop, lets the menu bar turn the
 * user's choice into a Command, and runs the box that belongs to it; the next round then paints
 * over what is left. The messages are fixed in memory, and the mouse flag, found once at the
 * start, is handed down to each box that waits for input. Only a confirmed leave ends the loop,
 * and it carries out the number of messages opened.
 */
#include "mail_menu.h"

#include <cstdint>
#include <string>
#include <vector>

#include <txw/lib/txwinlib/button_dialog.h>
#include <txw/lib/txwinlib/key_notice.h>
#include <txw/lib/txwinlib/menu_bar.h>
#include <txw/lib/txwinlib/mouse_layer.h>
#include <txw/lib/txwinlib/pick_list.h>
#include <txw/lib/txwinlib/pop_window.h>

namespace mail {

namespace {

struct Message {
  std::string from, subject, body;
};

// ReadMessages builds row i of its list from entry i, so the order here is the order on the screen
// and the same index leads back to the body.
const std::vector<Message> kInbox{
    {"Sysop", "Welcome to the board", "Mail is collected every night at two."},
    {"Net Mail", "Echo areas linked", "The echo areas are linked again."},
    {"Alice", "Meeting on Friday", "Shall we meet at the club at eight?"},
    {"Bob", "Your file request", "The file you asked for is in the upload area."},
};

// The colours of every box: black on light grey, a grey shadow.
struct Look {
  // Each function that opens a box makes its own Look, so nothing a call writes to these variables
  // can reach the next box.
  int16_t fore = 0, back = 7, frame = 1, shadow = 16, effect = 0;
};

void Backdrop() {
  float top = 1, left = 1, bottom = 25, right = 80;
  int16_t fore = 15, back = 1, layout = 0, frame = 1, shadow = -1, effect = 0;
  std::string title = "Mail Centre";
  txw::PopWindow(top, left, bottom, right, fore, back, layout, frame, shadow, effect, title);
}

enum class Command { kRead, kAbout, kLeave };

// The menu bar on row 2, inside the backdrop's frame.
Command ChooseFromBar(int16_t mouse) {
  const txw::MenuItems items{{"~Read messages", "-", "~Quit"}, {"~About"}};
  // The separator is counted and numbered like an item: Mail has 3 entries, and "~Quit" is item 3,
  // not 2.
  const std::vector<int16_t> counts{3, 1};
  const std::vector<std::string> titles{"~Mail", "~Help"};
  std::string align = "L";
  Look look;
  int16_t menu = 0, item = 0;
  txw::MenuBar(items, counts, titles, 2, 2, 79, align, "~", "-", look.frame, look.shadow, look.fore,
               look.back, 15, 1, 4, 7, menu, item, mouse);
  if (menu == 1 && item == 1) return Command::kRead;
  if (menu == 2 && item == 1) return Command::kAbout;
  return Command::kLeave;  // Quit, or Esc
}

void Notice(std::vector<std::string> lines, std::string title, int16_t mouse) {
  Look look;
  const auto count = static_cast<int16_t>(lines.size());
  // The top stays on row 12 and the bottom follows the text: two lines end the box on row 19,
  // three on row 20.
  txw::KeyNotice(15, 12, 65, static_cast<int16_t>(17 + count), lines, count, 0, look.fore,
                 look.back, look.frame, look.shadow, look.effect, title, mouse, 0, 0);
}

// Lists the messages; shows the one chosen. Returns whether one was chosen.
bool ReadMessages(int16_t mouse) {
  std::vector<std::string> rows;
  for (const Message& message : kInbox) {
    // Pads the sender to ten columns so that the subjects line up: "Sysop" gets 5 spaces, "Net
    // Mail" gets 2. A sender may have at most ten characters, because the subtraction is unsigned
    // and would wrap to a huge count.
    rows.push_back(message.from + std::string(10 - message.from.size(), ' ') + message.subject);
  }
  Look look;
  std::string title = "\\MAILIN";
  const auto n = static_cast<int16_t>(rows.size());
  const std::string chosen =
      txw::PickList(rows, n, 7, static_cast<int16_t>(6 + n), 21, 36, look.fore, look.back, 15, 1,
                    look.frame, look.effect, look.shadow, title, mouse);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The list answers with the row's text, so the index is found by comparing. Rows must differ,
    // or the first of two equal ones is shown; an empty answer matches none, as each row has at
    // least ten characters.
    if (rows[i] != chosen) continue;
    Notice({"From: " + kInbox[i].from, "", kInbox[i].body}, kInbox[i].subject, mouse);
    return true;
  }
  return false;  // Esc
}

bool ConfirmLeave(int16_t mouse) {
  std::vector<std::string> question{"Leave the mail centre?"};
  Look look;
  std::string title = "Quit";
  return txw::ButtonDialog(24, 9, 56, 16, question, 1, 2, look.fore, look.back, look.frame,
                           look.shadow, look.effect, title, mouse, 0, 0) == 1;
}

}  // namespace

int RunMailMenu() {
  const int16_t mouse = txw::MouseReset() != 0 ? 1 : 0;
  int opened = 0;
  for (;;) {
    Backdrop();  // the boxes save nothing: each round starts on a clean screen
    switch (ChooseFromBar(mouse)) {
      case Command::kRead:
        if (ReadMessages(mouse)) ++opened;
        break;
      case Command::kAbout:
        Notice({"A demonstration of the txw library:", "the menu bar, a pick list, dialogs."},
               "About", mouse);
        break;
      case Command::kLeave:
        // Declining leaves only the switch, so the loop starts another round with the bar.
        if (ConfirmLeave(mouse)) return opened;
        break;
    }
  }
}

}  // namespace mail
