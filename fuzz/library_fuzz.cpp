// The library's drawing routines on the headless host with arbitrary arguments, floats
// included (NaN and infinities). The screen is the emulated video memory, so a write outside it
// is a memory error; what PopWindow writes back must lie in the ranges it promises.
#include <cmath>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "lib/screen/draw_box.h"
#include "lib/txwinlib/pop_window.h"
#include "platform/host/headless/headless_host.h"
#include "platform/machine/machine.h"

namespace {

using txwfuzz::Require;

bool Within(float value, float low, float high) {
  return value >= low && value <= high;  // false for NaN
}

void PopWindowFrom(txwfuzz::FuzzInput& input) {
  float top = input.Raw<float>(), left = input.Raw<float>();
  float bottom = input.Raw<float>(), right = input.Raw<float>();
  int16_t fore = static_cast<int16_t>(input.Word()), back = static_cast<int16_t>(input.Word());
  int16_t layout = static_cast<int16_t>(input.Word()), frame = static_cast<int16_t>(input.Word());
  int16_t shadow = static_cast<int16_t>(input.Word()), effect = static_cast<int16_t>(input.Word());
  std::string title = input.Text();
  txw::PopWindow(top, left, bottom, right, fore, back, layout, frame, shadow, effect, title);
  Require(
      Within(top, 1, 24) && Within(bottom, 2, 25) && Within(left, 1, 80) && Within(right, 2, 80),
      "PopWindow wrote back a coordinate off the screen");
  Require(fore >= 0 && fore <= 31 && back >= 0 && back <= 7 && layout >= 0 && layout <= 9 &&
              frame >= 0 && frame <= 9 && shadow <= 17 && effect >= 0 && effect <= 3,
          "PopWindow wrote back a value out of its range");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  host::HeadlessHost host;
  pc::Machine machine(host, pc::MachineConfig{});
  pc::MachineScope scope(machine);
  txwfuzz::FuzzInput input(data, size);
  while (!input.empty()) {
    if (input.Byte() & 1) {
      PopWindowFrom(input);
    } else {
      // Around the screen and past its edges; boxes of thousands of rows only cost time.
      const auto near = [&] { return static_cast<int16_t>(input.Byte() % 160 - 40); };
      const int16_t row = near(), column = near(), height = near(), width = near();
      const auto style = static_cast<int16_t>(input.Word());
      const auto attr = static_cast<int16_t>(input.Word());
      txw::DrawBox(row, column, height, width, style, attr);
    }
  }
  return 0;
}
