#pragma once

#include <cstdint>
#include <string>

#include "platform/host/host.h"

namespace host {

// Records what a host delivers, as a line of text: K<character>,<scan> for a key,
// M<x>,<y> for a move and B<button><d|u> for a button. The key q sets `quit`.
class LoggingSink final : public pc::InputSink {
 public:
  void OnKey(uint8_t character, uint8_t scan) override {
    Add("K" + std::to_string(character) + "," + std::to_string(scan));
    if (character == 'q') quit = true;
  }
  void OnMouseMove(int x, int y) override {
    Add("M" + std::to_string(x) + "," + std::to_string(y));
  }
  void OnMouseButton(int button, bool down) override {
    Add("B" + std::to_string(button) + (down ? "d" : "u"));
  }
  std::string PollAsked() const override { return "the test's poll"; }

  std::string log;
  bool quit = false;

 private:
  void Add(const std::string& entry) { log += (log.empty() ? "" : " ") + entry; }
};

}  // namespace host
