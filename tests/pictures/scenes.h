#pragma once

#include <span>
#include <string_view>

#include "tests/pictures/scene_stage.h"

namespace pictures {

// A picture of the README: the file name it is kept in (without ".svg"), what it shows, and
// how its screen is made on a fresh stage.
struct Scene {
  std::string_view name;
  std::string_view caption;
  Screen (*shoot)(Stage& stage);
};

// Every picture, in the order the README shows them.
std::span<const Scene> Scenes();

}  // namespace pictures
