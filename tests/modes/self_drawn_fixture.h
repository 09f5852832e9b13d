// Runs for the modes that draw their own sprite: pointer events anywhere on
// the screen and with any touch point, and the runner's x.
#pragma once

#include <gtest/gtest.h>

#include "engine/world.h"
#include "level/level_fixture.h"
#include "level/object294.h"
#include "mode_fixture.h"

namespace sd {

using md::become;

// A pointer event of touch point `id` at an overlay point.
inline void pointer(lv::Run& run, eng::InputEventKind kind, double x = 500, double y = 300, int id = 0) {
    eng::InputEvent e;
    e.kind = kind;
    e.pointer = id;
    e.x = x;
    e.y = y;
    run.w().queueInput(e);
}

inline double runnerX(eng::World& w) { return w.find<game::object294>()->x; }

}  // namespace sd
