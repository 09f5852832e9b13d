/*
 * Rises at a fixed speed from a touch on a surface until the release, and falls under a renewed
 * pull otherwise. The shared `vuela` carries this between handlers: the begin step sets it to 1,
 * and the step acts on it and clears it on a release.
 */
#include "modes/P_ROBOT_NORMAL.h"

#include "effects/O_RAYITO_XD.h"
#include "effects/TrailSquare.h"
#include "icons/O_ROBOT_PRIMARIO.h"
#include "icons/O_ROBOT_SECU.h"
#include "level/O_TELEPORT_ENTRADA.h"
#include "level/touch_tests.h"
#include "modes/mode_rules.h"

namespace game {

namespace {

constexpr double kSideTest = 8;
constexpr int kTrailCap = 6;

}  // namespace

void P_ROBOT_NORMAL::describe(eng::TypeBuilder<P_ROBOT_NORMAL>& t) {
    t.name("P_ROBOT_NORMAL").number(481).sprite("S_MASCARA_MODOS").visible(false);
}

void P_ROBOT_NORMAL::onCreate() {
    eng::World& w = world();
    w.create<O_RAYITO_XD>(x, y);
    x = runnerX(w, x);
    tamano = kNormalSize;
    // `vuela` lives in the game state and outlasts any one robot; without this a new robot could
    // start out rising.
    gs(w).vuela = 0;
    removeKillList(w);
    w.create<O_ROBOT_PRIMARIO>(x, y);
    w.create<O_ROBOT_SECU>(x, y);
    applyMaskScale();
}

void P_ROBOT_NORMAL::onBeginStep() {
    eng::World& w = world();
    GameState& s = gs(w);
    leaveTrail(*this, kTrailCap, kTrailCap);
    if (sideTest(*this, kSideTest)) return;
    // The touch only has to be held, so one begun in the air starts the rise once the robot
    // stands.
    if (touchHeldEither(w) && s.vuela[0] == 0 && onSurface(*this)) s.vuela = 1;
}

void P_ROBOT_NORMAL::onStep() {
    eng::World& w = world();
    GameState& s = gs(w);
    publishSizeAndAngle(*this);
    x = runnerX(w, x);
    if (s.vuela[0] == 0) {
        refreshGravity(*this, kRobotGravity);
    } else if (s.vuela[0] == 1) {
        // Set anew each step; the pull last set still acts in the motion.
        const int toward = towardGround(s);
        // Away from the ground: `toward` 1 gives -10. With `toward` 0 the speed is left alone.
        if (toward != 0) setVspeed(-toward * kRobotRise);
    }
    // After the rise speed: the robot still rises in the release step.
    if (touchReleasedEither(w)) s.vuela = 0;
}

void P_ROBOT_NORMAL::onBlock(O_BLOQUE_SOLIDO&) {
    landOnBlock(*this);
    sideTest(*this, kSideTest);
}

void P_ROBOT_NORMAL::onTeleport(O_TELEPORT_ENTRADA& entrance) { enterTeleport(*this, entrance, ModeCode::Robot); }

}  // namespace game
