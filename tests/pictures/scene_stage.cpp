/*
 * Plays a routine on a headless machine and returns the screen it showed, either when it waits for
 * input or before a chosen pause. Each call builds its own machine from the stage's configuration,
 * so drives and environment must be set before it.
 */
#include "tests/pictures/scene_stage.h"

#include <memory>
#include <stdexcept>

namespace pictures {

namespace {

// Thrown from the scripted check to leave the routine once its screen is taken.
struct SceneTaken {};

}  // namespace

Stage::Stage() {
  config_ = tree_.DriveConfig("C", "C");
  config_.randomSeed = 1;
}

Screen Stage::WhenWaiting(const std::function<void()>& routine) {
  pc::Machine machine(host_, config_);
  const pc::MachineScope scope(machine);
  Screen screen;
  // Queued behind the caller's input, so it runs at the wait after that. The cells are copied
  // before the throw because unwinding ends the routine.
  host_.UntilWaiting().Check([&] {
    const pc::ScreenView view = machine.View();
    screen.assign(view.cells.begin(), view.cells.end());
    throw SceneTaken{};
  });
  try {
    routine();
  } catch (const SceneTaken&) {
    return screen;
  }
  throw std::runtime_error("the routine ended without waiting for input");
}

Screen Stage::BeforePause(const std::function<void()>& program, std::size_t index) {
  {
    pc::Machine machine(host_, config_);
    const pc::MachineScope scope(machine);
    // A program may end by throwing ProgramExit, which counts as a normal end here.
    try {
      program();
    } catch (const pc::ProgramExit&) {
    }
  }
  if (index >= host_.IdleScreens().size()) {
    throw std::runtime_error("the program showed " + std::to_string(host_.IdleScreens().size()) +
                             " screens before pauses, not " + std::to_string(index + 1));
  }
  return host_.IdleScreens()[index];
}

}  // namespace pictures
