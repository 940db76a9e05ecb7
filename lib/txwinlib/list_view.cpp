/*
 * Works out which entries a list window shows and which one is current, without drawing anything.
 * A ListView holds first, last and current, counted from 1, for n entries in a window of h rows,
 * with n at least h. The Pick functions move the current entry and drag the window along, while
 * ViewListMove scrolls the window and leaves current alone. Each returns a ListStep with the new
 * view and a flag.
 */
#include "lib/txwinlib/list_view.h"

#include <algorithm>

#include "platform/services/key.h"

namespace txw {

namespace {

// A view from wider arithmetic; the rules keep every value within 16 bits for n >= h.
ListView View(int first, int last, int current) {
  return {static_cast<int16_t>(first), static_cast<int16_t>(last), static_cast<int16_t>(current)};
}

// The flag is set even when the numbers come out the same, as for Home at the top of the list.
ListStep Changed(int first, int last, int current) {
  return {View(first, last, current), true};
}

bool StartsWith(const ListTexts& items, int index, char key, LetterCase letterCase) {
  char first = items.First(index);
  if (first == '\0') return false;
  // Only the entry's letter is raised, so with kAnyCase a lower-case `key` matches no letter.
  if (letterCase == LetterCase::kAnyCase && first >= 'a' && first <= 'z')
    first = static_cast<char>(first - 'a' + 'A');
  return first == key;
}

}  // namespace

ListView TopOfList(int16_t h) {
  return View(1, h, 1);
}

ListView ViewAt(int16_t current, int16_t n, int16_t h) {
  if (current < 1 || current > n) current = 1;
  // Puts current on the top row unless that would run past the end: with n 20 and h 5, entry 9
  // gives 9 to 13, but entry 18 gives 16 to 20.
  const auto first = static_cast<int16_t>(std::max(1, std::min<int>(current, n - h + 1)));
  return View(first, static_cast<int16_t>(first + h - 1), current);
}

std::optional<ListMove> ListMoveOfKey(std::string_view key) {
  struct Binding {
    const svc::Key& key;
    ListMove move;
  };
  static constexpr Binding kBindings[] = {
      {svc::keys::kUp, ListMove::kUp},       {svc::keys::kDown, ListMove::kDown},
      {svc::keys::kPgUp, ListMove::kPageUp}, {svc::keys::kPgDn, ListMove::kPageDown},
      {svc::keys::kHome, ListMove::kHome},   {svc::keys::kEnd, ListMove::kEnd},
  };
  for (const Binding& binding : kBindings) {
    if (key == binding.key.Text()) return binding.move;
  }
  return std::nullopt;
}

ListStep PickListMove(ListView view, ListMove move, int16_t n, int16_t h) {
  const int first = view.first, last = view.last, current = view.current;
  const int endFirst = n - h + 1;
  switch (move) {
    case ListMove::kUp:
      // Inside the window only current moves; at its top row the window shifts by one, and from
      // entry 1 it wraps to the end.
      if (current > first) return Changed(first, last, current - 1);
      if (current > 1) return Changed(first - 1, last - 1, current - 1);
      return Changed(endFirst, n, n);
    case ListMove::kDown:
      if (current < last) return Changed(first, last, current + 1);
      if (current < n) return Changed(first + 1, last + 1, current + 1);
      return Changed(1, h, 1);
    case ListMove::kPageUp:
      // Full pages keep current on its row: with h 5, view 8 to 12 and current 10 become 3 to 7
      // and 5. A short page does too, so 3 to 7 with current 5 becomes 1 to 5 with 3.
      if (first > h) return Changed(first - h, last - h, current - h);
      if (first > 1) return Changed(1, h, current - first + 1);
      return Changed(first, last, 1);
    case ListMove::kPageDown:
      if (last <= n - h) return Changed(first + h, last + h, current + h);
      // With n 20 and h 5, view 13 to 17 and current 15 become 16 to 20 and 18.
      if (last < n) return Changed(endFirst, n, endFirst + (current - first));
      return Changed(first, last, n);
    case ListMove::kHome:
      return Changed(1, h, 1);
    case ListMove::kEnd:
      return Changed(endFirst, n, n);
  }
  return {view, false};
}

ListStep PickListSearch(ListView view, const ListTexts& items, int16_t n, int16_t h, char key,
                        LetterCase letterCase) {
  int found = 0;
  // Starts after current, so that repeating a letter steps through its matches. The second loop
  // wraps round and tests current last, so a lone match finds itself.
  for (int i = view.current + 1; i <= n && found == 0; ++i)
    if (StartsWith(items, i, key, letterCase)) found = i;
  for (int i = 1; i <= view.current && found == 0; ++i)
    if (StartsWith(items, i, key, letterCase)) found = i;
  if (found == 0) return {view, false};
  if (found >= view.first && found <= view.last) return Changed(view.first, view.last, found);
  // A match near the end gets the last full window instead of the top row: with n 20 and h 5,
  // entry 18 shows 16 to 20.
  if (found > n - h + 1) return Changed(n - h + 1, n, found);
  return Changed(found, found + h - 1, found);
}

ListStep ViewListMove(ListView view, ListMove move, int16_t n, int16_t h) {
  const int first = view.first, last = view.last, current = view.current;
  // One row of the old page stays in view, so h 5 moves by 4, from 1 to 5 on to 5 to 9. The
  // minimum of 1 keeps a one-row window moving.
  const int page = std::max(h - 1, 1);
  switch (move) {
    case ListMove::kUp:
      // There is no wrap here: at either end the step comes back unchanged with the flag clear.
      if (first > 1) return Changed(first - 1, last - 1, current);
      break;
    case ListMove::kDown:
      if (last < n) return Changed(first + 1, last + 1, current);
      break;
    case ListMove::kPageUp:
      if (first > page) return Changed(first - page, last - page, current);
      return Changed(1, h, current);
    case ListMove::kPageDown:
      if (last + page <= n) return Changed(first + page, last + page, current);
      return Changed(n - h + 1, n, current);
    case ListMove::kHome:
      if (first > 1) return Changed(1, h, current);
      break;
    case ListMove::kEnd:
      if (last < n) return Changed(n - h + 1, n, current);
      break;
  }
  return {view, false};
}

}  // namespace txw
