#pragma once

#include <istream>
#include <string>
#include <vector>

#include "app/txw/commands/list_window.h"

namespace txwcmd {

// The most items PickList counts in 16 bits.
inline constexpr std::size_t kMaxPickItems = 32767;

// What a txw pick command line asks for.
struct PickRequest {
  ListOptions options;
  std::vector<std::string> items;   // as given, UTF-8
  std::vector<std::string> screen;  // as shown: code page 437, cut to the list's width
  ListPlace place;
  // With --tags: each item's tag as given, and as shown (padded to the longest); the items
  // shown after them. Empty without --tags.
  std::vector<std::string> tags, screenTags;
  int16_t tagWidth = 0;
};

// Reads the options and the items: the arguments, or the lines of standardInput when there
// are none; with --tags, TAG ITEM pairs of arguments or lines TAG<TAB>ITEM. Throws UsageError.
PickRequest ParsePick(const std::vector<std::string>& args, std::istream& standardInput);

// Lets the user pick on the installed machine: exit status 0 with the item chosen, as given
// (with --tags, its tag), in chosenItem, 1 when the user gave up, 255 for Esc.
int RunPick(const PickRequest& request, std::string& chosenItem);

}  // namespace txwcmd
