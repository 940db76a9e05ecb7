/*
 * Checks how ArgumentTokens cuts an argument list into options, their values and operands.
 * Transcript drives it as a parser would, calling Next for each token and Values for what an
 * option takes, and flattens the outcome into one string that a table can compare. The second test
 * calls NextWord, Peek and Values by hand to pin down what each of them uses up.
 */
#include "app/txw/argument_tokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace txwcmd {
namespace {

using Args = std::vector<std::string>;

// Reads `args` as a parser whose --value takes one value, --pair two and every other option
// none, and writes down what it was given: "[operand]", "--name <value>...", or "error: ..."
// for the mistake that stops it.
std::string Transcript(const Args& args) {
  ArgumentTokens tokens(args);
  std::string out;
  while (const auto token = tokens.Next()) {
    if (!out.empty()) out += ' ';
    if (!token->isOption) {
      out += "[" + std::string(token->text) + "]";
      continue;
    }
    // A flag goes through Values too, with a count of 0, because that call is what turns
    // "--flag=on" into "--flag takes no value". An unknown name counts as a flag here.
    const std::size_t count = token->name == "--value" ? 1 : token->name == "--pair" ? 2 : 0;
    const OptionValues taken = tokens.Values(token->name, count, token->attached);
    // The separating space is already in `out`, so a mistake after an operand reads "[a] error:
    // ...", while one at the start has no leading space.
    if (!taken.mistake.empty()) return out + "error: " + taken.mistake;
    out += token->name;
    for (const std::string_view value : taken.values) out += " <" + std::string(value) + ">";
  }
  return out;
}

TEST(ArgumentTokensTest, SplitsOptionsValuesAndOperands) {
  const struct {
    const char* what;
    Args args;
    std::string expected;
  } cases[] = {
      {"options among operands", {"a", "--flag", "b"}, "[a] --flag [b]"},
      {"a value as the next argument", {"--value", "x", "y"}, "--value <x> [y]"},
      {"an attached value", {"--value=x", "y"}, "--value <x> [y]"},
      {"an empty attached value", {"--value="}, "--value <>"},
      {"only the first '=' splits", {"--value=a=b"}, "--value <a=b>"},
      {"a value that looks like an option", {"--value", "--flag"}, "--value <--flag>"},
      {"a negative number as a value", {"--value", "-1", "-2"}, "--value <-1> -2"},
      {"a dash and one character is an option", {"-x", "-1"}, "-x -1"},
      {"a lone dash and an empty argument", {"-", ""}, "[-] []"},
      {"\"--\" ends the options", {"a", "--", "--flag", "-1", "--"}, "[a] [--flag] [-1] [--]"},
      {"\"--\" as a value does not", {"--value", "--", "--flag"}, "--value <--> --flag"},
      {"two values", {"--pair", "a", "-b", "c"}, "--pair <a> <-b> [c]"},
      {"a missing value at the end", {"a", "--value"}, "[a] error: --value needs a value"},
      {"missing values", {"--pair", "a"}, "error: --pair needs 2 values"},
      {"a flag given a value", {"--flag=on"}, "error: --flag takes no value"},
      {"a flag given an empty value", {"--flag="}, "error: --flag takes no value"},
      {"two values cannot be attached", {"--pair=a", "b"}, "error: --pair takes no value"},
  };
  for (const auto& c : cases) EXPECT_EQ(Transcript(c.args), c.expected) << c.what;
}

TEST(ArgumentTokensTest, WordsAreTakenWholeAndMistakesTakeNothing) {
  const Args args{"--begin=1", "--", "--begin", "-1"};
  ArgumentTokens tokens(args);
  EXPECT_EQ(tokens.NextWord(), "--begin=1");
  EXPECT_EQ(tokens.Peek(), "--");
  EXPECT_EQ(tokens.NextWord(), "--");
  EXPECT_EQ(tokens.NextWord(), "--begin");
  // One argument, "-1", is left and two are asked for. The failed call must leave it in place,
  // which the Peek shows and the next call, asking for one value, relies on.
  EXPECT_EQ(tokens.Values("--begin", 2).mistake, "--begin needs 2 values");
  EXPECT_EQ(tokens.Peek(), "-1");
  const OptionValues one = tokens.Values("--begin", 1);
  EXPECT_EQ(one.values, std::vector<std::string_view>{"-1"});
  EXPECT_EQ(one.mistake, "");
  // At the end Peek, NextWord and Next give nullopt, which keeps the end apart from an empty
  // argument.
  EXPECT_EQ(tokens.Peek(), std::nullopt);
  EXPECT_EQ(tokens.NextWord(), std::nullopt);
  EXPECT_EQ(tokens.Next(), std::nullopt);
}

}  // namespace
}  // namespace txwcmd
