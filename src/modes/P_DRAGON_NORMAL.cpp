#include "modes/P_DRAGON_NORMAL.h"

#include "effects/O_RAYITO_XD.h"
#include "effects/TrailSquare.h"
#include "icons/O_DRAGON_PRIMARIO.h"
#include "level/O_BLOQUE_SOLIDO.h"
#include "level/touch_tests.h"
#include "modes/mode_rules.h"

namespace game {

void P_DRAGON_NORMAL::describe(eng::TypeBuilder<P_DRAGON_NORMAL>& t) {
    t.name("P_DRAGON_NORMAL").sprite("S_DRAGON_NORMAL_01").depth(-100);
}

void P_DRAGON_NORMAL::onCreate() {
    eng::World& w = world();
    w.create<O_RAYITO_XD>(x, y);
    x = runnerX(w, x);
    tamano = kNormalSize;
    w.destroyAll<O_DRAGON_PRIMARIO>();
    removeKillList(w);
    w.create<O_DRAGON_PRIMARIO>(x, y);
    xscale = yscale = tamano;
    angle = 0;
    takeLane();
}

void P_DRAGON_NORMAL::onStep() {
    if (isKnownSize(tamano)) xscale = yscale = tamano;
    takeLane();
}

void P_DRAGON_NORMAL::onEndStep() {
    eng::World& w = world();
    GameState& s = gs(w);
    leaveTrail(*this, kDragonTrailCap, 0);
    if (s.dimension[0] == 0) setSprite(w.sprite("S_DRAGON_NORMAL_01"));
    if (s.dimension[0] == 1) setSprite(w.sprite("S_DRAGON_GRAV_01"));
    // The next step's step handler carries the dragon to the other lane.
    if (touchPressedEither(w)) {
        if (s.gravedad[0] == 1) {
            s.gravedad = -1;
        } else if (s.gravedad[0] == -1) {
            s.gravedad = 1;
        }
    }
}

void P_DRAGON_NORMAL::onBlock(O_BLOQUE_SOLIDO& block) {
    eng::World& w = world();
    w.burst(block.x, block.y, eng::BurstSize::Small, kDragonBurstColour);
    w.destroy(block);
}

void P_DRAGON_NORMAL::takeLane() {
    eng::World& w = world();
    const GameState& s = gs(w);
    // Set, not moved: the collision phase then finds every block it
    // overlaps here, and the put-back returns it to this same place.
    if (s.gravedad[0] == 1) {
        x = runnerX(w, x);
        y = w.view().y + kDragonUpperLane;
    } else if (s.gravedad[0] == -1) {
        x = runnerX(w, x);
        y = w.view().y + kDragonLowerLane;
    }
}

}  // namespace game
