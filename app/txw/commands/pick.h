#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/txw/commands/list_window.h"

namespace txwcmd {

// The most items PickList counts in 16 bits.
inline constexpr std::size_t kMaxPickItems = 32767;

// The longest item txw pick reads from standard input.
inline constexpr std::size_t kMaxPickItemBytes = 65536;

// What a txw pick command line asks for.
struct PickRequest {
  ListOptions options;
  std::shared_ptr<const std::string> given;  // the arguments or standard input, as read
  std::vector<std::string_view> items;       // as given, UTF-8: parts of *given
  ListPlace place;
  // With --tags: each item's tag as given, and as shown (padded to the longest), and the items
  // as shown after them: code page 437. Empty without --tags, where ShownItem makes an item's
  // text only when the list draws it.
  std::vector<std::string> screen;
  std::vector<std::string> tags, screenTags;
  int16_t tagWidth = 0;
  int16_t start = 1;  // the entry current at the start
};

// Reads the options and the items: the arguments, or the lines of the file descriptor
// standardInput when there are none, read to its end or to one item more than kMaxPickItems;
// with --tags, TAG ITEM pairs of arguments or lines TAG<TAB>ITEM. Throws UsageError, for too
// many items, an item too long, a read error and standard input that is a terminal too.
PickRequest ParsePick(const std::vector<std::string>& args, int standardInput);

// Item `index` (1 to items.size()) of a request without --tags as the list shows it: code page
// 437, cut or padded to the list's width.
std::string ShownItem(const PickRequest& request, int index);

// The first character of ShownItem(request, index), without making the whole text for an item
// that starts with printable ASCII.
char ShownFirst(const PickRequest& request, int index);

// Lets the user pick on the installed machine: exit status 0 with the item chosen, as given
// (with --tags, its tag), in chosenItem, 1 when the user gave up, 255 for Esc.
int RunPick(const PickRequest& request, std::string& chosenItem);

}  // namespace txwcmd
