#include "modes/P_WAVE_NORMAL.h"

#include "effects/O_RAYITO_XD.h"
#include "effects/TrailSquare.h"
#include "icons/O_WAVE_PRIMARIO.h"
#include "icons/O_WAVE_SECUNDARIO.h"
#include "level/O_PORTAL_DERECHA.h"
#include "level/O_PORTAL_GRAVEDAD_INVERSA.h"
#include "level/O_PORTAL_GRAVEDAD_NORMAL.h"
#include "level/O_PORTAL_IZQUIERDA.h"
#include "level/O_TELEPORT_ENTRADA.h"
#include "level/touch_tests.h"
#include "modes/O_WAVE_LINE.h"
#include "modes/mode_rules.h"

namespace game {

namespace {

constexpr double kSideTest = 8;
constexpr double kLandingSideTest = 10;
constexpr int kTrailCap = 5;
// Running left the heading points back: -215 up, 215 down.
constexpr double kLeftTurn = 180;

}  // namespace

void P_WAVE_NORMAL::describe(eng::TypeBuilder<P_WAVE_NORMAL>& t) {
    t.name("P_WAVE_NORMAL").sprite("S_MASCARA_WAVE").visible(false);
}

void P_WAVE_NORMAL::aim(bool againstGravity) {
    const GameState& s = gs(*this);
    const bool up = againstGravity == (s.gravedad[0] != -1);
    const bool left = s.dimension[0] == 1;
    if (left) {
        heading = up ? -(kLeftTurn + kWaveHeading) : kLeftTurn + kWaveHeading;
    } else {
        heading = up ? kWaveHeading : -kWaveHeading;
    }
    angle = heading;
    // A speed code outside the table keeps the speed set before.
    if (auto v = runSpeed(s.velocidad[0])) setVspeed(up ? -*v : *v);
}

void P_WAVE_NORMAL::startSegment() { world().create<O_WAVE_LINE>(x, y); }

void P_WAVE_NORMAL::onCreate() {
    eng::World& w = world();
    w.create<O_RAYITO_XD>(x, y);
    x = runnerX(w, x);
    tamano = kNormalSize;
    removeKillList(w);
    w.create<O_WAVE_PRIMARIO>(x, y);
    w.create<O_WAVE_SECUNDARIO>(x, y);
    xscale = yscale = tamano;
    // A touch held through the portal does not make it rise.
    aim(false);
}

void P_WAVE_NORMAL::onBeginStep() {
    GameState& s = gs(*this);
    s.xang = heading;
    s.teni = tamano;
    sideTest(*this, kSideTest);
}

void P_WAVE_NORMAL::onStep() {
    eng::World& w = world();
    GameState& s = gs(w);
    x = runnerX(w, x);
    leaveTrail(*this, kTrailCap, kTrailCap);
    s.xang = heading;
    if (isKnownSize(tamano)) xscale = yscale = tamano;
    // The layers show a new heading from the next begin step on.
    if (touchPressedEither(w)) {
        s.xang = heading;
        aim(true);
        startSegment();
    }
    // Applied after the press: a press and a release in one step move with
    // gravity.
    if (touchReleasedEither(w)) {
        s.xang = heading;
        aim(false);
        startSegment();
    }
}

void P_WAVE_NORMAL::onEndStep() {
    if (auto v = signedRunSpeed(gs(*this))) setHspeed(*v);
}

void P_WAVE_NORMAL::onBlock(O_BLOQUE_SOLIDO&) {
    landOnBlock(*this);
    sideTest(*this, kLandingSideTest);
}

void P_WAVE_NORMAL::turnGravity(int gravedad) {
    GameState& s = gs(*this);
    s.xang = heading;
    s.modo[0] = static_cast<int>(Flight::None);
    s.gravedad = gravedad;
    if (isKnownSize(tamano)) xscale = yscale = tamano;
    aim(false);
}

void P_WAVE_NORMAL::onGravityInverse(O_PORTAL_GRAVEDAD_INVERSA& portal) {
    if (!portal.ready()) return;
    turnGravity(-1);
    portal.arm();
}

void P_WAVE_NORMAL::onGravityNormal(O_PORTAL_GRAVEDAD_NORMAL& portal) {
    if (portal.ready()) turnGravity(1);
    // Re-armed in every step of overlap: it acts again 30 steps after the
    // wave has left it.
    portal.arm();
}

void P_WAVE_NORMAL::turnTo(int dimension, O_ACT& portal) {
    if (!portal.ready()) return;
    startSegment();
    gs(*this).dimension = dimension;
    portal.arm();
}

void P_WAVE_NORMAL::onLeftPortal(O_PORTAL_IZQUIERDA& portal) { turnTo(1, portal); }
void P_WAVE_NORMAL::onRightPortal(O_PORTAL_DERECHA& portal) { turnTo(0, portal); }

void P_WAVE_NORMAL::onTeleport(O_TELEPORT_ENTRADA& entrance) { enterTeleport(*this, entrance, ModeCode::Wave); }

}  // namespace game
