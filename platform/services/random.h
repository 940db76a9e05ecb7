#pragma once

namespace svc {

// The pseudo-random generator of the installed machine.

// Seeds it from the time of day (or from the machine's fixed seed, for repeatable runs).
void Randomize();
// The next number, at least 0 and below 1.
float Random();

}  // namespace svc
