#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/txw/commands/list_window.h"
#include "lib/txwinlib/button_list.h"
#include "lib/txwinlib/mark_list.h"

namespace txwcmd {

// The most items the lists with marks count in 16 bits.
inline constexpr std::size_t kMaxMarkItems = 32767;

// The longest line of standard input they read.
inline constexpr std::size_t kMaxMarkLineBytes = 65536;

// What a txw check or txw radio command line asks for.
struct MarkRequest {
  ListOptions options;
  std::vector<std::string> tags;    // as given, UTF-8: what is printed
  std::vector<std::string> screen;  // the rows as shown: tag and text in two columns, code page 437
  std::vector<int16_t> marks;       // -1 for the items given "on"
  ListPlace place;  // the list's rows from top to bottom and its entry column from left, width wide
  // The buttons' labels, in code page 437; unset: the library's pair. An empty second label
  // leaves the second button out.
  std::optional<std::pair<std::string, std::string>> labels;
  int16_t start = 1;  // the entry current at the start
  // Where Tab goes, how the letters find an entry and whether Up and Down go round at the ends:
  // txw's own lists go round the list and the buttons, find an entry that starts with the key
  // in upper case, and go round.
  txw::ListTabs tabs = txw::ListTabs::kRound;
  txw::LetterCase letterCase = txw::LetterCase::kAsStored;
  bool wrap = true;
};

// Reads the options and the items: TAG TEXT on|off triples of arguments or, when none is given,
// lines TAG<TAB>TEXT<TAB>on|off of the file descriptor standardInput, read to its end or to one
// item more than kMaxMarkItems. `command` names the subcommand in messages. Throws UsageError:
// no items, an empty tag, a state other than on or off (in any case), a triple or a line that
// is not whole, more than kMaxMarkItems items, a line longer than kMaxMarkLineBytes, a read
// error, standard input that is a terminal, or a box that does not fit.
MarkRequest ParseMarkItems(std::string_view command, const std::vector<std::string>& args,
                           int standardInput);

// Runs the list on the installed machine and leaves in `output` the tags of the marked items, a
// line each: exit status 0 for OK, 1 for Cancel or a right click, 255 for Esc.
int RunMarkItems(const MarkRequest& request, txw::MarkRule rule, std::string& output);

// The --help lines on the options of check and radio.
extern const std::string_view kMarkOptionsHelp;

}  // namespace txwcmd
