/*
 * Flips the gravity on each press and lets a light pull bend the flight toward the new side. The
 * begin step writes `gravedad`, and the step reads it to set the pull and cut the speed. Landing
 * is done here in full, without the shared landing helper that other modes call.
 */
#include "modes/P_SWING_NORMAL.h"

#include "effects/O_RAYITO_XD.h"
#include "effects/TrailSquare.h"
#include "icons/O_SWING_FLAMITA.h"
#include "icons/O_SWING_PRIMARIO.h"
#include "icons/O_SWING_SECUNDARIO.h"
#include "level/O_TELEPORT_ENTRADA.h"
#include "level/touch_tests.h"
#include "modes/mode_rules.h"

namespace game {

namespace {

constexpr double kSideTest = 8;
constexpr int kTrailCap = 6;
constexpr double kDown = 270;
constexpr double kLandingDrop = 2;
constexpr double kLandingSettle = 1;

}  // namespace

void P_SWING_NORMAL::describe(eng::TypeBuilder<P_SWING_NORMAL>& t) {
    t.name("P_SWING_NORMAL").number(487).sprite("S_MASCARA_MODOS").visible(false);
}

void P_SWING_NORMAL::onCreate() {
    eng::World& w = world();
    w.create<O_RAYITO_XD>(x, y);
    removeKillList(w);
    x = runnerX(w, x);
    tamano = kNormalSize;
    w.create<O_SWING_PRIMARIO>(x, y);
    w.create<O_SWING_SECUNDARIO>(x, y);
    w.create<O_SWING_FLAMITA>(x, y);
    applyMaskScale();
    angle = 0;
}

void P_SWING_NORMAL::onBeginStep() {
    eng::World& w = world();
    GameState& s = gs(w);
    if (sideTest(*this, kSideTest)) return;
    // No ground test and no latch: every press flips once.
    if (!touchPressedEither(w)) return;
    // The else matters: two plain ifs would flip 1 to -1 and straight back.
    if (s.gravedad[0] == 1) {
        s.gravedad = -1;
    } else if (s.gravedad[0] == -1) {
        s.gravedad = 1;
    }
}

void P_SWING_NORMAL::onStep() {
    eng::World& w = world();
    GameState& s = gs(w);
    leaveTrail(*this, kTrailCap, kTrailCap);
    publishSizeAndAngle(*this);
    x = runnerX(w, x);
    // Every step, so a flip of this begin step acts in this step's motion.
    const int toward = towardGround(s);
    if (toward == 0) return;
    pullTowardGround(*this, kSwingGravity);
    // Only speed away from the gravity side is cut. A fall at 20 stays 20 under `toward` 1, but
    // after a flip to -1 it counts as moving away and becomes 15.
    if (toward == 1 && vspeed() < -kSwingCap) setVspeed(-kSwingCap);
    if (toward == -1 && vspeed() > kSwingCap) setVspeed(kSwingCap);
}

void P_SWING_NORMAL::onBlock(O_BLOQUE_SOLIDO&) {
    eng::World& w = world();
    GameState& s = gs(w);
    alpha = 1;
    // These slots are shared with other modes: `modo`[2] at 1 is the rei's glide, and `modo`[1] at
    // 1 is the spider's running state.
    s.modo[2] = 0;
    s.modo[1] = 1;
    s.modo[0] = static_cast<int>(Flight::None);
    setHspeed(kSwingLandingSpeed);
    if (vspeed() > 0) w.moveContactSolid(*this, kDown, kLandingDrop);
    w.moveContactSolid(*this, direction(), kLandingSettle);
    // Cleared last, since the fall test and the settling direction above both depend on the
    // vertical speed.
    setVspeed(0);
}

void P_SWING_NORMAL::onTeleport(O_TELEPORT_ENTRADA& entrance) { enterTeleport(*this, entrance, ModeCode::Swing); }

}  // namespace game
