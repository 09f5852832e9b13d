/*
 * Stretches one sprite into a tall beam and, at an exit, swaps the beam for the player mode that
 * telep[0] selects.
 */
#include "level/TELEPORT_SYSTEM.h"

#include "level/O_TELEPORT_SALIDA.h"
#include "level/mode_table.h"

namespace game {

void TELEPORT_SYSTEM::describe(eng::TypeBuilder<TELEPORT_SYSTEM>& t) {
    t.name("TELEPORT_SYSTEM").sprite("S_TELEPORT_SYSTEM").depth(14);
    t.collision(&TELEPORT_SYSTEM::onExit);
}

void TELEPORT_SYSTEM::onCreate() {
    // Only the height is stretched; the width stays at the sprite's own.
    xscale = 1;
    yscale = kHeightScale;
    angle = 0;
}

void TELEPORT_SYSTEM::onExit(O_TELEPORT_SALIDA& exit) {
    eng::World& w = world();
    const eng::TypeId mode = teleportModeType(gs(w).telep[0]);
    if (mode == eng::kNoType) return;
    w.create(mode, exit.x - kLeftOfExit, exit.y);
    w.destroy(*this);
}

}  // namespace game
