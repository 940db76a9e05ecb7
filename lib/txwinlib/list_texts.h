#pragma once

#include <functional>
#include <string>
#include <vector>

namespace txw {

// The library's own addition: the texts a list window shows, indexed from 1 to a count. Either
// a list of texts held by the caller, or texts made when the list asks for them (a file's lines
// converted as they are drawn), so that a long list need not exist as texts all at once. It
// refers to what it is given, which must outlive it.
class ListTexts {
 public:
  // Text i made by `entry` when asked for, for i from 1 to count.
  using Entry = std::function<std::string(int index)>;
  // The first character of text i, or '\0' when it is empty, without making the whole text.
  using FirstOf = std::function<char(int index)>;

  // The texts[0] to texts[size - 1] as entries 1 to size; implicit, as a list of texts is the
  // common case.
  ListTexts(const std::vector<std::string>& texts) : texts_(&texts) {}
  ListTexts(const Entry& entry, int count) : entry_(&entry), count_(count) {}
  // As above, with `first` answering First, so that a letter search makes no texts.
  ListTexts(const Entry& entry, const FirstOf& first, int count)
      : entry_(&entry), first_(&first), count_(count) {}

  // Entry i; the empty text for one outside the list.
  std::string operator()(int index) const;

  // The first character of entry i; '\0' for an empty entry and for one outside the list.
  char First(int index) const;

 private:
  const std::vector<std::string>* texts_ = nullptr;
  const Entry* entry_ = nullptr;
  const FirstOf* first_ = nullptr;
  int count_ = 0;
};

}  // namespace txw
