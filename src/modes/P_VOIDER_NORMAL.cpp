/*
 * A press on the ground carries this mode through the surface and turns gravity over. Creation
 * makes the layers and clears those of other modes; after that the begin step handles the press,
 * while the step follows the runner and renews the pull. The gravity sign sits in the shared game
 * state, so the flip, the ground test and the pull all work from one value.
 */
#include "modes/P_VOIDER_NORMAL.h"

#include "core/named_types.h"
#include "effects/O_RAYITO_XD.h"
#include "effects/TrailSquare.h"
#include "icons/O_VOIDER_PRIMARIO.h"
#include "icons/O_VOIDER_SECUNDARIO.h"
#include "icons/O_VOIDER_TERCERO.h"
#include "level/O_TELEPORT_ENTRADA.h"
#include "level/touch_tests.h"
#include "modes/mode_rules.h"

namespace game {

namespace {

constexpr double kLandingSideTest = 10;
constexpr int kTrailCap = 6;

}  // namespace

void P_VOIDER_NORMAL::describe(eng::TypeBuilder<P_VOIDER_NORMAL>& t) {
    t.name("P_VOIDER_NORMAL").sprite("S_MASCARA_MODOS").visible(false);
}

void P_VOIDER_NORMAL::onCreate() {
    eng::World& w = world();
    w.create<O_RAYITO_XD>(x, y);
    // Before the kill list, which names no voider layer.
    w.create<O_VOIDER_TERCERO>(x, y);
    w.create<O_VOIDER_SECUNDARIO>(x, y);
    w.create<O_VOIDER_PRIMARIO>(x, y);
    x = runnerX(w, x);
    tamano = kNormalSize;
    removeKillList(w);
    xscale = yscale = tamano;
    angle = 0;
}

void P_VOIDER_NORMAL::onDestroy() {
    eng::World& w = world();
    destroyAllNamed(w, {"O_FLAMITA_XD"});
    // Layer 1 takes its own layers 2 and 3; a newer voider's set, made
    // before this removal at a voider portal, stays.
    destroyMadeBy<O_VOIDER_PRIMARIO>(w, serial());
}

void P_VOIDER_NORMAL::onBeginStep() {
    eng::World& w = world();
    GameState& s = gs(w);
    leaveTrail(*this, kTrailCap, kTrailCap);
    if (!touchPressedEither(w) || !onSurface(*this)) return;
    // With gravity 1 and y at 300, y becomes 405 and gravity -1; a pass from there leads back to
    // 300 and gravity 1.
    const int toward = towardGround(s);
    if (toward == 0) return;
    // The new place is not tested.
    y += toward * kVoiderPass;
    s.gravedad = -toward;
}

void P_VOIDER_NORMAL::onStep() {
    eng::World& w = world();
    x = runnerX(w, x);
    publishSizeAndAngle(*this);
    carryFlame(*this);
    // A running flight keeps its own pull; landing on a block sets the flight to None, which lets
    // this refresh resume.
    if (gs(w).modo[0] == static_cast<int>(Flight::None)) refreshGravity(*this, kVoiderGravity);
}

void P_VOIDER_NORMAL::onBlock(O_BLOQUE_SOLIDO&) {
    // The side test comes last because it can kill the mode, and it then looks from the settled
    // position.
    landOnBlock(*this);
    sideTest(*this, kLandingSideTest);
}

void P_VOIDER_NORMAL::onTeleport(O_TELEPORT_ENTRADA& entrance) { enterTeleport(*this, entrance, ModeCode::Voider); }

}  // namespace game
