// One number for what decides the rest of a run for the player: the mode
// object, the runner, the view and the game state. Decorations and effects
// (their instances, the random source they draw from) may differ and decide
// nothing. Rounded to the quanta given, two nearly equal plays read as one.
#pragma once

#include <cstdint>

#include "engine/world.h"

namespace levels {

struct Quanta {
    double place = 0;  // px; 0 compares exactly
    double speed = 0;  // px a step
    double angle = 0;  // degrees
};

std::uint64_t playSignature(eng::World& w, const Quanta& q = {});

}  // namespace levels
