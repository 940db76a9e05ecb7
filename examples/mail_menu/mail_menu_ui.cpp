// The mail centre of mail_menu.cpp written with the calls of txw::ui: the same screens and
// keys, with named options and results instead of variables for every argument.
#include <string>
#include <vector>

#include <txw/lib/txwinlib/mouse_layer.h>
#include <txw/lib/ui/lists.h>
#include <txw/lib/ui/menus.h>
#include <txw/lib/ui/windows.h>

#include "mail_menu.h"

namespace mail {

namespace {

struct Message {
  std::string from, subject, body;
};

// The position of a message links its list row to its body, so rows and messages must stay in the
// same order.
const std::vector<Message> kInbox{
    {"Sysop", "Welcome to the board", "Mail is collected every night at two."},
    {"Net Mail", "Echo areas linked", "The echo areas are linked again."},
    {"Alice", "Meeting on Friday", "Shall we meet at the club at eight?"},
    {"Bob", "Your file request", "The file you asked for is in the upload area."},
};

void Notice(std::vector<std::string> lines, std::string title, bool mouse) {
  // Worked out before the call because size() gives a size_t, which a braced option list does not
  // narrow by itself. Three lines give row 20.
  const auto bottom = static_cast<int16_t>(17 + lines.size());
  // The options are designated initialisers, which C++ accepts only in the order the members are
  // declared; a new one has to go in its proper place.
  txw::ui::KeyNotice({.left = 15,
                      .top = 12,
                      .right = 65,
                      .bottom = bottom,
                      .lines = lines,
                      .frame = 1,
                      .shadow = 16,
                      .title = title,
                      .mouse = mouse});
}

bool ReadMessages(bool mouse) {
  std::vector<std::string> rows;
  // Brings each sender to ten columns: "Alice" gets 5 spaces, "Bob" gets 7. The count is unsigned,
  // so a sender longer than ten characters would wrap it instead of giving no padding.
  for (const Message& message : kInbox)
    rows.push_back(message.from + std::string(10 - message.from.size(), ' ') + message.subject);
  // Rows 7 to 10 fit the four messages exactly; the bottom is a fixed number here and does not
  // follow the size of the inbox.
  const auto pick = txw::ui::PickList({.items = rows,
                                       .top = 7,
                                       .bottom = 10,
                                       .left = 21,
                                       .width = 36,
                                       .frame = 1,
                                       .shadow = 16,
                                       .title = "\\MAILIN",
                                       .mouse = mouse});
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The choice comes back as text and is matched against the rows; an empty choice equals none
    // of them, so the function falls through to false.
    if (rows[i] != pick.choice) continue;
    Notice({"From: " + kInbox[i].from, "", kInbox[i].body}, kInbox[i].subject, mouse);
    return true;
  }
  return false;
}

}  // namespace

int RunMailMenu() {
  const bool mouse = txw::MouseReset() != 0;
  // Counts openings, not different messages: reading the same one twice adds 2.
  int opened = 0;
  for (;;) {
    txw::ui::PopWindow({.fore = 15, .back = 1, .frame = 1, .title = "Mail Centre"});
    const auto bar = txw::ui::MenuBar(
        {.menus = {{"~Mail", {"~Read messages", "-", "~Quit"}}, {"~Help", {"~About"}}},
         .left = 2,
         .row = 2,
         .right = 79,
         .frame = 1,
         .shadow = 16,
         .mouse = mouse});
    // Entries are numbered from 1 with the separator included, so Quit arrives as (1, 3). It has
    // no branch of its own: like Esc, it falls through to the last condition, which opens the
    // question. If the answer is no, that condition is false and the loop draws everything again.
    if (bar.menu == 1 && bar.item == 1) {
      if (ReadMessages(mouse)) ++opened;
    } else if (bar.menu == 2 && bar.item == 1) {
      Notice({"A demonstration of the txw library:", "the menu bar, a pick list, dialogs."},
             "About", mouse);
    } else if (txw::ui::ButtonDialog({.left = 24,
                                      .top = 9,
                                      .right = 56,
                                      .bottom = 16,
                                      .lines = {"Leave the mail centre?"},
                                      .justify = 2,
                                      .frame = 1,
                                      .shadow = 16,
                                      .title = "Quit",
                                      .mouse = mouse})
                   .first) {
      return opened;
    }
  }
}

}  // namespace mail
