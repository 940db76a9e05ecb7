#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "list_view.h"
#include "mark_list.h"

namespace txw {

// The library's own addition: the list window with a pair of answer buttons below it that
// CheckList, RadioList and the menus of shell scripts' dialog boxes share, with the choices in
// which they differ.

// Where Tab takes the focus.
enum class ListTabs {
  // Round the list, the first and the second button. The list's keys act while it has the
  // focus (Enter answers OK there); on a button, Enter and Space answer it and other keys beep.
  kRound,
  // Between the buttons only, the first having the focus at the start. The list keeps its keys
  // throughout; Enter answers the button that has the focus.
  kButtonsOnly,
};

// What ButtonList answers for the Extra and Help buttons of its rules.
inline constexpr int16_t kExtraAnswer = 3, kHelpAnswer = 2;

// How a ButtonList behaves, besides its place and colours.
struct ButtonListRules {
  // A mark column, "[√]" or "(•)", that Space and a click on an entry turn over; none for a menu.
  std::optional<MarkRule> marks{};
  ListTabs tabs = ListTabs::kRound;
  LetterCase letterCase = LetterCase::kAsStored;
  // At most 8 characters each; an empty cancelLabel leaves the second button out.
  std::string okLabel = "OK", cancelLabel = "Cancel";
  // Further buttons, as scripts' lists offer them: Extra between OK and Cancel, Help after
  // Cancel, answering kExtraAnswer and kHelpAnswer; empty (the default) leaves each out.
  std::string extraLabel{}, helpLabel{};
  // Where Tab goes between the buttons only, the button that has the focus at the start: 0 OK,
  // then Extra, Cancel and Help as they are shown (0 when it names none).
  int16_t focus = 0;
  int16_t start = 1;  // the entry current at the start (1 to n; any other value counts as 1)
  // Up on the first entry and Down on the last go round to the other end, as in PickList;
  // false: they stay.
  bool wrap = true;
  int16_t btnStyle = 0, btnLook = 0;
};

// The entries items[0] to items[n - 1] (entries 1 to n, n >= h) show on rows top to bottom (h
// rows) from column left, each row a blank, the mark column and a blank when there are marks,
// the entry cut or padded to `width`, and a blank; the window's right frame is the column after
// the row. Below the list, after one blank row, stand the two buttons on rows bottom + 2 to
// bottom + 4, the pair centred under the rows; the window's box is top - 1, left - 1,
// bottom + 5 and the right frame. Rows of at least 19 columns keep the buttons inside. With
// Extra and Help the row holds up to four buttons, in the order OK, Extra, Cancel, Help, 11
// columns apart; n buttons need rows of 11n - 3 columns.
//
// The current entry stands under a bar in hiFore on hiBack; the button with the focus shows its
// label in reverse colours. The list's keys: Up, Down, PgUp, PgDn, Home and End move as in
// PickList (Up and Down at the ends only where rules.wrap says); a letter or digit jumps to the
// next entry that starts with it, compared as rules.letterCase says; Space turns the current
// entry's mark over, or in a list without marks answers as Enter does when the list keeps its keys
// throughout (and does nothing otherwise). Tab and Shift-Tab move the focus as rules.tabs says,
// Left and Right round the buttons; Esc answers Cancel anywhere. With mouse nonzero a scroll bar
// stands over the right frame (when h >= 2) and repeats while an arrow or the track is held; a
// click on an entry makes it current (turning its mark over, and taking the focus to the list when
// Tab goes round it), a click on a button presses it, a right click answers Cancel; presses made
// before the call count for nothing.
//
// Returns 1 for OK, 0 for Cancel, kExtraAnswer and kHelpAnswer; `current` is the entry current
// then. marks holds one value per entry, -1 (marked) or 0, read as StartMarks reads it; on any
// answer but Cancel it is written back with the marks shown, on Cancel left as it was; a list
// without marks neither reads nor writes it.
// exitKey is the key code that answered (13 Enter, 32 Space, 27 Esc) or 0 for the mouse. fore,
// back, frame, shadow, effect and title go to PopWindow and carry back its corrections. The
// window stays on the screen; before returning the routine waits until no button is held and
// shows the mouse cursor.
int16_t ButtonList(const std::vector<std::string>& items, int16_t n, std::vector<int16_t>& marks,
                   int16_t top, int16_t bottom, int16_t left, int16_t width, int16_t& fore,
                   int16_t& back, int16_t hiFore, int16_t hiBack, int16_t& frame, int16_t& effect,
                   int16_t& shadow, std::string& title, int16_t mouse, const ButtonListRules& rules,
                   int16_t& current, int16_t& exitKey);

}  // namespace txw
