#include "lib/ui/lists.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "lib/txwinlib/pick_list.h"
#include "lib/txwinlib/view_list.h"

namespace txw::ui {

namespace {

WindowLook ShowView(const ListTexts& texts, int count, ViewListOptions& o) {
  txw::ViewList(texts, static_cast<int16_t>(count), o.width, o.top, o.bottom, o.left, o.fore,
                o.back, o.frame, o.effect, o.shadow, o.title, o.mouse ? 1 : 0);
  return {o.fore, o.back, o.frame, o.shadow, o.effect, o.title};
}

}  // namespace

PickListResult PickList(PickListOptions options) {
  PickListOptions& o = options;
  if (o.width == 0) {
    for (const std::string& item : o.items)
      o.width = std::max(o.width, static_cast<int16_t>(std::min<std::size_t>(item.size(), 32767)));
  }
  std::string choice =
      txw::PickListFrom(o.items, static_cast<int16_t>(o.items.size()), o.top, o.bottom, o.left,
                        o.width, o.fore, o.back, o.hiFore, o.hiBack, o.frame, o.effect, o.shadow,
                        o.title, o.mouse ? 1 : 0, o.start, o.letterCase);
  return {std::move(choice), {o.fore, o.back, o.frame, o.shadow, o.effect, o.title}};
}

WindowLook ViewList(ViewListOptions options) {
  return ShowView(ListTexts(options.lines), static_cast<int>(options.lines.size()), options);
}

WindowLook ViewList(const ListTexts::Entry& entry, int count, ViewListOptions options) {
  return ShowView(ListTexts(entry, count), count, options);
}

}  // namespace txw::ui
