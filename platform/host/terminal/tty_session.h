#pragma once

#include "platform/host/terminal/screen_placement.h"

namespace host {

// The terminal taken over for the run, and given back exactly as found on every way out.
//
// The input terminal goes into raw mode, keeping the signal keys (Ctrl-C, Ctrl-\ and Ctrl-Z
// act as in any program), and its output processing when there is no screen; the output terminal,
// when there is one, switches to the alternate screen with the cursor hidden and, when asked, SGR
// mouse reporting of presses, releases and every move, so that the mouse cursor follows the
// pointer as on DOS. All of it is undone by the
// destructor, at exit(), and by the handlers of SIGINT, SIGTERM, SIGHUP, SIGQUIT, the fatal signals
// and every other signal that ends a process by default (SIGPIPE, SIGALRM, SIGUSR1, ...), which
// then let the signal take its default course. Ctrl-Z (SIGTSTP) gives the terminal back before the
// process stops and takes it again on SIGCONT; Resumed() then says that the screen must be redrawn.
//
// One session at a time: a second one while the first lives throws std::logic_error.
class TtySession {
 public:
  // inputFd: the terminal to read keys from, or -1. outputFd: the terminal to draw on, or -1
  // for no screen. alternateScreen false draws on the normal screen, which then keeps what was
  // drawn; cursorBack then puts the cursor back where it stood when the terminal was taken.
  // Throws std::system_error when the input terminal cannot be set up.
  TtySession(int inputFd, int outputFd, bool mouse, bool alternateScreen = true,
             bool cursorBack = false);
  ~TtySession();
  TtySession(const TtySession&) = delete;
  TtySession& operator=(const TtySession&) = delete;

  // The size of the output terminal; 80 x 25 when it does not say.
  TerminalSize Size() const;

  // Whether the terminal was resized, or the process resumed, since the last call.
  static bool Resized();
  static bool Resumed();

  // From now on an interrupt (Ctrl-C's SIGINT) during a session gives the terminal back and ends
  // the process with `status`, as a program that catches the interrupt does, instead of by the
  // signal: the shell that started it then goes on.
  static void EndInterruptsWith(int status);

  // Ends the process as a hang-up of the terminal does, even when the program ignores SIGHUP:
  // the terminal is given back as far as it still exists, then SIGHUP takes its default course.
  [[noreturn]] static void EndAsHungUp();
};

}  // namespace host
