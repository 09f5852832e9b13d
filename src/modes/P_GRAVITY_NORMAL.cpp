/*
 * Flips the gravity from a held touch while resting on a surface, and otherwise follows the
 * runner's x under a steady pull. The begin step reads the touch and writes `gravedad`; the step,
 * which comes after it, then renews the pull for the side now set. `salto` keeps one touch from
 * flipping twice.
 */
#include "modes/P_GRAVITY_NORMAL.h"

#include "effects/O_RAYITO_XD.h"
#include "effects/TrailSquare.h"
#include "icons/O_BALL_FAKE_01.h"
#include "icons/O_BALL_FAKE_02.h"
#include "level/O_TELEPORT_ENTRADA.h"
#include "level/touch_tests.h"
#include "modes/mode_rules.h"

namespace game {

namespace {

constexpr double kLandingSideTest = 10;
constexpr int kTrailCap = 6;

}  // namespace

void P_GRAVITY_NORMAL::describe(eng::TypeBuilder<P_GRAVITY_NORMAL>& t) {
    t.name("P_GRAVITY_NORMAL").number(466).sprite("S_MASCARA_MODOS").visible(false);
}

void P_GRAVITY_NORMAL::onCreate() {
    eng::World& w = world();
    w.create<O_RAYITO_XD>(x, y);
    // Moved before the layers are made, so they start at the runner's x.
    x = runnerX(w, x);
    tamano = kNormalSize;
    salto = 0;
    removeKillList(w);
    w.create<O_BALL_FAKE_02>(x, y);
    w.create<O_BALL_FAKE_01>(x, y);
    xscale = yscale = tamano;
}

void P_GRAVITY_NORMAL::onBeginStep() {
    eng::World& w = world();
    GameState& s = gs(w);
    leaveTrail(*this, kTrailCap, kTrailCap);
    if (touchHeldEither(w) && salto == 0 && onSurface(*this)) {
        const int toward = towardGround(s);
        if (toward != 0) {
            salto = 1;
            // Away from the old ground: with `toward` 1 the speed becomes -3 and `gravedad` -1.
            setVspeed(-toward * kBallPush);
            s.gravedad = -toward;
        }
    }
    if (touchReleasedEither(w)) {
        salto = 0;
        s.modo[0] = static_cast<int>(Flight::None);
    }
}

void P_GRAVITY_NORMAL::onStep() {
    eng::World& w = world();
    x = runnerX(w, x);
    publishSizeAndAngle(*this);
    carryFlame(*this);
    // Any other flight keeps the pull last set.
    if (gs(w).modo[0] == static_cast<int>(Flight::None)) refreshGravity(*this, kBallGravity);
}

void P_GRAVITY_NORMAL::onBlock(O_BLOQUE_SOLIDO&) {
    landOnBlock(*this);
    sideTest(*this, kLandingSideTest);
}

void P_GRAVITY_NORMAL::onTeleport(O_TELEPORT_ENTRADA& entrance) { enterTeleport(*this, entrance, ModeCode::Ball); }

}  // namespace game
