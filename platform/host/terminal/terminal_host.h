#pragma once

#include <memory>

#include "../host.h"
#include "terminal_options.h"

namespace host {

// The host of a real terminal, as the program that opens it sees it.
class Terminal : public pc::Host {
 public:
  // For an output that is not a terminal: prints the lines still showing, and returns the
  // error (an errno value) of the first write of plain lines that the output refused, 0 when
  // it took them all; nothing more is printed afterwards. On a terminal: 0.
  virtual int FinishPlainOutput() = 0;
};

// Opens the host of a real terminal.
//
// When the output is a terminal, the emulated screen is drawn on it by difference, one write
// per frame (FrameRenderer), in a session that gives the terminal back on every way out
// (TtySession). Presentations: an animation frame is shown, each frame in its own slot of the
// frame rate, sleeping until the slot comes; updates while the program polls are shown at most
// once a slot, the last one as soon as its slot comes; an idle screen is shown at once. A
// resize or a resumption redraws everything. The bell is a BEL of its own.
//
// When the output is not a terminal, or is a dumb one (TerminalOptions::dumbTerminal), nothing
// but the screen's texts reaches it, as plain lines (PlainPresenter), and the bell is silent.
//
// Keys come from the input, in raw mode when it is a terminal, or from the controlling terminal
// when the screen is drawn on a terminal and the input is not one; mouse reports when input and
// output are both terminals, with moves delivered before presses and releases; the mouse
// cursor is drawn from the first report on, since where the mouse is was not known before. A
// poll that finds nothing waits on the input for up to its limit, and arriving input ends the
// wait. A pause reads the input that arrives meanwhile, for the next poll to deliver. While the
// terminal is too small to show the screen, keys and button presses are dropped
// (InputWhileUnseen); Ctrl-C, a signal, still ends the program, and a resize redraws.
std::unique_ptr<Terminal> OpenTerminalHost(const TerminalOptions& options);

}  // namespace host
