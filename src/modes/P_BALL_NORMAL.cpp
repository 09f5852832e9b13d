/*
 * Runs the cube through each step. The begin step ends orb flight on a release, the step turns and
 * moves the cube according to the flight state, and the end step starts jumps and leaves the
 * trail. The angle, gravity sign, direction and flight state live in GameState, where portals,
 * orbs and landings change them for the following steps to read. The cube itself is invisible; its
 * icon layers are made and removed along with it.
 */
#include "modes/P_BALL_NORMAL.h"

#include "core/named_types.h"
#include "effects/O_ONDA.h"
#include "effects/O_RAYITO_XD.h"
#include "effects/O_RESPLANDOR_XD.h"
#include "effects/TrailSquare.h"
#include "icons/O_CUBE_PRIMARIO.h"
#include "icons/O_CUBE_SECUNDARIO.h"
#include "icons/O_CUBE_TERCERO.h"
#include "level/O_ORBE_CIAN.h"
#include "level/O_PORTAL_DERECHA.h"
#include "level/O_PORTAL_GRAVEDAD_INVERSA.h"
#include "level/O_PORTAL_GRAVEDAD_NORMAL.h"
#include "level/O_PORTAL_IZQUIERDA.h"
#include "level/O_TELEPORT_ENTRADA.h"
#include "level/touch_tests.h"
#include "modes/mode_rules.h"

namespace game {

namespace {

// The values of juego[0] under which a cube sets itself up; ThreeD is the one without icon layers.
enum class PlayStyle : int { Level = 1, Vertical = 2, ThreeD = 3 };

constexpr double kBeginSideTest = 8;
constexpr double kStepSideTest = 10;
// How near the floor side a surface must be for a jump.
constexpr double kJumpReach = 3;
constexpr int kTrailCap = 6;
// The never-reached restart timer of a removed cube.
constexpr int kDeadCubeTimer = 60;

bool playStyleIs(const GameState& s, PlayStyle p) { return s.juego[0] == static_cast<int>(p); }

// Spin per airborne step: rightward under ground-below turns clockwise.
double airSpin(const GameState& s) {
    // Rightward with the ground below gives -7 a step. Changing either the direction or the
    // gravity gives +7, and changing both gives -7 again.
    const bool right = s.dimension[0] != 1;
    const bool groundBelow = s.gravedad[0] != -1;
    return right == groundBelow ? -kCubeSpin : kCubeSpin;
}

}  // namespace

// Exactly 360 or -360 is kept; 361 becomes 0.
double clampCubeAngle(double a) { return (a > 360 || a < -360) ? 0 : a; }

// The range ends are excluded, so -100 snaps to -90 but -225 is in no range. Lowering by 360 on a
// landing shows the same picture and brings positive angles into the ranges: 100 becomes -260,
// which the next snap turns into -270.
double snapCubeAngle(double a, bool landing) {
    if (a > -315 && a < -226) return -270;
    if (a > -225 && a < -136) return -180;
    if (a > -135 && a < -46) return -90;
    return landing ? a - 360 : a;
}

void P_BALL_NORMAL::describe(eng::TypeBuilder<P_BALL_NORMAL>& t) {
    t.name("P_BALL_NORMAL").number(455).sprite("S_MASCARA_JUGADOR").visible(false);
    // Only these two contacts are registered here; blocks, portals and teleports arrive through
    // handlers overridden from O_PLAYER_CONTROL.
    t.collision(&P_BALL_NORMAL::onCyanOrb);
    t.collision(&P_BALL_NORMAL::onFreeze);
}

void P_BALL_NORMAL::onCreate() {
    eng::World& w = world();
    GameState& s = gs(w);
    const bool level = playStyleIs(s, PlayStyle::Level);
    const bool vertical = playStyleIs(s, PlayStyle::Vertical);
    const bool threeD = playStyleIs(s, PlayStyle::ThreeD);
    // Under any other play style nothing is set up, not even the size.
    if (!level && !vertical && !threeD) return;
    w.create<O_RAYITO_XD>(x, y);
    removeKillList(w);
    tamano = kNormalSize;
    s.xang = 0;
    if (!threeD) {
        w.create<O_CUBE_PRIMARIO>(x, y);
        w.create<O_CUBE_SECUNDARIO>(x, y);
    }
    applyMaskScale();
    // destroyAll clears these layers from the whole world, not just those of this cube.
    if (threeD) {
        w.destroyAll<O_CUBE_TERCERO>();
        w.destroyAll<O_CUBE_SECUNDARIO>();
        w.destroyAll<O_CUBE_PRIMARIO>();
    }
}

void P_BALL_NORMAL::onDestroy() {
    destroyAllNamed(world(), {"O_FLAMITA_XD"});
    destroyOwnLayers(*this, eng::typeOf<O_CUBE_PRIMARIO>());
    destroyOwnLayers(*this, eng::typeOf<O_CUBE_SECUNDARIO>());
    alarm[0] = kDeadCubeTimer;
}

void P_BALL_NORMAL::onAlarm(int n) {
    if (n == 0) world().restartRoom();
}

void P_BALL_NORMAL::onBeginStep() {
    eng::World& w = world();
    GameState& s = gs(w);
    carryFlame(*this);
    // Without a flight there is nothing for a release to end, so leaving early loses no state.
    if (s.modo[0] == static_cast<int>(Flight::None) && sideTest(*this, kBeginSideTest)) return;
    if (touchReleasedEither(w)) s.modo[0] = static_cast<int>(Flight::None);
}

void P_BALL_NORMAL::onStep() {
    eng::World& w = world();
    GameState& s = gs(w);
    x = runnerX(w, x);
    s.teni = tamano;
    s.xang = clampCubeAngle(s.xang.real());
    if (playStyleIs(s, PlayStyle::Vertical)) w.view().follow = id();
    // A positive side test skips the spin, pull and flight below for this step.
    if (sideTest(*this, kStepSideTest)) return;

    if (s.modo[0] == static_cast<int>(Flight::None)) {
        if (freeBelow(*this)) {
            s.xang = s.xang.real() + airSpin(s);
            pullTowardGround(*this, kCubeGravity);
        } else {
            // Passing false matters on the ground: with true, an angle in no range would drop by
            // 360 every step.
            s.xang = snapCubeAngle(s.xang.real(), false);
        }
    } else if (s.modo[0] == static_cast<int>(Flight::Straight)) {
        // Ten degrees a step is a full turn in 36 steps; once past -360 the clamp above restarts
        // the angle at 0.
        s.xang = s.xang.real() - kCubeFlightSpin;
        gravity = 0;
        setVspeed(0);
    } else if (s.modo[0] == static_cast<int>(Flight::Rising)) {
        // The pull is left as it was: the cube climbs against it.
        if (freeBelow(*this) && s.gravedad[0] == 1) {
            s.xang = s.xang.real() - kCubeFlightSpin;
            setVspeed(-kCubeRiseSpeed);
        } else if (freeBelow(*this) && s.gravedad[0] == -1) {
            s.xang = s.xang.real() + kCubeFlightSpin;
            setVspeed(kCubeRiseSpeed);
        }
    }
}

void P_BALL_NORMAL::onBlock(O_BLOQUE_SOLIDO&) {
    eng::World& w = world();
    GameState& s = gs(w);
    s.xang = clampCubeAngle(s.xang.real());
    landOnBlock(*this);
    // Runs after landOnBlock and squares the angle at once, without waiting for the next step.
    s.xang = snapCubeAngle(s.xang.real(), true);
    static const NamedType kSkin{"object361"};
    const eng::TypeId skin = kSkin.id();
    // The type is looked up by name, and the pictures are left alone if there is none.
    if (skin != eng::kNoType) {
        for (eng::Instance* k : w.instancesOf(skin)) {
            k->setSprite(w.sprite("S_ICONOS_3D_CUBO"));
            k->frame = 0;
            k->animSpeed = 0;
        }
    }
}

void P_BALL_NORMAL::onGravityNormal(O_PORTAL_GRAVEDAD_NORMAL& portal) {
    if (!portal.ready()) return;
    GameState& s = gs(*this);
    s.modo[0] = static_cast<int>(Flight::None);
    // Negating the angle turns the cube's tilt over along with gravity. Any orb flight ends here
    // too.
    s.xang = -s.xang.real();
    s.gravedad = 1;
    portal.arm();
}

void P_BALL_NORMAL::onGravityInverse(O_PORTAL_GRAVEDAD_INVERSA& portal) {
    if (!portal.ready()) return;
    GameState& s = gs(*this);
    s.modo[0] = static_cast<int>(Flight::None);
    s.xang = -s.xang.real();
    s.gravedad = -1;
    portal.arm();
}

void P_BALL_NORMAL::onLeftPortal(O_PORTAL_IZQUIERDA& portal) {
    // The glow is made before the ready test, so it appears even on contacts that change nothing
    // else.
    world().create<O_RESPLANDOR_XD>(0, 0);
    if (!portal.ready()) return;
    gs(*this).dimension = 1;
    portal.arm();
}

void P_BALL_NORMAL::onRightPortal(O_PORTAL_DERECHA& portal) {
    world().create<O_RESPLANDOR_XD>(0, 0);
    if (!portal.ready()) return;
    gs(*this).dimension = 0;
    portal.arm();
}

void P_BALL_NORMAL::onCyanOrb(O_ORBE_CIAN& orb) {
    eng::World& w = world();
    // Touching the orb is not enough: a touch must be held at the time.
    if (!touchHeldEither(w) || !orb.ready()) return;
    GameState& s = gs(w);
    w.create<O_RESPLANDOR_XD>(w.view().x, w.view().y);
    s.xang = -s.xang.real();
    if (s.gravedad == 1) {
        setVspeed(-kCubeOrbHop);
        s.gravedad = -1;
    } else if (s.gravedad == -1) {
        // This must stay an else branch; a separate test would see the -1 just set and turn
        // gravity straight back.
        setVspeed(kCubeOrbHop);
        s.gravedad = 1;
    }
    orb.arm();
    w.create<O_ONDA>(orb.x, orb.y);
}

void P_BALL_NORMAL::onTeleport(O_TELEPORT_ENTRADA& entrance) {
    eng::World& w = world();
    createNamed(w, "TELEPORT_SYSTEM", x, y);
    destroyAllNamed(w, {"O_CAMERA_CONTROL"});
    w.destroy(entrance);
    w.destroy(*this);
    // Records that the cube was the mode that entered the teleport.
    gs(w).telep = static_cast<int>(ModeCode::Cube);
}

void P_BALL_NORMAL::onEndStep() {
    eng::World& w = world();
    GameState& s = gs(w);
    if (touchHeldEither(w)) {
        // A held touch jumps again at each landing, as this tests for a touch being held, not for
        // a new press. A surface within 3 units on the ground side is enough.
        if (s.gravedad[0] == 1 && !w.placeFree(*this, x, y + kJumpReach)) {
            setVspeed(-kCubeJumpSpeed);
        } else if (s.gravedad[0] == -1 && !w.placeFree(*this, x, y - kJumpReach)) {
            setVspeed(kCubeJumpSpeed);
        }
    }
    leaveTrail(*this, kTrailCap, kTrailCap);
    // An unknown size leaves the scale as it was.
    if (isKnownSize(tamano)) xscale = yscale = tamano;
}

}  // namespace game
