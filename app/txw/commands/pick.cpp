#include "app/txw/commands/pick.h"

#include <iostream>

#include "app/txw/command.h"
#include "app/txw/commands/esc_status.h"
#include "lib/txwinlib/mouse_layer.h"
#include "lib/txwinlib/pick_list.h"
#include "lib/txwinlib/tag_menu.h"

namespace txwcmd {

namespace {

constexpr int16_t kMaxRows = 18;

// The tags and the items of --tags: TAG ITEM pairs of arguments, or lines TAG<TAB>ITEM of
// standard input when there are none. A tag must not be empty; the items may be.
void ReadTagged(const std::vector<std::string>& given, std::istream& in, PickRequest& request) {
  if (!given.empty() && given.size() % 2 != 0) {
    throw UsageError{"--tags: items are TAG ITEM pairs, got " + std::to_string(given.size()) +
                     " arguments"};
  }
  for (std::size_t i = 0; i + 1 < given.size(); i += 2) {
    request.tags.push_back(given[i]);
    request.items.push_back(given[i + 1]);
  }
  std::size_t number = 0;
  for (std::string line;
       given.empty() && request.tags.size() <= kMaxPickItems && std::getline(in, line);) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) {
      throw UsageError{"--tags: line " + std::to_string(number) + ": expected TAG<TAB>ITEM, got " +
                       Quoted(line)};
    }
    request.tags.push_back(line.substr(0, tab));
    request.items.push_back(line.substr(tab + 1));
  }
  for (const std::string& tag : request.tags)
    if (tag.empty()) throw UsageError{"--tags: an item has an empty tag"};
}

// The rows of --tags: each tag padded to the longest, two blanks and the item.
void ShowTagged(PickRequest& request) {
  std::size_t tagWidth = 0, longest = 0;
  std::vector<std::string> items;
  for (std::size_t i = 0; i < request.tags.size(); ++i) {
    request.screenTags.push_back(ScreenLine(request.tags[i]));
    items.push_back(ScreenLine(request.items[i]));
    tagWidth = std::max(tagWidth, request.screenTags.back().size());
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    request.screen.push_back(items[i]);
    longest = std::max(longest, tagWidth + 2 + items[i].size());
  }
  request.place = PlaceList(request.options, request.tags.size(), longest, kMaxRows);
  request.tagWidth = static_cast<int16_t>(std::min<std::size_t>(tagWidth, INT16_MAX));
}

}  // namespace

PickRequest ParsePick(const std::vector<std::string>& args, std::istream& in) {
  PickRequest request;
  request.options.frame = 0;
  bool tagged = false;
  OptionTable table;
  AddListOptions(table, request.options, true);
  table.AddFlag("--tags", [&tagged] { tagged = true; });
  std::vector<std::string> given = table.Parse(args);
  if (tagged) {
    ReadTagged(given, in, request);
    if (request.tags.empty()) throw UsageError{"no items to pick from"};
    if (request.tags.size() > kMaxPickItems) {
      throw UsageError{"more than " + std::to_string(kMaxPickItems) + " items"};
    }
    ShowTagged(request);
    return request;
  }
  if (given.empty()) {
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      given.push_back(line);
    }
  }
  // An empty item could not be told from giving up: empty ones are left out.
  for (std::string& item : given)
    if (!item.empty()) request.items.push_back(std::move(item));
  if (request.items.empty()) throw UsageError{"no items to pick from"};
  if (request.items.size() > kMaxPickItems) {
    throw UsageError{std::to_string(request.items.size()) + " items are too many (at most " +
                     std::to_string(kMaxPickItems) + ")"};
  }
  std::size_t longest = 0;
  for (const std::string& item : request.items) {
    request.screen.push_back(ScreenLine(item));
    longest = std::max(longest, request.screen.back().size());
  }
  request.place = PlaceList(request.options, request.items.size(), longest, kMaxRows);
  request.screen = FitTo(std::move(request.screen), request.place.width);
  return request;
}

int RunPick(const PickRequest& r, std::string& chosenItem) {
  const bool driver = txw::MouseReset() != 0;
  const int16_t mouse = r.options.mouse.value_or(driver) ? 1 : 0;
  ListOptions o = r.options;
  const auto n = static_cast<int16_t>(r.screen.size());
  ForgetLastKey();
  if (!r.tags.empty()) {
    const std::string tag =
        txw::TagMenu(r.screenTags, r.screen, n, r.place.top, r.place.bottom, r.place.left,
                     r.tagWidth, r.place.width, o.fore, o.back, o.hiFore, o.hiBack, o.frame,
                     o.effect, o.shadow, o.title, mouse);
    if (tag.empty()) return EndedByEsc() ? kEscStatus : 1;
    // The tag as given, not as the screen shows it.
    for (std::size_t i = 0; i < r.screenTags.size(); ++i) {
      if (r.screenTags[i] != tag) continue;
      chosenItem = r.tags[i];
      break;
    }
    return 0;
  }
  const std::string chosen =
      txw::PickList(r.screen, n, r.place.top, r.place.bottom, r.place.left, r.place.width, o.fore,
                    o.back, o.hiFore, o.hiBack, o.frame, o.effect, o.shadow, o.title, mouse);
  if (chosen.empty()) return EndedByEsc() ? kEscStatus : 1;
  // The item as given, not as the screen shows it: the first whose screen text was chosen.
  for (std::size_t i = 0; i < r.screen.size(); ++i) {
    if (r.screen[i] != chosen) continue;
    chosenItem = r.items[i];
    break;
  }
  return 0;
}

Command PickCommand() {
  return {
      "pick",
      "[OPTION]... [ITEM]...",
      R"(  pick     a list to choose from: the ITEMs, or the lines of standard input when none
           is given. Prints the chosen item and exits 0 (Enter, or a click on it); a
           right click exits 1 and Esc 255, printing nothing. Up, Down, PgUp, PgDn, Home and
           End move; a letter or digit jumps to the next item that starts with it. With
           --tags the items are TAG ITEM pairs (lines TAG<TAB>ITEM of standard input),
           shown in two columns; the letters look at the tags, and the tag is printed.
)",
      kListOptionsHelp,
      [](const std::vector<std::string>& args) {
        const PickRequest request = ParsePick(args, std::cin);
        Program program;
        program.run = [request, output = program.output] {
          std::string item;
          const int status = RunPick(request, item);
          if (status == 0) *output = item + "\n";
          return status;
        };
        program.mouse = request.options.mouse.value_or(true);
        return program;
      },
  };
}

}  // namespace txwcmd
