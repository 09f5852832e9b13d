// Runs for the modes that draw their own sprite: the resting cube turned
// into one of them as a mode portal does it, pointer events anywhere on
// the screen and with any touch point, and the own-sprite mode found again.
#pragma once

#include <gtest/gtest.h>

#include "engine/world.h"
#include "level/O_ACT.h"
#include "level/O_PLAYER_CONTROL.h"
#include "level/level_fixture.h"
#include "level/object294.h"

namespace sd {

// The current mode becomes M through a portal piece far from the player, so
// that the change runs as a portal's does.
template <class M>
M& become(lv::Run& run, game::ModeCode code) {
    eng::World& w = run.w();
    game::O_PLAYER_CONTROL* old = w.find<game::O_PLAYER_CONTROL>();
    EXPECT_NE(old, nullptr);
    auto& portal = w.create<game::O_ACT>(-5000, -5000);
    old->changeMode(portal, eng::typeOf<M>(), code);
    M* m = w.find<M>();
    EXPECT_NE(m, nullptr);
    return *m;
}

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
