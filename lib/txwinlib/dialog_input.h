#pragma once

#include <cstdint>
#include <string>

namespace txw {

// A key without waiting, as its key text upper-cased: empty when no key is waiting, one
// character for an ordinary key, NUL and the scan code for an extended key.
std::string ReadKeyUpper();

// The same, waiting until a key arrives.
std::string WaitKeyUpper();

// What one pass of a wait takes in.
struct DialogInput {
  int16_t leftPresses = 0;
  int16_t rightPresses = 0;
  int16_t x = 0, y = 0;         // the pixel position of the last left press
  int16_t row = 0, column = 0;  // its cell
  std::string key;              // upper-cased key text; empty when none was read
  int16_t keyCode = 0;          // the key's code, its case kept; 0 when none was read
};

// Forgets the presses of the left and right buttons made so far.
void DiscardPresses();

// The rules of one pass of a wait for a key or a mouse press. The routines that wait differ in
// them, and each names the rules it follows (kDialogPoll, kMenuPoll).
struct InputPoll {
  // Which layer shows the mouse cursor at the start of a pass: the toolkit's pointer
  // (tk::PointerShow) or the library's own layer (MouseShow). Each keeps its own shown flag.
  enum class Cursor { kToolkitPointer, kLibraryCursor };
  // When a pass reads a key: only when neither button was pressed, or whenever the left one
  // was not.
  enum class KeyRead { kWithoutPresses, kWithoutLeftPress };
  // How the pixel position becomes a cell: PixelToCell (pixels / 8 + 1, rounded half to even)
  // or pixels / 8 + 1 with the division truncated.
  enum class Cells { kRounded, kTruncated };

  Cursor cursor;
  KeyRead keyRead;
  Cells cells;
};

// The dialogs' rules (ButtonDialog, KeyNotice).
inline constexpr InputPoll kDialogPoll{.cursor = InputPoll::Cursor::kToolkitPointer,
                                       .keyRead = InputPoll::KeyRead::kWithoutPresses,
                                       .cells = InputPoll::Cells::kRounded};
// The menus' rules (MenuBar, PullDownMenu).
inline constexpr InputPoll kMenuPoll{.cursor = InputPoll::Cursor::kLibraryCursor,
                                     .keyRead = InputPoll::KeyRead::kWithoutLeftPress,
                                     .cells = InputPoll::Cells::kTruncated};

// A pixel coordinate as a 1-based column (from x) or row (from y) by the rule.
int16_t CellOfPixel(int16_t pixels, InputPoll::Cells cells);

// One pass of a wait. With mouse nonzero: shows the mouse cursor, reads the right and then the
// left button's presses, and reads a key without waiting when rules.keyRead allows it. With
// mouse 0: waits for a key.
DialogInput PollInput(int16_t mouse, const InputPoll& rules);

}  // namespace txw
