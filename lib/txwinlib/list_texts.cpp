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

}  // namespace txw
