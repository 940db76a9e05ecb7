#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/host/headless/headless_host.h"
#include "platform/machine/machine.h"
#include "tests/support/temp_tree.h"

namespace pictures {

// The cells of a screen, (character, attribute) row by row.
using Screen = std::vector<uint8_t>;

// Where a scene is played: a temporary tree whose folder C becomes drive C: (and the start
// directory), a machine on the headless host with a fixed clock and random seed, installed for
// the library. Set up the tree and the machine's configuration before Start.
class Stage {
 public:
  Stage();

  txwtest::TempTree& Tree() { return tree_; }
  pc::MachineConfig& Config() { return config_; }
  host::HeadlessHost& Host() { return host_; }

  // Runs the routine until it waits for input once the input scripted through Host is
  // delivered, and gives the screen then. The routine is stopped there; it must wait.
  Screen WhenWaiting(const std::function<void()>& routine);
  // Runs the program to its end (scripted input through Host) and gives the screen that it
  // showed before its pause number `index` (0: the first) or at its end.
  Screen BeforePause(const std::function<void()>& program, std::size_t index);

 private:
  txwtest::TempTree tree_;
  pc::MachineConfig config_;
  host::HeadlessHost host_;
};

}  // namespace pictures
