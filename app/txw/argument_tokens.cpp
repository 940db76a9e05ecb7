/*
 * Splits a command line into options and operands with one cursor, next_, which Next, NextWord and
 * Values move forward and Peek only reads. The cursor never passes the end of args_, and the
 * tokens are views into its strings.
 */
#include "app/txw/argument_tokens.h"

namespace txwcmd {

std::optional<ArgumentToken> ArgumentTokens::Next() {
  while (next_ < args_.size()) {
    const std::string_view arg = args_[next_++];
    if (optionsEnded_ || arg.size() < 2 || arg[0] != '-') {
      return ArgumentToken{arg, false, arg, std::nullopt};
    }
    if (arg == "--") {
      optionsEnded_ = true;
      continue;
    }
    // For "--box=1,2" the name is "--box" and the attached value "1,2"; "--box=" attaches an empty
    // value. Without '=', equals is npos and substr(0, npos) gives the whole argument as the name.
    const std::size_t equals = arg.find('=');
    std::optional<std::string_view> attached;
    if (equals != std::string_view::npos) attached = arg.substr(equals + 1);
    return ArgumentToken{arg, true, arg.substr(0, equals), attached};
  }
  return std::nullopt;
}

std::optional<std::string_view> ArgumentTokens::NextWord() {
  if (next_ == args_.size()) return std::nullopt;
  return args_[next_++];
}

std::optional<std::string_view> ArgumentTokens::Peek() const {
  if (next_ == args_.size()) return std::nullopt;
  return args_[next_];
}

OptionValues ArgumentTokens::Values(std::string_view name, std::size_t count,
                                    std::optional<std::string_view> attached) {
  OptionValues taken;
  if (attached) {
    if (count != 1) {
      taken.mistake = std::string(name) + " takes no value";
    } else {
      taken.values.push_back(*attached);
    }
    return taken;
  }
  // The subtraction cannot wrap, as next_ is at most the size. With 5 arguments and next_ at 3, a
  // count of 3 exceeds the 2 left, and the cursor stays where it is.
  if (count > args_.size() - next_) {
    taken.mistake = std::string(name) + " needs " +
                    (count == 1 ? "a value" : std::to_string(count) + " values");
    return taken;
  }
  for (std::size_t v = 0; v < count; ++v) taken.values.push_back(args_[next_++]);
  return taken;
}

}  // namespace txwcmd
