#pragma once

#include <chrono>
#include <optional>

#include "../keyboard/keyboard.h"

namespace svc {

// The BIOS keyboard of the installed machine. Each call first takes in the host's input.

// The next key stroke, or nothing when no key is waiting.
std::optional<pc::KeyStroke> ReadKey();
// Waits for a key stroke and takes it from the buffer.
pc::KeyStroke WaitKey();
// Whether a key stroke is waiting; it stays in the buffer.
bool KeyWaiting();
// Discards every key stroke waiting in the buffer.
void FlushKeys();

// Sleeps until input (a key or the mouse) arrives or the span has passed, whichever comes
// first; the screen is shown first. Returns the time that passed. The input stays for the
// program to read.
std::chrono::nanoseconds AwaitInput(std::chrono::nanoseconds span);

}  // namespace svc
