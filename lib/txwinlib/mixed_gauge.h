#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace txw {

// The library's own addition: a gauge that also lists how each of several jobs stands, drawn
// and returned at once like Gauge; nothing waits.

// The text shown for a job's status: the digits 0 to 9 name the usual states ("Succeeded",
// "Failed", "Passed", "Completed", "Checked", "Done", "Skipped", "In Progress", a blank,
// "N/A"), a minus sign and a whole number from 0 to 100 is that percentage ("-40" is "40%"),
// and any other text stands as it is.
std::string MixedGaugeStatus(std::string_view status);

// A window like ButtonDialog's, from (left, top) to (right, bottom): jobs 1 to n on rows
// top + 2 onward, each tags[i - 1] from column left + 3 and its status (MixedGaugeStatus of
// statuses[i - 1]) centred in brackets 15 columns wide ending at column right - 3, the tag cut
// where it would meet them; then, after a blank row, the caption lines[0] to
// lines[count - 1] from column left + 3, cut to the window; and the overall bar of GaugeBar
// at `percent` on row bottom - 2 from column left + 3 to right - 3. fore, back, frame, shadow,
// effect and title go to PopWindow and carry back its corrections. The cursor is left hidden.
// No geometry is checked: the caller picks a box that holds the jobs and the caption above
// row bottom - 3 and is at least 24 columns wide.
void MixedGauge(int16_t left, int16_t top, int16_t right, int16_t bottom,
                const std::vector<std::string>& tags, const std::vector<std::string>& statuses,
                int16_t n, const std::vector<std::string>& lines, int16_t count, int16_t& fore,
                int16_t& back, int16_t& frame, int16_t& shadow, int16_t& effect, std::string& title,
                int16_t percent, int16_t hiFore, int16_t hiBack);

}  // namespace txw
