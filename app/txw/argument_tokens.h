#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace txwcmd {

// One argument as a long-option command line reads it.
struct ArgumentToken {
  std::string_view text;  // the argument as given
  // An option is an argument of two or more characters starting with '-' before any lone "--";
  // anything else ("-", an empty argument, a word, everything after "--") is an operand.
  // A negative number such as -1 is an option here: it is a value only where an option takes
  // it (ArgumentTokens::Values).
  bool isOption = false;
  std::string_view name;  // an option's text up to its first '='; an operand's whole text
  // The text after "--name=", which may be empty; unset without '='.
  std::optional<std::string_view> attached;
  friend bool operator==(const ArgumentToken&, const ArgumentToken&) = default;
};

// An option's values, or the one-line mistake (naming the option) that leaves them out.
struct OptionValues {
  std::vector<std::string_view> values;
  std::string mistake;  // empty when `values` holds them
};

// Reads a command line's arguments in order, for a parser that knows its own options: it asks
// for the next token and, for an option that takes values, for those values.
// The arguments must outlive the reader and every text it returns.
class ArgumentTokens {
 public:
  explicit ArgumentTokens(const std::vector<std::string>& args) : args_(args) {}

  // The next argument as an option or an operand; unset after the last. A lone "--" is not
  // returned: it makes every later argument an operand.
  std::optional<ArgumentToken> Next();

  // The next argument as given, never split at '=' nor an end of the options; unset after the
  // last. For command lines whose options are whole words only.
  std::optional<std::string_view> NextWord();

  // The next argument, left in place; unset after the last.
  std::optional<std::string_view> Peek() const;

  // The values of the option `name`, which takes `count` of them: its attached value when it
  // was given as --name=VALUE (only an option of one value may be), else the next `count`
  // arguments whatever they look like ("--name -1" and "--name --" take "-1" and "--").
  // Mistakes: "NAME takes no value", "NAME needs a value", "NAME needs N values"; nothing is
  // taken then.
  OptionValues Values(std::string_view name, std::size_t count,
                      std::optional<std::string_view> attached = std::nullopt);

 private:
  const std::vector<std::string>& args_;
  std::size_t next_ = 0;
  bool optionsEnded_ = false;
};

}  // namespace txwcmd
