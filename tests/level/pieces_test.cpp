// The level pieces' table, contact by contact: every portal, trigger, orb and
// pad under both gravities, on the cube and on a bare mode that inherits every
// handler (so the rows the cube replaces are covered too), then the re-arm
// rules that only show over several steps.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/named_types.h"
#include "effects/O_FLAMITA_XD.h"
#include "effects/O_ONDA.h"
#include "effects/O_RAYITO_XD.h"
#include "effects/O_RESPLANDOR_XD.h"
#include "level/O_ACT.h"
#include "level/O_PLAYER_CONTROL.h"
#include "level/level_fixture.h"
#include "level/mode_table.h"
#include "level/object294.h"
#include "modes/P_BALL_NORMAL.h"

namespace {

using game::GameState;
using game::O_PLAYER_CONTROL;

// It adds no handler of its own, so each contact runs what O_PLAYER_CONTROL defines. The sprite
// gives it a mask to collide with.
class BareMode : public game::GameObject<BareMode, O_PLAYER_CONTROL> {
public:
    static void describe(eng::TypeBuilder<BareMode>& t) { t.name("FX_PIECES_BARE").sprite("S_MASCARA_JUGADOR"); }
};

// It marks a value the row does not predict. NAN is unequal to itself, so test for it with isnan
// and never with ==.
constexpr double kNone = NAN;
// How a row leaves the drawn angle `xang`, from what it was at the contact.
constexpr double kMirror = 1001, kNegate = 1002, kZero = 1003;

// Starting from 30, kMirror gives 150 and kNegate gives -30. Any other code falls through to 0, so
// kNone must be filtered out before the call.
double angleAfter(double code, double before) {
    if (code == kMirror) return 180 - before;
    if (code == kNegate) return -before;
    return 0;
}

// What one contact step leaves. `up` is the vertical speed away from the
// ground (kNone: untouched); `flips` turns gravity over.
struct Row {
    const char* type;
    // The button goes down just before the contact step. Orbs need it, while portals and pads act
    // on touch alone.
    bool held = false;
    double up = kNone;
    bool flips = false;
    // How many of each the one contact step must add, compared with the counts taken just before
    // it.
    int glows = 0, rings = 0;
    bool removed = false;
    double xang = kNone;  // the drawn angle after: see Angle
    // An extra check, run after the common ones. An empty function is skipped, so a row without
    // one can leave it out.
    std::function<void(GameState&, O_PLAYER_CONTROL&)> check = {};
    bool cubeOwn = false;  // the cube handles this piece itself: tested on the bare mode only
    // Set for pieces that force one direction whatever it was before. The common comparison with
    // the starting gravity is then left out and the row's own check tests the value.
    bool setsGravity = false;
};

// The initialisers go by position, so a new field belongs at the end of Row or every entry shifts.
// Speeds are relative to the gravity before the contact: O_ORBE_CIAN with up 3 leaves vspeed -3
// under gravity 1 and 3 under gravity -1, and turns gravity over in both cases. A negative up
// pushes towards the old ground.
const Row kRows[] = {
    {"O_PORTAL_GRAVEDAD_NORMAL", false, kNone, false, 1, 0, false, kNone,
     [](GameState& s, O_PLAYER_CONTROL&) { EXPECT_EQ(s.gravedad, 1); }, true, true},
    {"O_PORTAL_GRAVEDAD_INVERSA", false, kNone, false, 1, 0, false, kNone,
     [](GameState& s, O_PLAYER_CONTROL&) { EXPECT_EQ(s.gravedad, -1); }, true, true},
    {"O_PORTAL_TAMANO_NORMAL", false, kNone, false, 1, 0, false, kNone,
     [](GameState&, O_PLAYER_CONTROL& p) { EXPECT_DOUBLE_EQ(p.tamano, 0.5); }},
    {"O_PORTAL_TAMANO_MINI", false, kNone, false, 1, 0, false, kNone,
     [](GameState&, O_PLAYER_CONTROL& p) { EXPECT_DOUBLE_EQ(p.tamano, 0.25); }},
    {"O_PORTAL_TAMANO_GRANDE", false, kNone, false, 1, 0, false, kNone,
     [](GameState&, O_PLAYER_CONTROL& p) { EXPECT_DOUBLE_EQ(p.tamano, 0.75); }},
    {"O_ZOOM_CERCA", false, kNone, false, 0, 0, true, kNone,
     [](GameState& s, O_PLAYER_CONTROL&) { EXPECT_EQ(s.zoom, 3); }},
    {"O_ZOOM_NORMAL", false, kNone, false, 0, 0, true, kNone,
     [](GameState& s, O_PLAYER_CONTROL&) { EXPECT_EQ(s.zoom, 1); }},
    {"O_ZOOM_LEJOS", false, kNone, false, 0, 0, true, kNone,
     [](GameState& s, O_PLAYER_CONTROL&) { EXPECT_EQ(s.zoom, 2); }},
    {"O_ZOOM_MUY_LEJOS", false, kNone, false, 0, 0, true, kNone,
     [](GameState& s, O_PLAYER_CONTROL&) { EXPECT_EQ(s.zoom, 4); }},
    {"O_PORTAL_IZQUIERDA", false, kNone, false, 0, 0, false, kNone,
     [](GameState& s, O_PLAYER_CONTROL&) { EXPECT_EQ(s.dimension, 1); }, true},
    {"O_PORTAL_ESPEJO", false, kNone, false, 0, 0, false, kNone,
     [](GameState& s, O_PLAYER_CONTROL&) { EXPECT_EQ(s.flip, 1); }},
    {"O_PORTAL_SIN_ESPEJO", false, kNone, false, 0, 0, false, kNone,
     [](GameState& s, O_PLAYER_CONTROL&) { EXPECT_EQ(s.flip, 0); }},
    {"O_ANGULO_025", false, kNone, false, 0, 0, false, kNone,
     [](GameState& s, O_PLAYER_CONTROL&) {
         EXPECT_EQ(s.angle, 25);
         EXPECT_EQ(s.rotacion, 0);
     }},
    {"O_ANGULO_360", false, kNone, false, 0, 0, false, kNone,
     [](GameState& s, O_PLAYER_CONTROL&) {
         EXPECT_EQ(s.angle, 360);
         EXPECT_EQ(s.rotacion, 0);
     }},
    {"O_GIRO_MENOS", false, kNone, false, 0, 0, false, kNone,
     [](GameState& s, O_PLAYER_CONTROL&) { EXPECT_EQ(s.rotacion, -1); }},
    {"O_GIRO_MAS", false, kNone, false, 0, 0, false, kNone,
     [](GameState& s, O_PLAYER_CONTROL&) { EXPECT_EQ(s.rotacion, 1); }},
    {"O_GIRO_PARAR", false, kNone, false, 0, 0, false, kNone,
     [](GameState& s, O_PLAYER_CONTROL&) { EXPECT_EQ(s.rotacion, 0); }},
    {"O_PORTAL_VELOCIDAD_1", false, kNone, false, 1, 0, false, kNone,
     [](GameState& s, O_PLAYER_CONTROL&) { EXPECT_EQ(s.velocidad, 0.25); }},
    {"O_PORTAL_VELOCIDAD_7", false, kNone, false, 1, 0, false, kNone,
     [](GameState& s, O_PLAYER_CONTROL&) { EXPECT_EQ(s.velocidad, 5); }},
    {"O_ORBE_AMARILLO", true, 14, false, 1, 1},
    {"O_ORBE_ROSA", true, 10, false, 1, 1},
    {"O_ORBE_NARANJA", true, 23, false, 1, 1},
    {"O_ORBE_CIAN", true, 3, true, 1, 1, false, kMirror, {}, true},
    {"O_ORBE_VERDE", true, -15, true, 1, 1, false, kMirror},
    {"O_ORBE_NEGRO", true, -25, false, 1, 1},
    {"O_ORBE_VERDE_SALTO", true, 25, true, 1, 1},
    {"O_ORBE_VUELO_DIAGONAL", true, kNone, false, 0, 1, false, kNone,
     [](GameState& s, O_PLAYER_CONTROL& p) {
         EXPECT_EQ(s.modo[0], 1);
         // The flame must already exist at the end of the step that started the flight.
         EXPECT_EQ(p.world().count<game::O_FLAMITA_XD>(), 1);
     }},
    {"O_ORBE_VUELO_RECTO", true, kNone, false, 0, 1, false, kNone,
     [](GameState& s, O_PLAYER_CONTROL&) { EXPECT_EQ(s.modo[0], 2); }},
    {"O_ORBE_AMARILLO_IZQUIERDA", true, 21, false, 1, 1, false, kNone,
     [](GameState& s, O_PLAYER_CONTROL&) { EXPECT_EQ(s.dimension, 1); }},
    {"O_ORBE_AMARILLO_DERECHA", true, 21, false, 1, 1, false, kNone,
     [](GameState& s, O_PLAYER_CONTROL&) { EXPECT_EQ(s.dimension, 0); }},
    {"O_ORBE_ROSA_IZQUIERDA", true, -21, true, 1, 1, false, kNone,
     [](GameState& s, O_PLAYER_CONTROL&) { EXPECT_EQ(s.dimension, 1); }},
    {"O_ORBE_ROSA_DERECHA", true, -21, true, 1, 1},
    {"O_TRAMPOLIN_MEDIO", false, 23, false, 1},
    {"O_TRAMPOLIN_BAJO", false, 15, false, 1},
    {"O_TRAMPOLIN_ALTO", false, 30, false, 1},
    {"O_TRAMPOLIN_GRAVEDAD", false, 3, true, 1, 0, false, kNegate},
    {"O_TRAMPOLIN_GRAVEDAD_FUERTE", false, 20, true, 1, 0, false, kNegate},
    {"O_TRAMPOLIN_ARRIBA", false, 25, false, 0, 0, false, kZero},
    {"O_TRAMPOLIN_ABAJO", false, -25, false, 0, 0, false, kZero},
    {"O_TRAMPOLIN_IZQUIERDA", false, 25, false, 1, 0, false, kNone,
     [](GameState& s, O_PLAYER_CONTROL&) { EXPECT_EQ(s.dimension, 1); }},
    {"O_TRAMPOLIN_DERECHA", false, 25, false, 1},
};

// A level standing still (speed code 0), the player in mid-air in view, the
// flashes of the start long gone, low detail off so every glow and ring shows.
struct Scene {
    lv::Run run;
    // The world inside run owns the player, so this pointer is good only while the scene lives and
    // the player is not destroyed.
    O_PLAYER_CONTROL* player = nullptr;

    Scene(bool cube, double gravity) : run(lv::flatLevel("LVL_VANTOR_01", 40), [](GameState& s) { s.pobre = 0; }) {
        eng::World& w = run.w();
        run.s().velocidad = 0;
        if (!cube) {
            // The level starts with the cube. It has to go before the bare mode comes in, so that
            // the later search by base type can find only one player.
            game::destroyAllNamed(w, {"P_BALL_NORMAL"});
            w.create<BareMode>(300, 250);
        }
        run.step(25);
        player = static_cast<O_PLAYER_CONTROL*>(w.find(eng::typeOf<O_PLAYER_CONTROL>()));
        // Position, speed and gravity are set after the waiting steps, which would otherwise have
        // moved the player on from these values.
        player->y = 250;
        player->setVspeed(0);
        player->gravity = 0;
        run.s().gravedad = gravity;
        // An angle other than zero keeps the outcomes apart: mirrored it is 150, negated -30 and
        // cleared 0. Starting from 0, negating and clearing would look the same.
        run.s().xang = 30;
        run.s().dimension = 0;
    }
};

// A piece placed so that its mask's middle lies on the player.
eng::Instance* placeOn(eng::World& w, const char* type, const eng::Instance& p) {
    eng::Instance* piece = game::createNamed(w, type, p.x, p.y);
    // A type name that is not registered gives null, which is passed on so that the test can
    // report the row.
    if (!piece) return nullptr;
    const eng::Instance::Box b = piece->bbox();
    // A mask need not be centred on its piece's origin, so the piece is shifted by the difference.
    // With the player at x 300 and a box from 300 to 364, the middle is 332 and the piece moves by
    // -32. The box is read once, before either move.
    piece->x += p.x - (b.left + b.right) / 2;
    piece->y += p.y - (b.top + b.bottom) / 2;
    return piece;
}

// This is a net change: an old instance that vanished in the same step would hide a new one. The
// long wait in Scene keeps the flashes of the start out of the count.
int made(eng::World& w, eng::TypeId t, int before) { return w.count(t) - before; }

TEST(Pieces, EveryRowActsOnTheContactStepUnderBothGravitiesOnTheCubeAndABareMode) {
    for (bool cube : {true, false}) {
        for (double g : {1.0, -1.0}) {
            for (const Row& r : kRows) {
                // The cube replaces this handler, so the row's expectations hold only for the
                // inherited one.
                if (cube && r.cubeOwn) continue;
                SCOPED_TRACE(testing::Message() << r.type << (cube ? " cube" : " bare") << " gravedad " << g);
                // Each row gets a fresh scene, so a portal's gravity, size or zoom cannot leak
                // into the next row.
                Scene sc(cube, g);
                eng::World& w = sc.run.w();
                O_PLAYER_CONTROL& p = *sc.player;
                const double vBefore = p.vspeed();
                eng::Instance* piece = placeOn(w, r.type, p);
                ASSERT_NE(piece, nullptr);
                const eng::InstanceId pieceId = piece->id();
                if (r.held) sc.run.press();
                // Counted after the piece is placed and before the step, so only what the contact
                // itself makes is measured.
                const int glows = w.count<game::O_RESPLANDOR_XD>(), rings = w.count<game::O_ONDA>();
                sc.run.step();
                EXPECT_EQ(made(w, eng::typeOf<game::O_RESPLANDOR_XD>(), glows), r.glows);
                EXPECT_EQ(made(w, eng::typeOf<game::O_ONDA>(), rings), r.rings);
                // Inactive instances are included, so a piece that was merely culled does not pass
                // for a removed one.
                EXPECT_EQ(w.getEvenInactive(pieceId) == nullptr, r.removed);
                if (!std::isnan(r.up)) {
                    // The y axis points down, so moving away from the ground is negative under
                    // gravity 1 and positive under -1. The sign uses g, the gravity before the
                    // contact, even when the piece turns it over.
                    EXPECT_DOUBLE_EQ(p.vspeed(), g == 1 ? -r.up : r.up);
                } else if (!cube) {
                    // Only the bare mode is held to an unchanged speed, and a row that predicts
                    // none says nothing about it on the cube.
                    EXPECT_DOUBLE_EQ(p.vspeed(), vBefore);
                }
                if (!r.setsGravity) {
                    EXPECT_EQ(sc.run.s().gravedad, r.flips ? -g : g);
                }
                if (!std::isnan(r.xang)) {
                    // The cube spins in its own step, before the contact.
                    const double spin = cube ? (g == 1 ? -game::kCubeSpin : game::kCubeSpin) : 0;
                    // The expected angle starts from 30 plus the cube's own spin for this step.
                    // For a negating pad under gravity 1 that is -(30 - kCubeSpin), and on the
                    // bare mode simply -30.
                    EXPECT_DOUBLE_EQ(sc.run.s().xang.real(), angleAfter(r.xang, 30 + spin));
                }
                if (r.check) r.check(sc.run.s(), p);
            }
        }
    }
}

TEST(Pieces, AHeldOrbActsWhetherTheTouchBeganBeforeOrInTheOverlapAndNotWithoutOne) {
    // The button goes down before the orb is reached, once the two already overlap, or not at all.
    enum class Touch { Before, InOverlap, None };
    for (Touch t : {Touch::Before, Touch::InOverlap, Touch::None}) {
        SCOPED_TRACE(static_cast<int>(t));
        Scene sc(false, 1);
        eng::World& w = sc.run.w();
        O_PLAYER_CONTROL& p = *sc.player;
        // The bare mode runs at 10 px a step into an orb ahead of it.
        sc.run.s().velocidad = 1;
        eng::Instance* orb = game::createNamed(w, "O_ORBE_AMARILLO", p.x + 100, p.y);
        if (t == Touch::Before) sc.run.press();
        // The orb is 100 px ahead and the player covers 10 px a step, so 30 steps are plenty. If
        // the overlap still does not come, the loop ends and the assertion below reports it.
        int steps = 0;
        while (!w.overlaps(p, *orb) && steps++ < 30) sc.run.step();
        ASSERT_TRUE(w.overlaps(p, *orb));
        // The step that brought the overlap has had its collisions.
        EXPECT_EQ(p.vspeed() == -14, t == Touch::Before);
        if (t == Touch::InOverlap) sc.run.press();
        sc.run.step();
        // One more step in the overlap lets the late press act too, while the untouched case must
        // still show another speed.
        EXPECT_EQ(p.vspeed() == -14, t != Touch::None);
    }
}

TEST(Pieces, AGuardedPortalOverlappedFor40StepsActsAtItsFirstStepAndThirtyLater) {
    Scene sc(false, 1);
    eng::World& w = sc.run.w();
    O_PLAYER_CONTROL& p = *sc.player;
    eng::Instance* portal = placeOn(w, "O_GIRO_MAS", p);
    std::vector<int> acted;
    for (int k = 0; k < 40; ++k) {
        // Clearing the result before each step means that a 1 afterwards was written in that very
        // step, so the list holds the steps in which the portal acted.
        sc.run.s().rotacion = 0;
        sc.run.step();
        if (sc.run.s().rotacion == 1) acted.push_back(k);
    }
    // The wait is 30 steps, so the portal acts at steps 0 and 30. The next time would be step 60,
    // outside the 40 tried here.
    EXPECT_EQ(acted, (std::vector<int>{0, 30}));
    EXPECT_NE(w.get(portal->id()), nullptr);
}

TEST(Pieces, JumpPadsGlowOnEveryContactStepAndTheStrongGravityPadFlipsOnceFor1To4Steps) {
    for (const char* pad : {"O_TRAMPOLIN_MEDIO", "O_TRAMPOLIN_BAJO", "O_TRAMPOLIN_ALTO", "O_TRAMPOLIN_IZQUIERDA",
                            "O_TRAMPOLIN_DERECHA"}) {
        SCOPED_TRACE(pad);
        Scene sc(false, 1);
        eng::World& w = sc.run.w();
        placeOn(w, pad, *sc.player);
        for (int k = 0; k < 4; ++k) {
            sc.player->y = 250;  // held in the pad
            // The launch speed from the previous step is cleared as well, or the player would
            // leave the pad and the next step would have no contact.
            sc.player->setVspeed(0);
            const int glows = w.count<game::O_RESPLANDOR_XD>();
            sc.run.step();
            EXPECT_EQ(made(w, eng::typeOf<game::O_RESPLANDOR_XD>(), glows), 1) << "contact step " << k;
        }
    }
    // Trying one to four steps tells a single flip from one at each contact: flipping every time
    // would bring gravity back to 1 after two or four steps.
    for (int steps = 1; steps <= 4; ++steps) {
        SCOPED_TRACE(testing::Message() << steps << " contact steps");
        Scene sc(false, 1);
        eng::World& w = sc.run.w();
        eng::Instance* pad = placeOn(w, "O_TRAMPOLIN_GRAVEDAD_FUERTE", *sc.player);
        for (int k = 0; k < steps; ++k) {
            sc.player->y = 250;
            sc.player->setVspeed(0);
            sc.run.step();
        }
        // The pad is moved far away and one more step is run, so the end of the contact is covered
        // too and must not turn gravity again.
        pad->x += 1000;  // contact over
        sc.run.step();
        EXPECT_EQ(sc.run.s().gravedad, -1);
    }
}

TEST(Pieces, APortalCulledWhileUsedStaysUsedUntilItIsActiveAgain) {
    Scene sc(false, 1);
    eng::World& w = sc.run.w();
    auto* portal = static_cast<game::O_ACT*>(placeOn(w, "O_PORTAL_ESPEJO", *sc.player));
    sc.run.step();
    ASSERT_EQ(portal->act, 1);
    // Beside the view the runner's culling freezes it, timer and all.
    portal->x = w.view().x + w.view().w + 500;
    // Twice the portal's wait of 30 steps. A timer that went on while the portal was inactive
    // would have run out by now.
    sc.run.step(60);
    EXPECT_FALSE(portal->active());
    EXPECT_EQ(portal->act, 1);
    // Back in view, but 500 px from the player, so that no new contact can use the portal again
    // while its timer runs down.
    portal->x = sc.player->x + 500;
    w.activateAll();
    // The wait is bracketed: after 28 active steps the portal is still used, and after 30 it is
    // free. Had the frozen steps counted, it would already be free at the first check.
    sc.run.step(28);
    EXPECT_EQ(portal->act, 1);
    sc.run.step(2);
    EXPECT_EQ(portal->act, 0);
}

}  // namespace
