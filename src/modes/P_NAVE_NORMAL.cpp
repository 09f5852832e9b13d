/*
 * Flies by choosing the direction of a pull in every step. The begin step sets the pull toward the
 * ground and limits the vertical speed, the step turns the pull away while a button is held and
 * publishes the tilt, and the end step puts the plain scale back. Portals change the shared
 * `gravedad` or `dimension`, which the scale and the tilt read afterwards.
 */
#include "modes/P_NAVE_NORMAL.h"

#include <algorithm>

#include "core/named_types.h"
#include "effects/O_RAYITO_XD.h"
#include "effects/TrailSquare.h"
#include "icons/O_NAVE_PRIMARIA.h"
#include "icons/O_NAVE_SECUNDARIA.h"
#include "icons/three_layer_icon.h"
#include "level/O_PORTAL_DERECHA.h"
#include "level/O_PORTAL_GRAVEDAD_INVERSA.h"
#include "level/O_PORTAL_GRAVEDAD_NORMAL.h"
#include "level/O_PORTAL_IZQUIERDA.h"
#include "level/O_TELEPORT_ENTRADA.h"
#include "level/touch_tests.h"
#include "modes/mode_rules.h"

namespace game {

namespace {

constexpr double kSideTest = 8;
constexpr double kLandingSideTest = 10;
constexpr int kTrailCap = 6;
constexpr int kThreeD = 3;

}  // namespace

void P_NAVE_NORMAL::describe(eng::TypeBuilder<P_NAVE_NORMAL>& t) {
    t.name("P_NAVE_NORMAL").number(459).sprite("S_MASCARA_NAVE").visible(false);
}

void P_NAVE_NORMAL::scaleMirrored() {
    const std::optional<Mirror> m = mirrorNow(world());
    // With no mirror to read or a size that is not known, both scales stay as they were.
    if (!m || !isKnownSize(tamano)) return;
    // The mirror is tested as bits, so both axes can flip together; with the horizontal bit alone,
    // xscale is -tamano and yscale is tamano.
    const int code = static_cast<int>(*m);
    xscale = (code & static_cast<int>(Mirror::Horizontal)) ? -tamano : tamano;
    yscale = (code & static_cast<int>(Mirror::Vertical)) ? -tamano : tamano;
}

void P_NAVE_NORMAL::onCreate() {
    eng::World& w = world();
    const bool threeD = gs(w).juego[0] == kThreeD;
    if (threeD) createNamed(w, "object368", x, y);
    w.create<O_RAYITO_XD>(x, y);
    angle = 0;
    tamano = kNormalSize;
    removeKillList(w);
    w.create<O_NAVE_PRIMARIA>(x, y);
    w.create<O_NAVE_SECUNDARIA>(x, y);
    // Before the scale is set: the test runs at the default scale.
    if (sideTest(*this, kSideTest)) return;
    scaleMirrored();
    if (threeD) {
        // Comes after the creates above, because it takes away the layers just made there.
        destroyAllNamed(w, {"O_CUBE_NAVE_XD", "O_CUBE_NAVE_01", "O_CUBE_NAVE_02", "O_NAVE_PRIMARIA",
                            "O_NAVE_SECUNDARIA", "O_NAVE_TERCERA"});
    }
}

void P_NAVE_NORMAL::onBeginStep() {
    carryFlame(*this);
    // A flight other than None skips the side test altogether.
    if (gs(*this).modo[0] == static_cast<int>(Flight::None) && sideTest(*this, kSideTest)) return;
    leaveTrail(*this, kTrailCap, kTrailCap);
    // Set before the step looks at the buttons, so a release needs no code of its own.
    pullTowardGround(*this, kShipGravity);
    // Limits both directions: -15 becomes -12 and 15 becomes 12.
    setVspeed(std::clamp(vspeed(), -kShipSpeedCap, kShipSpeedCap));
    scaleMirrored();
}

void P_NAVE_NORMAL::onStep() {
    eng::World& w = world();
    GameState& s = gs(w);
    if (s.dimension[0] == 0) {
        // At a vspeed of 12 this gives -33.6, and 33.6 in the other run direction.
        s.xang = -kShipTilt * vspeed();
    } else if (s.dimension[0] == 1) {
        s.xang = kShipTilt * vspeed();
    }
    x = runnerX(w, x);
    s.teni = tamano;
    // Each button is its own test; both held reverse the pull once.
    if (Touch_Held(w, TouchButton::Right)) pullAwayFromGround(*this, kShipGravity);
    if (Touch_Held(w, TouchButton::Left)) pullAwayFromGround(*this, kShipGravity);
}

void P_NAVE_NORMAL::onEndStep() {
    if (isKnownSize(tamano)) {
        // Ends the mirrored scale of the begin step, which therefore holds only between the two
        // handlers.
        xscale = yscale = tamano;
        angle = 0;
    }
}

void P_NAVE_NORMAL::onBlock(O_BLOQUE_SOLIDO&) {
    // Tested before landing: when it reports true, the ship is not landed on the block.
    if (sideTest(*this, kLandingSideTest)) return;
    landOnBlock(*this);
}

void P_NAVE_NORMAL::setGravity(int gravedad, O_ACT& portal) {
    // A portal that is not ready changes nothing, and it is armed only after its change is made.
    if (!portal.ready()) return;
    GameState& s = gs(*this);
    // Ending the flight also brings back the side test in the begin step.
    s.modo[0] = static_cast<int>(Flight::None);
    s.gravedad = gravedad;
    portal.arm();
}

void P_NAVE_NORMAL::onGravityNormal(O_PORTAL_GRAVEDAD_NORMAL& portal) { setGravity(1, portal); }
void P_NAVE_NORMAL::onGravityInverse(O_PORTAL_GRAVEDAD_INVERSA& portal) { setGravity(-1, portal); }

void P_NAVE_NORMAL::turnTo(int dimension, O_ACT& portal) {
    if (!portal.ready()) return;
    eng::World& w = world();
    destroyAllNamed(w, {"O_CAMERA_CONTROL"});
    // Written before the new camera control is made, so that one can read the new direction from
    // its creation on.
    gs(w).dimension = dimension;
    // At the mode object `play` names, which while the ship runs is the ship.
    createNamed(w, "O_CAMERA_CONTROL", x, y);
    portal.arm();
}

void P_NAVE_NORMAL::onLeftPortal(O_PORTAL_IZQUIERDA& portal) { turnTo(1, portal); }
void P_NAVE_NORMAL::onRightPortal(O_PORTAL_DERECHA& portal) { turnTo(0, portal); }

void P_NAVE_NORMAL::onTeleport(O_TELEPORT_ENTRADA& entrance) { enterTeleport(*this, entrance, ModeCode::Ship); }

}  // namespace game
