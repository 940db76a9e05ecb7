#pragma once

namespace logs {

// Lists three logs (Mail, Network, System) in a pick list and shows the one chosen in a
// viewer; back in the list after the viewer closes, until Esc. Returns how many logs were
// shown.
int RunLogViewer();

}  // namespace logs
