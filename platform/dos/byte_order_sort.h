#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace pc {

// Sorts items by a text of each (`keyOf(item)`, a std::string_view) in byte order: bytes
// compared as unsigned, a text before the longer texts it begins; the order of operator< on
// std::string. Items with equal texts may come in any order.
//
// The names in a directory often share a long beginning ("IMG_", "Report of ..."). The sort
// skips what all the texts share and compares the next eight bytes as one number, kept beside
// the item's position, so that most comparisons do not reach the texts at all.
template <typename T, typename KeyOf>
void SortInByteOrder(std::span<T> items, const KeyOf& keyOf) {
  if (items.size() < 2) return;
  const std::string_view first = keyOf(items[0]);
  std::size_t shared = first.size();
  for (const T& item : items) {
    const std::string_view text = keyOf(item);
    if (text.substr(0, shared) == first.substr(0, shared)) continue;
    std::size_t same = 0;
    while (same < shared && same < text.size() && text[same] == first[same]) ++same;
    shared = same;
  }

  struct Place {
    uint64_t next;  // bytes shared to shared + 8, the first one highest, zeros past the end
    std::size_t index;
  };
  std::vector<Place> places;
  places.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string_view text = keyOf(items[i]);
    uint64_t next = 0;
    for (std::size_t k = 0; k < 8; ++k) {
      const std::size_t at = shared + k;
      next = next << 8 | (at < text.size() ? static_cast<unsigned char>(text[at]) : 0U);
    }
    places.push_back({next, i});
  }
  // Equal numbers leave the order to the texts: "a" and "a\0" have the same number.
  std::sort(places.begin(), places.end(), [&](const Place& a, const Place& b) {
    if (a.next != b.next) return a.next < b.next;
    return keyOf(items[a.index]).substr(shared) < keyOf(items[b.index]).substr(shared);
  });

  std::vector<T> sorted;
  sorted.reserve(items.size());
  for (const Place& place : places) sorted.push_back(std::move(items[place.index]));
  std::move(sorted.begin(), sorted.end(), items.begin());
}

}  // namespace pc
