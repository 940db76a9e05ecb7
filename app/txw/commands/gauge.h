#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/txw/commands/box_options.h"
#include "app/txw/commands/input_lines.h"

namespace txwcmd {

// What a txw gauge command line asks for.
struct GaugeOptions : BoxOptions {
  int16_t percent = 0;
  int16_t hiFore = 15, hiBack = 1;
  // The lines an XXX block's message shows, wrapped to `width`; unset, MessageLines's.
  std::function<std::vector<std::string>(const std::vector<std::string>& message,
                                         std::size_t width)>
      messageLines;
};

// Reads the options and the message lines. Throws UsageError.
GaugeOptions ParseGauge(const std::vector<std::string>& args);

// Shows the gauge on the installed machine and updates it from the lines of `input` until its
// end (GaugeFeed), showing each update at once; returns exit status 0. A new message is wrapped
// and cut to what the box holds, and without --box the box is made anew around it. The bad
// lines go into `problems`.
int RunGauge(const GaugeOptions& options, LineSource& input, std::vector<std::string>& problems);

}  // namespace txwcmd
