/*
 * Reads option values and hands options to their handlers. An OptionTable is first filled with
 * handlers by name; Parse then walks the arguments, runs a handler as soon as its option is met,
 * and returns the arguments that are not options in their order. The numeric readers rest on
 * WholeNumber, which reports bad text as an empty result; the readers that know their option turn
 * that into a UsageError quoting the text.
 */
#include "app/txw/option_parsing.h"

#include <charconv>
#include <tuple>

#include "app/txw/argument_tokens.h"
#include "platform/video/code_page_437.h"

namespace txwcmd {

namespace {

Box BoxValue(std::string_view text) {
  const auto v = NumberList(text, 4);
  // The count is checked first, so the indexing is within bounds. Each lower edge is held below
  // its upper one, which bounds all four: "10,5,10,20" fails because LEFT equals RIGHT.
  if (!v || (*v)[0] < 1 || (*v)[0] >= (*v)[2] || (*v)[2] > 80 || (*v)[1] < 1 ||
      (*v)[1] >= (*v)[3] || (*v)[3] > 25) {
    throw UsageError{
        "--box: expected LEFT,TOP,RIGHT,BOTTOM with 1 <= LEFT < RIGHT <= 80 and "
        "1 <= TOP < BOTTOM <= 25, got " +
        Quoted(text)};
  }
  return Box{static_cast<int16_t>((*v)[0]), static_cast<int16_t>((*v)[1]),
             static_cast<int16_t>((*v)[2]), static_cast<int16_t>((*v)[3])};
}

}  // namespace

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Text left over after the digits is refused, as are a leading blank or plus sign and a number
  // too large for int.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted.append(text).push_back('"');
  return quoted;
}

std::string ScreenText(std::string_view utf8) {
  return pc::Utf8ToScreenText(utf8, '?');
}

std::optional<std::vector<int>> NumberList(std::string_view text, std::size_t count) {
  std::vector<int> values;
  for (;;) {
    const std::size_t comma = text.find(',');
    // With no comma left, substr takes the whole rest. "3,4" yields 3, then 4; "3," fails on the
    // empty piece after its comma.
    const std::optional<int> value = WholeNumber(text.substr(0, comma));
    if (!value) return std::nullopt;
    values.push_back(*value);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  // Checked only once all pieces are read, so both too few and too many numbers are refused.
  if (values.size() != count) return std::nullopt;
  return values;
}

std::pair<int16_t, int16_t> ColourPair(std::string_view option, std::string_view value) {
  const auto v = NumberList(value, 2);
  if (!v || (*v)[0] < 0 || (*v)[0] > 31 || (*v)[1] < 0 || (*v)[1] > 7) {
    throw UsageError{std::string(option) +
                     ": expected FORE,BACK with FORE from 0 to 31 and BACK from 0 to 7, got " +
                     Quoted(value)};
  }
  return {static_cast<int16_t>((*v)[0]), static_cast<int16_t>((*v)[1])};
}

Cell AtValue(std::string_view option, std::string_view value, int mostLeft, int mostTop) {
  const auto v = NumberList(value, 2);
  if (!v || (*v)[0] < 1 || (*v)[0] > mostLeft || (*v)[1] < 1 || (*v)[1] > mostTop) {
    throw UsageError{std::string(option) + ": expected LEFT,TOP, the column first, with LEFT 1-" +
                     std::to_string(mostLeft) + " and TOP 1-" + std::to_string(mostTop) + ", got " +
                     Quoted(value)};
  }
  return Cell{static_cast<int16_t>((*v)[0]), static_cast<int16_t>((*v)[1])};
}

// Both limits are inclusive and must fit in int16_t, since the result is narrowed after the range
// check alone.
int16_t Number(std::string_view option, std::string_view value, int low, int high) {
  const std::optional<int> number = WholeNumber(value);
  if (!number || *number < low || *number > high) {
    throw UsageError{std::string(option) + ": expected a whole number from " + std::to_string(low) +
                     " to " + std::to_string(high) + ", got " + Quoted(value)};
  }
  return static_cast<int16_t>(*number);
}

// Adding a name again replaces its earlier handler.
void OptionTable::AddValue(std::string name, ValueHandler handler) {
  values_[std::move(name)] = std::move(handler);
}

void OptionTable::AddFlag(std::string name, std::function<void()> handler) {
  flags_[std::move(name)] = std::move(handler);
}

// The handlers hold a reference to `w`, so it must outlive every Parse of this table. They write
// straight into it, so the last of several wins: "--mouse --no-mouse" leaves the mouse off.
void OptionTable::AddWindowOptions(WindowOptions& w) {
  AddValue("--box", [&w](auto, auto v) { w.box = BoxValue(v); });
  AddValue("--colors", [&w](auto n, auto v) { std::tie(w.fore, w.back) = ColourPair(n, v); });
  AddValue("--frame", [&w](auto n, auto v) { w.frame = Number(n, v, 0, 9); });
  AddValue("--shadow", [&w](auto n, auto v) { w.shadow = Number(n, v, -1, 17); });
  AddValue("--effect", [&w](auto n, auto v) { w.effect = Number(n, v, 0, 3); });
  AddValue("--title", [&w](auto, auto v) { w.title = ScreenText(v); });
  AddFlag("--mouse", [&w] { w.mouse = true; });
  AddFlag("--no-mouse", [&w] { w.mouse = false; });
}

// Handlers run during the walk, so when a later argument throws, the changes made by earlier
// options stay.
std::vector<std::string> OptionTable::Parse(const std::vector<std::string>& args) const {
  std::vector<std::string> rest;
  ArgumentTokens tokens(args);
  while (const std::optional<ArgumentToken> token = tokens.Next()) {
    if (!token->isOption) {
      rest.emplace_back(token->text);
      continue;
    }
    const std::string_view name = token->name;
    const auto flag = flags_.find(name);
    const auto found = values_.find(name);
    if (flag == flags_.end() && found == values_.end()) {
      throw UsageError{"unknown option " + Quoted(name)};
    }
    // A name added both ways is treated as a flag.
    const bool isFlag = flag != flags_.end();
    OptionValues taken = tokens.Values(name, isFlag ? 0 : 1, token->attached);
    // Must come before the handlers: values[0] below is read on the strength of this check.
    if (!taken.mistake.empty()) throw UsageError{std::move(taken.mistake)};
    if (isFlag) {
      flag->second();
    } else {
      found->second(name, taken.values[0]);
    }
  }
  return rest;
}

}  // namespace txwcmd
