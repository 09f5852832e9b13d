/*
 * Hops on each press, in the air as well as on a surface, and falls under a capped pull between
 * hops. The begin step turns presses into speed and ends a flight on release; the step then acts
 * on `modo`[0], which selects falling, rising or level flight. The layers made on creation are
 * removed again with the UFO, matched by its serial.
 */
#include "modes/P_UFO_NORMAL.h"

#include "core/named_types.h"
#include "effects/O_RAYITO_XD.h"
#include "effects/TrailSquare.h"
#include "icons/O_CUBE_UFO_01.h"
#include "icons/O_CUBE_UFO_02.h"
#include "icons/O_CUBE_UFO_XD.h"
#include "icons/O_UFO_PRIMARIO.h"
#include "icons/O_UFO_SECUNDARIO.h"
#include "icons/O_UFO_TERCERO.h"
#include "level/O_TELEPORT_ENTRADA.h"
#include "level/touch_tests.h"
#include "modes/mode_rules.h"

namespace game {

namespace {

constexpr double kSideTest = 8;
constexpr double kLandingSideTest = 10;
constexpr int kTrailCap = 5;

}  // namespace

void P_UFO_NORMAL::describe(eng::TypeBuilder<P_UFO_NORMAL>& t) {
    t.name("P_UFO_NORMAL").number(470).sprite("S_MASCARA_MODOS").visible(false);
}

void P_UFO_NORMAL::onCreate() {
    eng::World& w = world();
    w.create<O_RAYITO_XD>(x, y);
    // Set before the layers are made, so they start at the runner's x and not where the UFO was
    // created.
    x = runnerX(w, x);
    tamano = kNormalSize;
    removeKillList(w);
    w.create<O_UFO_PRIMARIO>(x, y);
    w.create<O_UFO_SECUNDARIO>(x, y);
    applyMaskScale();
}

void P_UFO_NORMAL::onDestroy() {
    eng::World& w = world();
    // Flames are removed by name alone, with no check of which object made them.
    destroyAllNamed(w, {"O_FLAMITA_XD"});
    // Only what this UFO made: a newer UFO's set, made before this removal
    // at a UFO portal, stays.
    destroyMadeBy<O_CUBE_UFO_01>(w, serial());
    destroyMadeBy<O_CUBE_UFO_XD>(w, serial());
    destroyMadeBy<O_CUBE_UFO_02>(w, serial());
    destroyMadeBy<O_UFO_PRIMARIO>(w, serial());
    destroyMadeBy<O_UFO_SECUNDARIO>(w, serial());
    destroyMadeBy<O_UFO_TERCERO>(w, serial());
}

void P_UFO_NORMAL::onBeginStep() {
    eng::World& w = world();
    GameState& s = gs(w);
    carryFlame(*this);
    // During a rising or level flight the side test is not run, so it cannot end this handler.
    if (s.modo[0] == static_cast<int>(Flight::None) && sideTest(*this, kSideTest)) return;
    const int toward = towardGround(s);
    if (Touch_Pressed(w, TouchButton::Left)) {
        // The speed is replaced, not added to, so a hop out of a fast fall starts as quickly as
        // one from rest. If both buttons go down in one step, the left one decides.
        if (toward != 0) setVspeed(-toward * kUfoHop);
    } else if (Touch_Pressed(w, TouchButton::Right)) {
        if (toward != 0) setVspeed(-toward * kUfoRightHop);
    }
    // Cleared before the step runs, so the pull is already back in the release step.
    if (touchReleasedEither(w)) s.modo[0] = static_cast<int>(Flight::None);
}

void P_UFO_NORMAL::onStep() {
    eng::World& w = world();
    GameState& s = gs(w);
    x = runnerX(w, x);
    publishSizeAndAngle(*this);
    const int toward = towardGround(s);
    if (s.modo[0] == static_cast<int>(Flight::None)) {
        if (!freeBelow(*this)) return;
        pullTowardGround(*this, kUfoGravity);
        // Cuts only the speed toward the ground; a hop away from it keeps its full speed.
        if (toward == 1 && vspeed() > kUfoFallCap) setVspeed(kUfoFallCap);
        if (toward == -1 && vspeed() < -kUfoFallCap) setVspeed(-kUfoFallCap);
    } else if (s.modo[0] == static_cast<int>(Flight::Rising)) {
        // The pull last set still acts in the motion.
        if (freeBelow(*this) && toward != 0) {
            // The UFO still keeps up with the run, because its x is taken from the runner at the
            // top of this handler.
            setHspeed(0);
            setVspeed(-toward * kUfoRise);
        }
    } else if (s.modo[0] == static_cast<int>(Flight::Straight)) {
        setHspeed(0);
        setVspeed(0);
        // Without this the pull last set would go on bending the level flight; the None branch
        // sets it again afterwards.
        gravity = 0;
    }
}

void P_UFO_NORMAL::onEndStep() {
    leaveTrail(*this, kTrailCap, kTrailCap);
    applyMaskScale();
}

void P_UFO_NORMAL::onBlock(O_BLOQUE_SOLIDO&) {
    // As with the ship, a true result here leaves out the landing.
    if (sideTest(*this, kLandingSideTest)) return;
    landOnBlock(*this);
}

void P_UFO_NORMAL::onTeleport(O_TELEPORT_ENTRADA& entrance) { enterTeleport(*this, entrance, ModeCode::Ufo); }

}  // namespace game
