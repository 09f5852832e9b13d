// What each family's layers draw: the mirror code over run direction and
// gravity, the riders' place, the swing's flame frame, values without a
// case, the pause, and the 3D set's ship skin.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/named_types.h"
#include "icons/O_BALL_FAKE_01.h"
#include "icons/O_CUBE_NAVE_01.h"
#include "icons/O_CUBE_UFO_01.h"
#include "icons/O_NAVE_PRIMARIA.h"
#include "icons/O_NAVE_SECUNDARIA.h"
#include "icons/O_ROBOT_PRIMARIO.h"
#include "icons/O_SPIDER_PRIMARIO.h"
#include "icons/O_SWING_FLAMITA.h"
#include "icons/O_SWING_PRIMARIO.h"
#include "icons/O_UFO_PRIMARIO.h"
#include "icons/O_VOIDER_PRIMARIO.h"
#include "icons/O_WAVE_PRIMARIO.h"
#include "icons/object368.h"
#include "modes/P_GRAVITY_NORMAL.h"
#include "modes/P_NAVE_NORMAL.h"
#include "modes/P_ROBOT_NORMAL.h"
#include "modes/P_SPIDER_NORMAL.h"
#include "modes/P_SWING_NORMAL.h"
#include "modes/P_UFO_NORMAL.h"
#include "modes/P_VOIDER_NORMAL.h"
#include "modes/P_WAVE_NORMAL.h"
#include "modes/mode_fixture.h"

namespace {

using game::ModeCode;

// A mode made in mid-air at speed 0, held there, after `steps` steps of
// the given direction and gravity.
template <class M>
lv::Run held(int dimension, int gravedad, int steps = 3) {
    lv::Run run(md::restingLevel());
    run.step(8);
    run.s().velocidad = 0;
    // The new mode is made where the old one stands, so the cube is lifted first, clear of floor
    // and ceiling.
    md::mode(run.w())->y = 300;
    // The code passed is Cube whatever M is, so these runs tell the modes apart by the type of the
    // object and not by the code.
    M& m = md::become<M>(run, ModeCode::Cube);
    // Direction and gravity change only after the mode and its layers exist, so the layers have to
    // pick them up during the steps below. At least one step is needed before a layer is read.
    run.s().dimension = dimension;
    run.s().gravedad = gravedad;
    // Height, speed and gravity are put back before each step, not once, because the mode's own
    // step may set them again and the drift would add up to a landing.
    for (int i = 0; i < steps; ++i) {
        m.y = 300;
        m.setVspeed(0);
        m.gravity = 0;
        run.step();
    }
    return run;
}

// The mirror code a layer's scales show: bit 0 horizontal, bit 1 vertical.
int mirrorOf(const eng::Instance& layer) { return (layer.xscale < 0 ? 1 : 0) | (layer.yscale < 0 ? 2 : 0); }

// Checks layer L of mode M in four fresh runs, so no scale carries over from one case to the next.
// The codes follow the order of dims and gravs: index 2 is dimension 1 with gravity 1. Only the
// sign of the scale may differ between the cases; its size stays 0.5.
template <class M, class L>
void expectMirrors(const int (&codes)[4]) {
    const int dims[] = {0, 0, 1, 1}, gravs[] = {1, -1, 1, -1};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(std::string(eng::TypeRegistry::global().info(eng::typeOf<L>()).name) + " case " +
                     std::to_string(k));
        lv::Run run = held<M>(dims[k], gravs[k]);
        L* layer = run.w().find<L>();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(mirrorOf(*layer), codes[k]);
        EXPECT_DOUBLE_EQ(std::abs(layer->xscale), 0.5);
    }
}

// Three kinds of table appear. A full mirror gives 3 for left with gravity -1, which is 1 for the
// horizontal flip plus 2 for the vertical one. The swing's body turns with the direction only. Its
// flame, the wave and the ball never flip by scale.
TEST(LayerDraw, EachFamilyMirrorsByItsOwnTable) {
    // Cases: right g 1, right g -1, left g 1, left g -1.
    expectMirrors<game::P_NAVE_NORMAL, game::O_NAVE_PRIMARIA>({0, 2, 1, 3});
    expectMirrors<game::P_UFO_NORMAL, game::O_UFO_PRIMARIO>({0, 2, 1, 3});
    expectMirrors<game::P_ROBOT_NORMAL, game::O_ROBOT_PRIMARIO>({0, 2, 1, 3});
    expectMirrors<game::P_SPIDER_NORMAL, game::O_SPIDER_PRIMARIO>({0, 2, 1, 3});
    expectMirrors<game::P_VOIDER_NORMAL, game::O_VOIDER_PRIMARIO>({0, 2, 1, 3});
    expectMirrors<game::P_SWING_NORMAL, game::O_SWING_PRIMARIO>({0, 0, 1, 1});
    expectMirrors<game::P_SWING_NORMAL, game::O_SWING_FLAMITA>({0, 0, 0, 0});
    expectMirrors<game::P_WAVE_NORMAL, game::O_WAVE_PRIMARIO>({0, 0, 0, 0});
    expectMirrors<game::P_GRAVITY_NORMAL, game::O_BALL_FAKE_01>({0, 0, 0, 0});
}

// All three families are held in the same four cases, so k stands for the same direction and
// gravity in each check.
TEST(LayerDraw, RidersStandTowardTheTopAndTheFlameShowsDirectionAndGravity) {
    const int dims[] = {0, 0, 1, 1}, gravs[] = {1, -1, 1, -1};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        lv::Run ship = held<game::P_NAVE_NORMAL>(dims[k], gravs[k]);
        auto* hull = ship.w().find<game::O_NAVE_SECUNDARIA>();
        auto* rider = ship.w().find<game::O_CUBE_NAVE_01>();
        // y grows downward, so with gravity 1 the rider sits 12 px above the hull, and with
        // gravity -1 it sits 12 px below it, on the side that is then the ship's top.
        EXPECT_DOUBLE_EQ(rider->y, hull->y - 12 * gravs[k]);
        EXPECT_DOUBLE_EQ(std::abs(rider->xscale), 0.25);
        // The rider is mirrored by the same code as its ship although it is drawn at half the
        // ship's scale: left with gravity -1 gives 1 | 2 = 3.
        EXPECT_EQ(mirrorOf(*rider), (dims[k] == 1 ? 1 : 0) | (gravs[k] == -1 ? 2 : 0));

        lv::Run ufo = held<game::P_UFO_NORMAL>(dims[k], gravs[k]);
        auto* body = ufo.w().find<game::O_UFO_PRIMARIO>();
        auto* cube = ufo.w().find<game::O_CUBE_UFO_01>();
        EXPECT_DOUBLE_EQ(cube->y, body->y - 7 * gravs[k]);
        EXPECT_DOUBLE_EQ(cube->angle, 0);

        lv::Run swing = held<game::P_SWING_NORMAL>(dims[k], gravs[k]);
        // The flame's scale is never mirrored, so its frame carries the case: add 2 for running
        // left and 1 for gravity -1. Left with gravity 1 is frame 2.
        EXPECT_EQ(swing.w().find<game::O_SWING_FLAMITA>()->frame, k);
    }
}

// The frame, scale and colour read here come from valid settings. A layer given a value it has no
// case for must keep the last ones it had, not fall back to a default.
TEST(LayerDraw, AValueWithoutACaseChangesNothing) {
    lv::Run run = held<game::P_UFO_NORMAL>(0, 1);
    auto* body = run.w().find<game::O_UFO_PRIMARIO>();
    const double frame = body->frame, scale = body->xscale;
    const std::uint32_t blend = body->blend;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double icon, size, colour;
    };
    // The cases run one after another in the same world and the valid values are not restored
    // between them, so each is compared with what was read before the first. NaN equals nothing,
    // itself included, so it can match no case.
    for (const Case c : {Case{35, 0.3, 48}, Case{-1, 0, 2.5}, Case{nan, nan, nan}}) {
        run.s().ufitocx = c.icon;
        run.s().teni = c.size;
        run.s().color[1] = c.colour;
        run.step();
        EXPECT_EQ(body->frame, frame);
        EXPECT_EQ(body->xscale, scale);
        EXPECT_EQ(body->blend, blend);
    }
}

TEST(LayerDraw, PausedTheBallHoldsItsRollTheCyclesRunAndTheSwingStaysPut) {
    lv::Run ball = held<game::P_GRAVITY_NORMAL>(0, 1);
    auto* roll = ball.w().find<game::O_BALL_FAKE_01>();
    // For the ball only the pause flag is set and its mode object stays active, so the flag alone
    // has to stop the roll.
    ball.s().pause = 1;
    const double angle = roll->angle;
    ball.step(5);
    EXPECT_EQ(roll->angle, angle);
    ball.s().pause = 0;
    ball.step();
    // One step after the pause turns it by exactly 8, so the five paused steps are not made up
    // afterwards.
    EXPECT_EQ(roll->angle, angle - 8);

    lv::Run robot = held<game::P_ROBOT_NORMAL>(0, 1);
    lv::Run spider = held<game::P_SPIDER_NORMAL>(0, 1);
    lv::Run voider = held<game::P_VOIDER_NORMAL>(0, 1);
    eng::Instance* cycles[] = {robot.w().find<game::O_ROBOT_PRIMARIO>(), spider.w().find<game::O_SPIDER_PRIMARIO>(),
                               voider.w().find<game::O_VOIDER_PRIMARIO>()};
    lv::Run* runs[] = {&robot, &spider, &voider};
    // This array, cycles and runs share one index: robot, spider, voider. A mode added to one has
    // to be added to the others at the same place.
    const eng::TypeId modeTypes[] = {eng::typeOf<game::P_ROBOT_NORMAL>(), eng::typeOf<game::P_SPIDER_NORMAL>(),
                                     eng::typeOf<game::P_VOIDER_NORMAL>()};
    for (int k = 0; k < 3; ++k) {
        // The pause makes the mode object and the runner inactive, not the
        // layers.
        runs[k]->w().deactivateType(modeTypes[k]);
        // With both the mode and the runner inactive, nothing but the layer's own step can move
        // its frame on.
        runs[k]->w().deactivateType(eng::typeOf<game::object294>());
        const double before = cycles[k]->frame;
        runs[k]->step(4);
        EXPECT_GT(cycles[k]->frame, before) << k;
    }

    lv::Run swing = held<game::P_SWING_NORMAL>(0, 1);
    auto* layer = swing.w().find<game::O_SWING_PRIMARIO>();
    // The swing's layer now has no active mode to follow. It has to keep its last place for all
    // ten steps, not jump or drift.
    swing.w().deactivateType(eng::typeOf<game::P_SWING_NORMAL>());
    swing.w().deactivateType(eng::typeOf<game::object294>());
    const double x = layer->x, y = layer->y;
    swing.step(10);
    EXPECT_EQ(layer->x, x);
    EXPECT_EQ(layer->y, y);
}

TEST(LayerDraw, InPlayStyleThreeTheShipShowsOnlyItsSkin) {
    lv::Run run(md::restingLevel());
    run.step(8);
    md::mode(run.w())->y = 300;
    // juego is set before the change so that the ship is made under it. The cube was made earlier,
    // under the level's own value, which is why two of its layers are among those that must be
    // gone.
    run.s().juego = 3;
    md::become<game::P_NAVE_NORMAL>(run, ModeCode::Ship);
    run.step(2);
    EXPECT_EQ(run.w().count<game::object368>(), 1);
    for (const char* layer : {"O_NAVE_PRIMARIA", "O_NAVE_SECUNDARIA", "O_NAVE_TERCERA", "O_CUBE_NAVE_01",
                              "O_CUBE_NAVE_XD", "O_CUBE_NAVE_02", "O_CUBE_PRIMARIO", "O_CUBE_SECUNDARIO"})
        EXPECT_EQ(run.w().count(game::typeNamed(layer)), 0) << layer;
}

}  // namespace
