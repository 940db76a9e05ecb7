#pragma once

#include <string>
#include <vector>

#include "app/txw/compat/peer_command_line.h"
#include "app/txw/option_parsing.h"

namespace txwcmd {

// Rows and columns of a box, frame included.
struct BoxSize {
  int rows = 0, columns = 0;
  friend bool operator==(const BoxSize&, const BoxSize&) = default;
};

// The rows a box may take: the screen's, less the top row that a back title takes.
int RoomRows(const PeerOptions& options);

// One side of a box: the size asked for (0: `fit`, -1: all of `room`), at least `least` and at
// most `room`: a box larger than the screen is made to fit it.
int SideSize(int asked, int fit, int least, int room);

// Where a box of that size goes: centred below the back title's row, with its top-left corner
// at dialog's --begin Y X (counted from 0) or whiptail's --topleft; moved back as far as it
// must be to stay on the screen.
Box PeerBoxPlace(const PeerOptions& options, BoxSize size);

// The shadow of a box's window: the library's solid dark grey one, which both programs' boxes
// cast, or none with dialog's --no-shadow. Windows inside a box cast none.
int16_t PeerShadow(const PeerOptions& options);

// A box with a message: the lines it shows and its place.
struct MessageLayout {
  std::vector<std::string> lines;  // code page 437, wrapped and cut to what the box holds
  std::string title;               // code page 437, cut to what the top frame holds
  Box box;
  bool cut = false;  // lines were left out
};

// Lays out a box whose message lines are wrapped inside its frame (from its fourth column to
// three before its right edge) and that needs `besideRows` rows besides them (frame included)
// and at least `leastColumns` columns; fitted to the lines, title and `contentColumns` where
// the request asks for size 0. A box too small for its lines grows as far as the screen
// allows; lines that still do not fit are left out.
MessageLayout LayOutMessage(Personality personality, const BoxRequest& request, int besideRows,
                            int contentColumns, int leastColumns);

}  // namespace txwcmd
