// Runs that turn the resting cube into another mode the way a mode portal
// does: the new mode is made where the cube stands, then the cube goes.
#pragma once

#include <gtest/gtest.h>

#include "level/O_ACT.h"
#include "level/O_PLAYER_CONTROL.h"
#include "level/level_fixture.h"
#include "level/object294.h"

namespace md {

// The current mode object, or nullptr.
inline game::O_PLAYER_CONTROL* mode(eng::World& w) { return w.find<game::O_PLAYER_CONTROL>(); }

// The current mode becomes one of `type`, through a portal piece far from
// the player so that the change runs as a portal's does.
inline game::O_PLAYER_CONTROL& becomeType(lv::Run& run, eng::TypeId type, game::ModeCode code) {
    eng::World& w = run.w();
    game::O_PLAYER_CONTROL* old = mode(w);
    EXPECT_NE(old, nullptr);
    auto& portal = w.create<game::O_ACT>(-5000, -5000);
    old->changeMode(portal, type, code);
    auto* now = static_cast<game::O_PLAYER_CONTROL*>(w.find(type));
    EXPECT_NE(now, nullptr);
    return *now;
}

template <class M>
M& become(lv::Run& run, game::ModeCode code) {
    return static_cast<M&>(becomeType(run, eng::typeOf<M>(), code));
}

// A flat level (floor and ceiling, 200 columns) whose cube has come to rest.
inline std::string restingLevel() { return lv::flatLevel("LVL_VANTOR_01", 200); }

// A 40 px slab across the room (top at y 320) with open air above and
// below it, floor and ceiling; the runner stands over the slab.
inline std::string slabLevel(int columns = 200) {
    std::string text = lv::flatLevel("LVL_VANTOR_01", columns, 2, std::string(columns, '.'));
    const std::string open(columns, '.');
    std::string runnerRow = open;
    runnerRow[2] = 'R';
    // Rows: ceiling, three open, the runner's, the slab, two open, floor.
    const std::string solid(columns, '#');
    std::string grid = solid + "\n" + open + "\n" + open + "\n" + open + "\n" + runnerRow + "\n" +
                       std::string(columns, 'S') + "\n" + open + "\n" + open + "\n" + solid + "\n";
    const std::size_t at = text.find("section a\n");
    text = text.substr(0, at) + "S O_BLOQUE_SOLIDO yscale=0.625\nsection a\n" + grid;
    return text;
}
inline constexpr double kSlabTop = 320, kSlabBottom = 360;

}  // namespace md
