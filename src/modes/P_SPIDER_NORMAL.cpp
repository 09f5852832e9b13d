/*
 * Shoots from one ground to the other on a held touch. The begin step starts the shot by flipping
 * `gravedad` and setting `modo`[1] to 0; the step then drives the crossing, or renews the normal
 * pull once `modo`[1] is 1. `salto` is separate from that state, so a touch still held after the
 * crossing starts no second shot.
 */
#include "modes/P_SPIDER_NORMAL.h"

#include "effects/O_RAYITO_XD.h"
#include "icons/O_SPIDER_PRIMARIO.h"
#include "icons/S_SPIDER_SECUNDARIO.h"
#include "level/O_TELEPORT_ENTRADA.h"
#include "level/touch_tests.h"
#include "modes/mode_rules.h"

namespace game {

namespace {

constexpr double kSideTest = 8;
// `modo`[1]: 0 while a shot is under way.
constexpr int kShooting = 0;
constexpr int kRunning = 1;

}  // namespace

void P_SPIDER_NORMAL::describe(eng::TypeBuilder<P_SPIDER_NORMAL>& t) {
    t.name("P_SPIDER_NORMAL").number(484).sprite("S_MASCARA_MODOS").visible(false);
}

void P_SPIDER_NORMAL::onCreate() {
    eng::World& w = world();
    w.create<O_RAYITO_XD>(x, y);
    x = runnerX(w, x);
    tamano = kNormalSize;
    salto = 0;
    // Before the layers: they take size and mirror when they are made.
    publishSizeAndAngle(*this);
    removeKillList(w);
    w.create<O_SPIDER_PRIMARIO>(x, y);
    w.create<S_SPIDER_SECUNDARIO>(x, y);
    applyMaskScale();
    angle = 0;
}

void P_SPIDER_NORMAL::onBeginStep() {
    eng::World& w = world();
    GameState& s = gs(w);
    if (sideTest(*this, kSideTest)) return;
    // All three must hold before anything changes: a touch, an open latch and a surface.
    if (!touchHeldEither(w) || salto != 0 || !onSurface(*this)) return;
    const int toward = towardGround(s);
    if (toward == 0) return;
    w.create<O_RAYITO_XD>(x, y);
    s.modo[1] = kShooting;
    salto = 1;
    // Moved without a collision test.
    y -= toward * kSpiderLift;
    // Flipped after the lift, which needs the old side: with `toward` 1, y drops by 5, `gravedad`
    // becomes -1 and the step sets a speed of -45.
    s.gravedad = -toward;
}

void P_SPIDER_NORMAL::onStep() {
    eng::World& w = world();
    GameState& s = gs(w);
    publishSizeAndAngle(*this);
    x = runnerX(w, x);
    if (s.modo[1] == kShooting) {
        alpha = 0;
        // Toward the new ground; the pull is left as it was.
        if (freeBelow(*this)) {
            if (s.gravedad[0] == 1) setVspeed(kSpiderShot);
            if (s.gravedad[0] == -1) setVspeed(-kSpiderShot);
        }
    } else if (s.modo[1] == kRunning) {
        refreshGravity(*this, kSpiderGravity);
    }
    // Tested after the shot branch, so a shot still gets its speed in the release step; the normal
    // pull returns in the next one.
    if (touchReleasedEither(w)) {
        s.modo[1] = kRunning;
        salto = 0;
    }
}

void P_SPIDER_NORMAL::onEndStep() {
    // With no run speed to read, the horizontal speed stays as it was.
    if (auto v = signedRunSpeed(gs(*this))) setHspeed(*v);
}

void P_SPIDER_NORMAL::onTeleport(O_TELEPORT_ENTRADA& entrance) { enterTeleport(*this, entrance, ModeCode::Spider); }

}  // namespace game
