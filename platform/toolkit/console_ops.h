#pragma once

namespace tk {

// Sounds the console bell once: character 7 through DOS direct console output.
void Beep();

}  // namespace tk
