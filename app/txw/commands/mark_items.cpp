/*
 * Offers a list of items that can be marked and prints the tags of the marked ones. ParseMarkItems
 * gathers the items from the arguments or, when there are none, from standard input, builds the
 * screen rows and finds the list's place. RunMarkItems shows the list under the caller's marking
 * rule and turns the answer into an exit status. The request's screen, tags and marks are
 * parallel: one index means the same item in all three.
 */
#include "app/txw/commands/mark_items.h"

#include <algorithm>

#include "app/txw/commands/esc_status.h"
#include "app/txw/commands/input_lines.h"
#include "lib/txwinlib/answer_buttons.h"
#include "lib/txwinlib/mouse_layer.h"
#include "platform/services/key.h"

namespace txwcmd {

namespace {

constexpr int kScreenRows = 25, kScreenColumns = 80;
constexpr int16_t kDefaultMaxRows = 12;
// The box around the list: the frame and the mark column across, and below the list a blank
// row, the three rows of the buttons and the frame.
constexpr int kExtraColumns = 8, kExtraRows = 6;
// The narrowest entry column that holds the two buttons inside the frame.
constexpr int kMinWidth = 15;

// Tag and text are kept as given, not yet converted for the screen. The mark is -1 for on and 0
// for off.
struct Item {
  std::string tag, text;
  int16_t mark = 0;
};

int16_t State(std::string_view command, std::string_view state) {
  std::string lower(state);
  // Setting bit 0x20 lower-cases ASCII letters, so "On" and "ON" are accepted too. The message
  // below quotes the state as it was given.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(c | 0x20); });
  if (lower == "on") return -1;
  if (lower == "off") return 0;
  throw UsageError{std::string(command) + ": expected on or off, got " + Quoted(state)};
}

Item MakeItem(std::string_view command, std::string tag, std::string text, std::string_view state) {
  // The tag is what gets printed, so an empty one would come out as a blank line. An empty text is
  // allowed.
  if (tag.empty()) throw UsageError{std::string(command) + ": an item has an empty tag"};
  return {std::move(tag), std::move(text), State(command, state)};
}

std::vector<Item> ArgumentItems(std::string_view command, const std::vector<std::string>& given) {
  if (given.size() % 3 != 0) {
    throw UsageError{std::string(command) + ": items are TAG TEXT on|off triples, got " +
                     std::to_string(given.size()) + " arguments"};
  }
  std::vector<Item> items;
  for (std::size_t i = 0; i < given.size(); i += 3)
    items.push_back(MakeItem(command, given[i], given[i + 1], given[i + 2]));
  return items;
}

std::vector<Item> LineItems(std::string_view command, int standardInput) {
  std::string text;
  // Empty lines are kept so that the index plus 1 is the line's number in the input, and a blank
  // line is reported instead of skipped.
  const std::vector<Span> lines =
      ReadLines(InputOf(standardInput), text, true, kMaxMarkItems, kMaxMarkLineBytes);
  std::vector<Item> items;
  for (std::size_t number = 1; number <= lines.size(); ++number) {
    const std::string_view line =
        std::string_view(text).substr(lines[number - 1].start, lines[number - 1].length);
    const std::size_t first = line.find('\t');
    // When there is no first tab, npos is passed on; first + 1 would wrap to 0 and search from the
    // start again. For "a\tb\ton" the tabs are at 1 and 3, giving tag "a", text "b" and state
    // "on". A third tab stays in the state, which is then refused.
    const std::size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
    if (second == std::string_view::npos) {
      throw UsageError{std::string(command) + ": line " + std::to_string(number) +
                       ": expected TAG<TAB>TEXT<TAB>on|off, got " + Quoted(line)};
    }
    items.push_back(MakeItem(command, std::string(line.substr(0, first)),
                             std::string(line.substr(first + 1, second - first - 1)),
                             line.substr(second + 1)));
  }
  return items;
}

// Where the list goes: rows and entry width as asked for, or as fit; the box at --at or centred.
ListPlace PlaceMarkList(const ListOptions& o, std::size_t count, std::size_t longest) {
  if (o.box) throw UsageError{"--box: give --at, --rows and --width for a list"};
  const int boxTop = o.at ? o.at->top : 1, boxLeft = o.at ? o.at->left : 1;
  // Counts from the box's corner to the screen's edge, less the box's own parts: 25 - 1 + 1 - 6 =
  // 19 rows and 80 - 1 + 1 - 8 = 72 columns at corner 1,1. A corner far down or to the right can
  // make either negative.
  const int roomRows = kScreenRows - boxTop + 1 - kExtraRows;
  const int roomWidth = kScreenColumns - boxLeft + 1 - kExtraColumns;
  // The title needs the box's width less four columns (PopWindow drops one that does not fit).
  const int titleWidth = static_cast<int>(o.title.size()) + 4 - (kExtraColumns - 1);
  int rows = o.rows.value_or(static_cast<int16_t>(std::min<int>(kDefaultMaxRows, roomRows)));
  // The cast relies on ParseMarkItems having limited the count already.
  rows = std::min<int>(rows, static_cast<int>(count));
  // By default the width is the largest of the longest entry, the title's need and kMinWidth, cut
  // to the room. The upper bound is never below kMinWidth, so clamp gets a valid range even with
  // no room, and the check against roomWidth below then refuses the place.
  const int width = o.width.value_or(static_cast<int16_t>(std::clamp<std::size_t>(
      std::max<std::size_t>(longest, static_cast<std::size_t>(std::max(kMinWidth, titleWidth))), 1,
      static_cast<std::size_t>(std::max(roomWidth, kMinWidth)))));
  if (width < kMinWidth) {
    throw UsageError{"--width: at least " + std::to_string(kMinWidth) +
                     " columns, to hold the buttons, got " + std::to_string(width)};
  }
  if (width < titleWidth) {
    throw UsageError{"--title: " + Quoted(o.title) + " needs a --width of at least " +
                     std::to_string(titleWidth)};
  }
  // Rows fall below 1 when the corner leaves no room for the buttons under the list.
  if (rows < 1 || rows > roomRows || width > roomWidth) {
    throw UsageError{"the list of " + std::to_string(rows) + " rows of " + std::to_string(width) +
                     " columns does not fit on the screen at " + std::to_string(boxLeft) + "," +
                     std::to_string(boxTop)};
  }
  // 8 rows make a box of 14, from (25 - 14) / 2 + 1 = 6 to 19, with the list in rows 7 to 14. A
  // width of 30 makes 38 columns, from 22 to 59.
  const int top = o.at ? boxTop : (kScreenRows - (rows + kExtraRows)) / 2 + 1;
  const int left = o.at ? boxLeft : (kScreenColumns - (width + kExtraColumns)) / 2 + 1;
  return {static_cast<int16_t>(top + 1), static_cast<int16_t>(top + rows),
          static_cast<int16_t>(left + 1), static_cast<int16_t>(width)};
}

}  // namespace

MarkRequest ParseMarkItems(std::string_view command, const std::vector<std::string>& args,
                           int standardInput) {
  MarkRequest request;
  // Set before the options are parsed, so that --frame can replace it.
  request.options.frame = 0;
  OptionTable table;
  AddListOptions(table, request.options, true);
  const std::vector<std::string> given = table.Parse(args);
  const std::vector<Item> items =
      given.empty() ? LineItems(command, standardInput) : ArgumentItems(command, given);
  if (items.empty()) throw UsageError{std::string(command) + ": no items to choose from"};
  // Serves both sources: ReadLines stops at one line over the limit, which is enough to be caught
  // here.
  if (items.size() > kMaxMarkItems) {
    throw UsageError{std::string(command) + ": more than " + std::to_string(kMaxMarkItems) +
                     " items"};
  }
  std::size_t tagWidth = 0;
  std::vector<std::string> tags, texts;
  // A first pass finds the widest tag, as no row can be padded before all tags are known.
  for (const Item& item : items) {
    tags.push_back(ScreenLine(item.tag));
    texts.push_back(ScreenLine(item.text));
    tagWidth = std::max(tagWidth, tags.back().size());
  }
  std::size_t longest = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Lines the texts up in one column: with tags "a" and "bbb" the width is 3, and two more
    // blanks put each text after 5 characters.
    tags[i].resize(tagWidth, ' ');
    request.screen.push_back(tags[i] + "  " + texts[i]);
    longest = std::max(longest, request.screen.back().size());
    // The tag goes in as it was given, so the output has neither padding nor the screen's code
    // page.
    request.tags.push_back(items[i].tag);
    request.marks.push_back(items[i].mark);
  }
  request.place = PlaceMarkList(request.options, items.size(), longest);
  return request;
}

int RunMarkItems(const MarkRequest& r, txw::MarkRule rule, std::string& output) {
  const bool driver = txw::MouseReset() != 0;
  const int16_t mouse = r.options.mouse.value_or(driver) ? 1 : 0;
  ListOptions o = r.options;
  const auto n = static_cast<int16_t>(r.screen.size());
  // A working copy for the list to change, which leaves the request's starting marks as they were.
  std::vector<int16_t> marks = r.marks;
  txw::ButtonListRules rules;
  rules.marks = rule;
  rules.tabs = r.tabs;
  rules.letterCase = r.letterCase;
  rules.wrap = r.wrap;
  rules.start = r.start;
  if (r.labels) {
    rules.okLabel = r.labels->first;
    rules.cancelLabel = r.labels->second;
  } else {
    const txw::AnswerButtons pair = txw::MakeAnswerButtons(0, 0);
    rules.okLabel = pair[0].label;
    rules.cancelLabel = pair[1].label;
  }
  int16_t current = 0, exitKey = 0;
  const int16_t answer = txw::ButtonList(
      r.screen, n, marks, r.place.top, r.place.bottom, r.place.left, r.place.width, o.fore, o.back,
      o.hiFore, o.hiBack, o.frame, o.effect, o.shadow, o.title, mouse, rules, current, exitKey);
  // Output is left untouched unless the answer is 1, however many items were marked.
  if (answer != 1) return exitKey == svc::keys::kEsc.Code() ? kEscStatus : 1;
  // Tags come out in the order of the items, not in the order they were marked.
  for (std::size_t i = 0; i < marks.size(); ++i)
    if (marks[i] != 0) output += r.tags[i] + "\n";
  return 0;
}

// The 12 and the 15 in this text repeat kDefaultMaxRows and kMinWidth and have to change with
// them.
const std::string_view kMarkOptionsHelp =
    R"(  --rows N           rows of the list (default: as many as fit, at most 12, never
                     more than the items)
  --at LEFT,TOP      the window's top-left corner, column first (default: centred)
  --width N          columns of the tag and text, at least 15; longer ones are cut
                     (default: the longest, at most what fits)
  --colors FORE,BACK text colour 0-31 (16-31 blink) on background 0-7 (default 0,7)
  --highlight FORE,BACK  the bar on the current item (default 15,1)
  --frame N          frame style 0-9, as for yesno (default 0)
  --shadow N         -1 none, 0-15 solid, 16 grey, 17 darkened (default -1)
  --effect N         opening animation 0-3, 0 none (default 0)
  --title TEXT       title in the top line of the frame
  --mouse, --no-mouse  a scroll bar and the mouse, or keys only (default: the mouse
                     when one is present)
)";

}  // namespace txwcmd
