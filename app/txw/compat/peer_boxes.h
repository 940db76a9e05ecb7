#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/txw/commands/input_lines.h"
#include "app/txw/commands/view_text.h"
#include "app/txw/compat/peer_command_line.h"

namespace txwcmd {

// A box to show and what it needs read before the terminal is taken: a text box's lines.
struct PeerBox {
  BoxRequest request;
  std::shared_ptr<const ViewText> file;  // --textbox: the file's lines
  std::shared_ptr<const int> tail;       // --tailbox: the file open, closed with the last copy
  std::shared_ptr<const std::string> contents;  // --editbox: the file's bytes
};

// The boxes of a command line with their files read (a tail box's opened). Throws UsageError
// for a text or tail box whose file cannot be read.
std::vector<PeerBox> PreparePeerBoxes(const std::vector<BoxRequest>& requests);

// Shows the box on the installed machine, as the personality's program would, with the
// library's windows; appends its answer (the text typed, the tag chosen, the tags marked) to
// `answer` and returns the program's status for it: 0 OK or Yes, 1 Cancel or No, 3 Extra, 2
// Help (4 for a list's Help with --item-help, which PeerExitStatus maps), 255 Esc; what Extra
// and Help write is dialog's for each box. A text box and a long message answer as
// peer_scroll_boxes.h says.
// A gauge reads its updates from `input` until its end, and a progress or program box its
// lines; the gauge's bad lines go into `problems`.
// With dialog's --sleep N the box stays N seconds more. With dialog's --timeout N a box left
// N seconds without a key or the mouse ends as with Esc and gives 5 (a pause, a gauge and a
// progress box keep no count), which PeerExitStatus maps.
// With --clear the screen is cleared once the box is answered.
int RunPeerBox(Personality personality, const PeerBox& box, std::string& answer, LineSource& input,
               std::vector<std::string>& problems);

// Runs the boxes in order, as dialog runs chained boxes: the next box after OK, and after any
// answer but Esc or a timeout when --and-widget joins it. Their answers go into `answer`,
// dialog's --separate-widget text (a tab by default) between them. Returns the status of the
// last box run.
int RunPeerBoxes(Personality personality, const std::vector<PeerBox>& boxes, std::string& answer,
                 LineSource& input, std::vector<std::string>& problems);

}  // namespace txwcmd
