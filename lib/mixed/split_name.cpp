/*
 * Takes a name apart from the left: a title, a second title after "&", single-character words, and
 * then the surname from what is left. The steps shorten one working text, so their order matters.
 */
#include "lib/mixed/split_name.h"

#include <string_view>

#include "lib/mixed/title_key.h"
#include "lib/text/text_case.h"
#include "platform/toolkit/words.h"

namespace txw {

namespace {
constexpr std::string_view kTitles = "MR  MRS MISSMS  MASTDR  DOCTREV PROFSIR LADYLORDTHE ";
}  // namespace

void SplitName(const std::string& fullName, std::string& honorific, std::string& initials,
               std::string& surname) {
  honorific.clear();
  initials.clear();
  surname.clear();
  std::string rest = UpperCase(Trim(fullName));
  if (rest.empty()) return;
  const std::size_t blank = rest.find(' ');
  // A single word is taken as the surname even if it is a title.
  if (blank == std::string::npos) {
    surname = rest;
    return;
  }
  const std::string firstWord = rest.substr(0, blank);
  if (IsTitle(firstWord, kTitles)) {
    honorific = Trim(TitleKey(firstWord));
    rest.erase(0, blank + 1);
  }
  // "Mr & Mrs": the second title is kept with the initials.
  if (rest.starts_with("&")) {
    honorific += " &";
    rest = Trim(rest.substr(1));
    const std::size_t next = rest.find(' ');
    if (next != std::string::npos) {
      initials = rest.substr(0, next + 1);
      rest.erase(0, next + 1);
    }
  }
  std::string word;
  do {
    // The loop relies on FirstWord taking the returned word off rest; otherwise an initial would
    // be found again without end.
    word = Trim(tk::FirstWord(rest));
    if (word.size() == 1) initials += word + " ";
  } while (word.size() == 1);
  // The word that ended the loop opens the surname, so "J VAN DYKE" gives "VAN DYKE"; the outer
  // Trim drops the blank when rest is empty.
  surname = Trim(word + " " + Trim(rest));
}

}  // namespace txw
