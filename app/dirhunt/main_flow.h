#pragma once

#include <cstdint>
#include <string_view>

namespace dirhunt {

// The program: prepares the screen, checks GTPATH, searches for \mailin and ends through
// Farewell. Never returns: the end of the program unwinds as pc::ProgramExit.
[[noreturn]] void Run();

// Bright white on black, the whole screen cleared.
void ResetScreen();
// Writes the text on the row at column 40 - (length / 2), in the attribute.
void ShowCentered(int16_t row, std::string_view text, int16_t attr);
// The three-row window of the main flow: double frame, raised, on light grey.
void OpenMessageWindow(float top, float left, float bottom, float right);

// The ending when no drive holds the directory.
[[noreturn]] void ReportNotFound();
// The closing sequence of every run: the thank-you window, a cleared screen, exit code 0.
[[noreturn]] void Farewell();

}  // namespace dirhunt
