#include "app/txw/commands/pick.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "app/txw/command.h"
#include "app/txw/commands/esc_status.h"
#include "app/txw/commands/input_lines.h"
#include "lib/txwinlib/mouse_layer.h"
#include "lib/txwinlib/pick_list.h"
#include "lib/txwinlib/tag_menu.h"

namespace txwcmd {

namespace {

constexpr int16_t kMaxRows = 18;

// The tags and the items of --tags: TAG ITEM pairs of arguments, or lines TAG<TAB>ITEM of
// standard input when there are none, kept in *given. A tag must not be empty; the items may be.
void ReadTagged(const std::vector<std::string>& arguments, int standardInput, std::string& given,
                PickRequest& request) {
  if (!arguments.empty() && arguments.size() % 2 != 0) {
    throw UsageError{"--tags: items are TAG ITEM pairs, got " + std::to_string(arguments.size()) +
                     " arguments"};
  }
  std::vector<Span> items;
  for (std::size_t i = 0; i + 1 < arguments.size(); i += 2) {
    request.tags.push_back(arguments[i]);
    items.push_back({given.size(), arguments[i + 1].size()});
    given += arguments[i + 1];
  }
  if (arguments.empty()) {
    const std::vector<Span> lines =
        ReadLines(InputOf(standardInput), given, true, kMaxPickItems, kMaxPickItemBytes);
    for (std::size_t number = 1; number <= lines.size(); ++number) {
      const std::string_view line =
          std::string_view(given).substr(lines[number - 1].start, lines[number - 1].length);
      const std::size_t tab = line.find('\t');
      if (tab == std::string_view::npos) {
        throw UsageError{"--tags: line " + std::to_string(number) +
                         ": expected TAG<TAB>ITEM, got " + Quoted(line)};
      }
      request.tags.emplace_back(line.substr(0, tab));
      items.push_back({lines[number - 1].start + tab + 1, line.size() - tab - 1});
    }
  }
  for (const std::string& tag : request.tags)
    if (tag.empty()) throw UsageError{"--tags: an item has an empty tag"};
  for (const Span& item : items)
    request.items.push_back(std::string_view(given).substr(item.start, item.length));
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

bool IsPrintableAscii(char c) {
  return c >= 0x20 && c < 0x7F;
}

// Whether every byte of the text is printable ASCII, eight bytes at a time.
bool IsPrintableAscii(std::string_view text) {
  constexpr uint64_t kOnes = 0x0101010101010101, kHighs = 0x8080808080808080;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    uint64_t word = 0;
    std::memcpy(&word, text.data() + at, 8);
    // A high bit marks a byte below 0x20 in the word less 0x20 (where the byte had none), one
    // from 0x7F to 0xFE in the word plus 1, and 0xFF, which carries there, in the word itself.
    if ((word | ((word - kOnes * 0x20) & ~word) | (word + kOnes)) & kHighs) return false;
  }
  for (; at < text.size(); ++at)
    if (!IsPrintableAscii(text[at])) return false;
  return true;
}

// How many columns the screen text of an item takes; printable ASCII is its own glyphs, so
// only other items are converted to be measured.
std::size_t ScreenWidth(std::string_view item) {
  return IsPrintableAscii(item) ? item.size() : ScreenLine(item).size();
}

}  // namespace

std::string ShownItem(const PickRequest& request, int index) {
  std::string text = ScreenLine(request.items[static_cast<std::size_t>(index) - 1]);
  text.resize(static_cast<std::size_t>(request.place.width), ' ');
  return text;
}

char ShownFirst(const PickRequest& request, int index) {
  const std::string_view item = request.items[static_cast<std::size_t>(index) - 1];
  if (!item.empty() && IsPrintableAscii(item.front()) && request.place.width > 0) {
    return item.front();
  }
  const std::string text = ShownItem(request, index);
  return text.empty() ? '\0' : text.front();
}

PickRequest ParsePick(const std::vector<std::string>& args, int standardInput) {
  PickRequest request;
  request.options.frame = 0;
  bool tagged = false;
  OptionTable table;
  AddListOptions(table, request.options, true);
  table.AddFlag("--tags", [&tagged] { tagged = true; });
  const std::vector<std::string> arguments = table.Parse(args);
  auto given = std::make_shared<std::string>();
  request.given = given;
  if (tagged) {
    ReadTagged(arguments, standardInput, *given, request);
    if (request.tags.empty()) throw UsageError{"no items to pick from"};
    if (request.tags.size() > kMaxPickItems) {
      throw UsageError{"more than " + std::to_string(kMaxPickItems) + " items"};
    }
    ShowTagged(request);
    return request;
  }
  std::vector<Span> spans;
  if (arguments.empty()) {
    spans = ReadLines(InputOf(standardInput), *given, false, kMaxPickItems, kMaxPickItemBytes);
  } else {
    // An empty item could not be told from giving up: empty ones are left out.
    for (const std::string& argument : arguments) {
      if (!argument.empty()) spans.push_back({given->size(), argument.size()});
      *given += argument;
    }
  }
  if (spans.empty()) throw UsageError{"no items to pick from"};
  if (spans.size() > kMaxPickItems) {
    throw UsageError{(arguments.empty() ? "more than " + std::to_string(kMaxPickItems)
                                        : std::to_string(spans.size())) +
                     " items are too many (at most " + std::to_string(kMaxPickItems) + ")"};
  }
  request.items.reserve(spans.size());
  std::size_t longest = 0;
  for (const Span& span : spans) {
    request.items.push_back(std::string_view(*given).substr(span.start, span.length));
    longest = std::max(longest, ScreenWidth(request.items.back()));
  }
  request.place = PlaceList(request.options, request.items.size(), longest, kMaxRows);
  return request;
}

int RunPick(const PickRequest& r, std::string& chosenItem) {
  const bool driver = txw::MouseReset() != 0;
  const int16_t mouse = r.options.mouse.value_or(driver) ? 1 : 0;
  ListOptions o = r.options;
  ForgetLastKey();
  if (!r.tags.empty()) {
    const auto n = static_cast<int16_t>(r.screen.size());
    const std::string tag =
        txw::TagMenu(r.screenTags, r.screen, n, r.place.top, r.place.bottom, r.place.left,
                     r.tagWidth, r.place.width, o.fore, o.back, o.hiFore, o.hiBack, o.frame,
                     o.effect, o.shadow, o.title, mouse, r.start);
    if (tag.empty()) return EndedByEsc() ? kEscStatus : 1;
    // The tag as given, not as the screen shows it.
    for (std::size_t i = 0; i < r.screenTags.size(); ++i) {
      if (r.screenTags[i] != tag) continue;
      chosenItem = r.tags[i];
      break;
    }
    return 0;
  }
  // Every item is shown as wide as the list, which makes the window that wide.
  const txw::ListTexts::Entry shown = [&r](int index) { return ShownItem(r, index); };
  const txw::ListTexts::FirstOf first = [&r](int index) { return ShownFirst(r, index); };
  const auto n = static_cast<int16_t>(r.items.size());
  const int16_t chosen = txw::PickListEntry(
      txw::ListTexts(shown, first, n), n, r.place.width, r.place.top, r.place.bottom, r.place.left,
      r.place.width, o.fore, o.back, o.hiFore, o.hiBack, o.frame, o.effect, o.shadow, o.title,
      mouse, r.start, txw::LetterCase::kAsStored);
  if (chosen == 0) return EndedByEsc() ? kEscStatus : 1;
  chosenItem = std::string(r.items[static_cast<std::size_t>(chosen) - 1]);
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
           At most 32,767 items of at most 65,536 bytes each.
)",
      kListOptionsHelp,
      [](const std::vector<std::string>& args) {
        const auto request = std::make_shared<const PickRequest>(ParsePick(args, STDIN_FILENO));
        Program program;
        program.run = [request, output = program.output] {
          std::string item;
          const int status = RunPick(*request, item);
          if (status == 0) *output = item + "\n";
          return status;
        };
        program.mouse = request->options.mouse.value_or(true);
        return program;
      },
  };
}

}  // namespace txwcmd
