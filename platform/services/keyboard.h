#pragma once

#include <optional>

#include "platform/keyboard/keyboard.h"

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

}  // namespace svc
