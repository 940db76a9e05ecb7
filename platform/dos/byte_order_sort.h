#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace pc {

namespace byte_order_sort {

// An item to sort, by its position, with eight bytes of its text from the depth reached.
struct Place {
  uint64_t next = 0;  // the first of the eight bytes highest, zeros past the end of the text
  uint32_t index = 0;
  uint8_t left = 0;  // bytes of the text from the depth on, 9 for more than eight

  // "a" before "a\0": the same eight bytes, fewer of them in the text.
  bool operator<(const Place& other) const {
    return next != other.next ? next < other.next : left < other.left;
  }
};

// Sorts places whose texts all share their first `depth` bytes.
template <typename TextOf>
void SortFrom(std::span<Place> places, std::size_t depth, const TextOf& textOf) {
  // What every text of these shares needs no comparing.
  const std::string_view first = textOf(places.front().index);
  std::size_t shared = first.size();
  for (const Place& place : places) {
    const std::string_view text = textOf(place.index);
    if (text.substr(0, shared) == first.substr(0, shared)) continue;
    std::size_t same = depth;
    while (same < shared && same < text.size() && text[same] == first[same]) ++same;
    shared = same;
  }
  depth = shared;
  for (Place& place : places) {
    const std::string_view text = textOf(place.index);
    uint64_t next = 0;
    for (std::size_t at = depth; at < depth + 8; ++at) {
      next = next << 8 | (at < text.size() ? static_cast<unsigned char>(text[at]) : 0U);
    }
    place.next = next;
    place.left = static_cast<uint8_t>(std::min<std::size_t>(text.size() - depth, 9));
  }
  std::sort(places.begin(), places.end());
  // Texts that agree on the eight bytes and go on past them are sorted by what follows.
  for (auto run = places.begin(); run != places.end();) {
    const auto end = std::find_if(run, places.end(), [&](const Place& place) {
      return place.next != run->next || place.left != run->left;
    });
    if (run->left > 8 && end - run > 1) SortFrom(std::span(run, end), depth + 8, textOf);
    run = end;
  }
}

}  // namespace byte_order_sort

// Sorts items by a text of each (`keyOf(item)`, a std::string_view) in byte order: bytes
// compared as unsigned, a text before the longer texts it begins; the order of operator< on
// std::string. Items with equal texts may come in any order.
//
// The names in a directory often share long beginnings ("IMG_", "Report of ..."). The sort
// skips what the texts of a range share and compares the next eight bytes as one number kept
// beside the item's position; only texts that agree on those go on to the eight after. Most
// comparisons do not reach the texts at all.
template <typename T, typename KeyOf>
void SortInByteOrder(std::span<T> items, const KeyOf& keyOf) {
  if (items.size() < 2) return;
  std::vector<byte_order_sort::Place> places(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) places[i].index = static_cast<uint32_t>(i);
  byte_order_sort::SortFrom(std::span(places), 0, [&](std::size_t index) {
    return std::string_view(keyOf(items[index]));
  });

  // Each item moves to its place along the cycles of the order, with no second array: a place
  // whose item has arrived is marked by its own position.
  for (std::size_t start = 0; start < items.size(); ++start) {
    if (places[start].index == start) continue;
    T held = std::move(items[start]);
    std::size_t at = start;
    for (;;) {
      const std::size_t from = places[at].index;
      places[at].index = static_cast<uint32_t>(at);
      if (from == start) break;
      items[at] = std::move(items[from]);
      at = from;
    }
    items[at] = std::move(held);
  }
}

}  // namespace pc
