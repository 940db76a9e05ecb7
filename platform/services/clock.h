#pragma once

#include <chrono>

#include "../clock/local_date_time.h"

namespace svc {

// The clock of the installed machine.

// The local date and time now.
pc::LocalDateTime Now();

// Pauses for the span; the screen is shown first. A pause sleeps, it never spins.
void Sleep(std::chrono::nanoseconds span);

}  // namespace svc
