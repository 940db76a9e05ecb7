#include "app/txw/option_parsing.h"

#include <charconv>
#include <tuple>

#include "platform/video/code_page_437.h"

namespace txwcmd {

namespace {

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

Box BoxValue(std::string_view text) {
  const auto v = NumberList(text, 4);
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
    const std::optional<int> value = WholeNumber(text.substr(0, comma));
    if (!value) return std::nullopt;
    values.push_back(*value);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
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

int16_t Number(std::string_view option, std::string_view value, int low, int high) {
  const std::optional<int> number = WholeNumber(value);
  if (!number || *number < low || *number > high) {
    throw UsageError{std::string(option) + ": expected a whole number from " + std::to_string(low) +
                     " to " + std::to_string(high) + ", got " + Quoted(value)};
  }
  return static_cast<int16_t>(*number);
}

void OptionTable::AddValue(std::string name, ValueHandler handler) {
  values_[std::move(name)] = std::move(handler);
}

void OptionTable::AddFlag(std::string name, std::function<void()> handler) {
  flags_[std::move(name)] = std::move(handler);
}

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

std::vector<std::string> OptionTable::Parse(const std::vector<std::string>& args) const {
  std::vector<std::string> rest;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size();) {
    const std::string_view arg = args[i++];
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      rest.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    if (const auto flag = flags_.find(name); flag != flags_.end()) {
      if (equals != std::string_view::npos) throw UsageError{std::string(name) + " takes no value"};
      flag->second();
      continue;
    }
    const auto found = values_.find(name);
    if (found == values_.end()) throw UsageError{"unknown option " + Quoted(name)};
    std::string_view value;
    if (equals != std::string_view::npos) {
      value = arg.substr(equals + 1);
    } else if (i < args.size()) {
      value = args[i++];
    } else {
      throw UsageError{std::string(name) + " needs a value"};
    }
    found->second(name, value);
  }
  return rest;
}

}  // namespace txwcmd
