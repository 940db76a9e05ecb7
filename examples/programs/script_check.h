#pragma once

// What the examples' headless checks share: a script of steps, each what the screen must show
// while the program waits and the keys the user gives it then.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <txw/platform/host/headless/headless_host.h>
#include <txw/platform/machine/machine.h>
#include <txw/platform/video/code_page_437.h>

namespace examples {

inline constexpr uint8_t kEnter = 13, kEsc = 27;
inline constexpr uint8_t kDownScan = 80, kPgDnScan = 81, kTabScan = 15;

inline std::string ScreenRow(const pc::Machine& machine, int row) {
  std::string bytes;
  for (int column = 1; column <= 80; ++column) {
    bytes.push_back(static_cast<char>(
        machine.View().cells[static_cast<std::size_t>(((row - 1) * 80 + column - 1) * 2)]));
  }
  return pc::Cp437ToUtf8(bytes);
}

inline bool Shows(const pc::Machine& machine, const std::string& text) {
  for (int row = 1; row <= 25; ++row) {
    if (ScreenRow(machine, row).find(text) != std::string::npos) return true;
  }
  return false;
}

// A digest of every cell (character and attribute) on the screen: two programs that show the
// same screens print the same digests.
inline uint64_t ScreenDigest(const pc::Machine& machine) {
  uint64_t digest = 14695981039346656037u;  // FNV-1a
  for (const uint8_t byte : machine.View().cells) digest = (digest ^ byte) * 1099511628211u;
  return digest;
}

struct Step {
  std::string shows;
  std::function<void(host::HeadlessHost&)> keys;
  bool seen = false;
  uint64_t digest = 0;
};

// Scripts the steps on the host, runs the program and prints the last screen, the digest of
// each step's screen and each step whose text was not shown. True when every step's text was
// shown, every key was taken, and the program said it ended as expected.
inline bool RunSteps(host::HeadlessHost& host, pc::Machine& machine, std::vector<Step>& steps,
                     const std::function<bool()>& program) {
  for (Step& step : steps) {
    host.UntilWaiting().Check([&] {
      step.seen = Shows(machine, step.shows);
      step.digest = ScreenDigest(machine);
    });
    step.keys(host);
  }
  bool finished = false;
  try {
    finished = program();
  } catch (const host::ScriptExhausted& error) {  // the program wanted more keys than scripted
    std::printf("%s\n", error.what());
  }
  for (int row = 1; row <= 25; ++row) std::printf("%s\n", ScreenRow(machine, row).c_str());
  bool ok = finished && host.ScriptDone();
  for (const Step& step : steps) {
    std::printf("screen at \"%s\": %016llx\n", step.shows.c_str(),
                static_cast<unsigned long long>(step.digest));
    if (!step.seen) std::printf("not shown: \"%s\"\n", step.shows.c_str());
    ok = ok && step.seen;
  }
  std::printf("%s: %zu steps\n", ok ? "ok" : "FAILED", steps.size());
  return ok;
}

}  // namespace examples
