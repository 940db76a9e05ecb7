/*
 * Serves list entries by 1-based index from either a caller's vector or a callback, with texts_
 * telling which one is in use. Both lookups check the range before they touch the source.
 */
#include "lib/txwinlib/list_texts.h"

namespace txw {

std::string ListTexts::operator()(int index) const {
  if (index < 1) return {};
  if (texts_ != nullptr) {
    if (static_cast<std::size_t>(index) > texts_->size()) return {};
    return (*texts_)[static_cast<std::size_t>(index) - 1];
  }
  if (index > count_) return {};
  return (*entry_)(index);
}

char ListTexts::First(int index) const {
  if (index < 1) return '\0';
  if (texts_ != nullptr) {
    if (static_cast<std::size_t>(index) > texts_->size()) return '\0';
    const std::string& text = (*texts_)[static_cast<std::size_t>(index) - 1];
    return text.empty() ? '\0' : text.front();
  }
  if (index > count_) return '\0';
  if (first_ != nullptr) return (*first_)(index);
  // Without a `first` callback the whole text has to be made for one character.
  const std::string text = (*entry_)(index);
  return text.empty() ? '\0' : text.front();
}

}  // namespace txw
