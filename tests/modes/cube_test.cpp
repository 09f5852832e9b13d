// The cube: the jump arc and the landing snap step by step, the angle
// rules, running a long floor alive, and death by a side hit or a spike.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "core/O_CARGA_XD.h"
#include "level/O_MUERTE_01.h"
#include "level/level_fixture.h"
#include "level/object294.h"
#include "level/touch_tests.h"
#include "modes/P_BALL_NORMAL.h"

namespace {

TEST(CubeAngle, SnapAndClampFollowTheirTables) {
    struct Case {
        double in;
        bool landing;
        double out;
    };
    const Case cases[] = {
        {-133, true, -90},  {-140, true, -180}, {-250, true, -270},  {-315, true, -675},
        {50, true, -310},   {-225, true, -585}, {-46, true, -406},   {-90, false, -90},
        {-100, false, -90}, {-20, false, -20},  {-300, false, -270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_DOUBLE_EQ(game::snapCubeAngle(c.in, c.landing), c.out);
    }
    EXPECT_EQ(game::clampCubeAngle(-675), 0);
    EXPECT_EQ(game::clampCubeAngle(-360), -360);
    EXPECT_EQ(game::clampCubeAngle(361), 0);
}

TEST(Cube, HeldTouchJumpsAlongTheArcAndLandsSquare) {
    lv::Run run(lv::flatLevel("LVL_VANTOR_01", 200));
    eng::World& w = run.w();
    game::P_BALL_NORMAL* cube = w.find<game::P_BALL_NORMAL>();
    ASSERT_NE(cube, nullptr);
    run.step(3);
    const double floorY = cube->y;
    run.press();
    run.step();  // the end step of this step takes off
    EXPECT_DOUBLE_EQ(cube->vspeed(), -game::kCubeJumpSpeed);
    run.release();

    // Rising: the pull of 1.4 per step toward the floor that the cube kept
    // from its last fall acts from the first motion on.
    const double heights[] = {17.6, 33.8, 48.6, 62, 74, 84.6, 93.8, 101.6, 108, 113, 116.6, 118.8, 119.6, 119};
    int n = 0;
    for (double h : heights) {
        run.step();
        ++n;
        SCOPED_TRACE(n);
        EXPECT_NEAR(floorY - cube->y, h, 1e-6);
    }
    // Falling back: the landing puts it on the floor, vertical speed 0, the
    // angle snapped to a quarter turn.
    int airborne = 0;
    while (cube->y < floorY - 1e-9 && airborne < 60) {
        run.step();
        ++airborne;
    }
    EXPECT_EQ(airborne, 13);
    // It rests on the floor's top (y 512), within the contact move's last pixel.
    EXPECT_LE(cube->bbox().bottom, 512);
    EXPECT_GT(cube->bbox().bottom, 511);
    EXPECT_EQ(cube->vspeed(), 0);
    const double a = run.s().xang.real();
    EXPECT_EQ(std::fmod(a, 90.0), 0.0) << a;
    EXPECT_EQ(w.count<game::O_MUERTE_01>(), 0);
}

// A touch that goes down and up between two steps (a quick click) still
// jumps: the step it falls in sees it held.
TEST(Cube, ATapShorterThanAStepStillJumps) {
    lv::Run run(lv::flatLevel("LVL_VANTOR_01", 200));
    eng::World& w = run.w();
    game::P_BALL_NORMAL* cube = w.find<game::P_BALL_NORMAL>();
    ASSERT_NE(cube, nullptr);
    run.step(3);
    run.press();
    run.release();
    run.step();
    EXPECT_DOUBLE_EQ(cube->vspeed(), -game::kCubeJumpSpeed);
}

TEST(Cube, OnFlatGroundThePublishedAngleAlternatesBetweenWholeTurns) {
    lv::Run run(lv::flatLevel("LVL_VANTOR_01", 100));
    run.step(4);
    const double a = run.s().xang.real();
    run.step();
    const double b = run.s().xang.real();
    EXPECT_TRUE((a == -360 && b == -720) || (a == -720 && b == -360)) << a << " " << b;
}

TEST(Cube, UpsideDownAlongACeilingItStillSpinsAndSnapsEachStepAndJumpsDown) {
    // The airborne test looks below in both gravities, so a cube pressed to
    // a ceiling counts as airborne: it spins and the landing snaps it, each
    // step. Drawn angles in degrees, 0 to 360.
    struct Case {
        const char* what;
        int dimension;
        std::vector<double> drawn;  // the angles seen, in any order
    };
    const Case cases[] = {{"running right", 0, {7, 14}}, {"running left", 1, {353}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The runner high up, one row under the ceiling.
        std::string text = "room LVL_VANTOR_01\nborder 512 0\n" + std::string(lv::kLegend) + "section a\n";
        const std::string solid(60, '#'), open(60, '.');
        std::string high = open;
        high[2] = 'R';
        text += solid + "\n" + high + "\n";
        for (int r = 0; r < 6; ++r) text += open + "\n";
        text += solid + "\n";
        lv::Run run(text);
        run.s().gravedad = -1;
        run.s().dimension = c.dimension;
        game::P_BALL_NORMAL* cube = run.w().find<game::P_BALL_NORMAL>();
        ASSERT_NE(cube, nullptr);
        run.step(6);  // up onto the ceiling
        ASSERT_TRUE(run.w().exists<game::P_BALL_NORMAL>());
        EXPECT_LE(cube->bbox().top, 65);
        std::set<double> seen;
        for (int i = 0; i < 6; ++i) {
            run.step();
            double a = std::fmod(run.s().xang.real(), 360.0);
            if (a < 0) a += 360;
            seen.insert(std::round(a * 1e6) / 1e6);
        }
        EXPECT_EQ(seen, std::set<double>(c.drawn.begin(), c.drawn.end()));
        // A held touch under the ceiling jumps downward.
        run.press();
        run.step();
        EXPECT_DOUBLE_EQ(cube->vspeed(), game::kCubeJumpSpeed);
    }
}

TEST(Cube, RunsAFloorOf200AdjacentBlocksAlive) {
    lv::Run run(lv::flatLevel("LVL_VANTOR_01", 200));
    eng::World& w = run.w();
    // 200 columns of 64 px at 10 px per step, then out of the right end.
    for (int i = 0; i < 1300 && w.exists<game::P_BALL_NORMAL>(); ++i) {
        run.step();
        if (w.find<game::object294>()->x > 200 * 64) break;
    }
    EXPECT_GT(w.find<game::object294>()->x, 200 * 64);
    EXPECT_EQ(w.count<game::O_MUERTE_01>(), 0);
}

struct DeathCase {
    const char* what;
    std::string row7;  // the runner stands at column 2
};

class CubeDeath : public ::testing::TestWithParam<DeathCase> {};

TEST_P(CubeDeath, GivesExactlyOneDeathObjectAndARestart59StepsLater) {
    // Two scrolling backgrounds: the death stops the first one's sideways scroll only.
    lv::Run run(lv::flatLevel("N_KALVORIN_01", 40, 2, GetParam().row7), {}, [](eng::RoomData& room) {
        for (double h : {3.0, 2.0}) {
            eng::Background b;
            b.hspeed = h;
            b.vspeed = 1;
            room.backgrounds.push_back(b);
        }
    });
    eng::World& w = run.w();
    ASSERT_TRUE(w.backgroundSpeed(0));
    EXPECT_EQ(w.backgroundSpeed(0)->hspeed, 3);
    int step = 0;
    while (!w.exists<game::O_MUERTE_01>() && step < 200) {
        run.step();
        ++step;
        ASSERT_LE(w.count<game::O_MUERTE_01>(), 1);
    }
    ASSERT_EQ(w.count<game::O_MUERTE_01>(), 1);
    EXPECT_FALSE(w.exists<game::P_BALL_NORMAL>());
    EXPECT_EQ(run.s().velocidad[0], 0);
    EXPECT_EQ(w.backgroundSpeed(0)->hspeed, 0);
    EXPECT_EQ(w.backgroundSpeed(0)->vspeed, 1);
    EXPECT_EQ(w.backgroundSpeed(1)->hspeed, 2);
    const std::int64_t deathStep = w.stepCount();
    EXPECT_EQ(run.count(eng::RequestKind::SoundPlay, deathStep, 2), 1);
    EXPECT_EQ(run.count(eng::RequestKind::SoundStop, deathStep, 5), 1);
    for (int i = 1; i < game::O_MUERTE_01::kRestartSteps; ++i) {
        run.step();
        ASSERT_EQ(w.count<game::O_MUERTE_01>(), 1) << i;
        ASSERT_EQ(run.count(eng::RequestKind::RoomChange, deathStep), 0) << i;
    }
    run.step();
    EXPECT_EQ(run.count(eng::RequestKind::RoomChange, deathStep), 1);
    EXPECT_EQ(w.stepCount() - deathStep, 59);
    // The rebuilt room has its cube at once and no death object.
    EXPECT_EQ(w.count<game::O_MUERTE_01>(), 0);
    EXPECT_EQ(w.count<game::P_BALL_NORMAL>(), 1);
}

INSTANTIATE_TEST_SUITE_P(Hits, CubeDeath,
                         ::testing::Values(DeathCase{"side of a block", ".......#................................"},
                                           DeathCase{"spike", ".......^................................"}),
                         [](const auto& info) {
                             return std::string(info.param.row7.find('#') != std::string::npos ? "BlockSide" : "Spike");
                         });

TEST(CubeDeath, EveryNinthDeathRequestsAnAdvert) {
    lv::Run run(lv::flatLevel("N_KALVORIN_01", 40, 2, ".....^.................................."));
    eng::World& w = run.w();
    int deaths = 0;
    std::vector<int> advertAt;
    bool wasDead = false;
    for (int i = 0; i < 19 * 80 && deaths < 18; ++i) {
        const std::int64_t before = w.stepCount();
        run.step();
        const bool dead = w.exists<game::O_MUERTE_01>();
        if (dead && !wasDead) {
            ++deaths;
            if (run.count(eng::RequestKind::AdShow, before) > 0) advertAt.push_back(deaths);
            // Marked as on its way from the first advert on.
            EXPECT_EQ(run.s().interLoading[0] == 1, deaths >= 9) << deaths;
            EXPECT_EQ(run.count(eng::RequestKind::AdLoad, before), run.count(eng::RequestKind::AdShow, before));
        }
        wasDead = dead;
    }
    EXPECT_EQ(deaths, 18);
    EXPECT_EQ(advertAt, (std::vector<int>{9, 18}));
    EXPECT_EQ(run.s().anuncios[0], 0);
}

TEST(CubeDeath, MutedDeathStopsTheDeathSoundInstead) {
    lv::Run run(lv::flatLevel("N_KALVORIN_01", 40, 2, ".....^.................................."),
                [](game::GameState& s) { s.sonido = 1; });
    for (int i = 0; i < 100 && !run.w().exists<game::O_MUERTE_01>(); ++i) run.step();
    ASSERT_TRUE(run.w().exists<game::O_MUERTE_01>());
    EXPECT_EQ(run.count(eng::RequestKind::SoundPlay, 0, 2), 0);
    EXPECT_GE(run.count(eng::RequestKind::SoundStop, 0, 2), 1);
}

TEST(Cube, ThePlayerRemoverLeavesTheLevelWithoutAPlayer) {
    lv::Run run(lv::flatLevel("N_KALVORIN_01", 40, 2, ".....X.................................."));
    eng::World& w = run.w();
    run.step(60);
    EXPECT_FALSE(w.exists<game::P_BALL_NORMAL>());
    EXPECT_FALSE(w.exists<game::O_MUERTE_01>());
    EXPECT_EQ(run.count(eng::RequestKind::RoomChange, 1), 0);
}

TEST(Cube, TheFreezeRemovesItInTheStepItTouches) {
    // A jump into a freeze above the cube: it is gone by the end of the step
    // whose motion made them touch, with no death effect.
    lv::Run run(lv::flatLevel("N_KALVORIN_01", 40));
    eng::World& w = run.w();
    run.step(3);
    game::P_BALL_NORMAL* cube = w.find<game::P_BALL_NORMAL>();
    ASSERT_NE(cube, nullptr);
    game::O_CARGA_XD& freeze = w.create<game::O_CARGA_XD>(cube->x, cube->y - 150);
    ASSERT_FALSE(w.overlaps(*cube, freeze));
    run.press();
    int steps = 0;
    for (; steps < 30 && w.exists<game::P_BALL_NORMAL>(); ++steps) {
        run.step();
        if (game::P_BALL_NORMAL* c = w.find<game::P_BALL_NORMAL>()) {
            ASSERT_FALSE(w.overlaps(*c, freeze)) << "still there after touching, step " << steps;
        }
    }
    EXPECT_FALSE(w.exists<game::P_BALL_NORMAL>());
    EXPECT_GT(steps, 1);
    EXPECT_FALSE(w.exists<game::O_MUERTE_01>());
}

TEST(TouchTests, TwoFingersOneLiftedAreReleasedAndHeldAtOnce) {
    lv::Run run(lv::flatLevel("LVL_VANTOR_01", 40));
    eng::World& w = run.w();
    auto finger = [&](eng::InputEventKind k, int id) {
        eng::InputEvent e;
        e.kind = k;
        e.pointer = id;
        e.x = 100 + id;
        e.y = 100;
        w.queueInput(e);
    };
    finger(eng::InputEventKind::PointerDown, 1);
    finger(eng::InputEventKind::PointerDown, 3);
    run.step();
    EXPECT_TRUE(game::Touch_Pressed(w, game::TouchButton::Left));
    EXPECT_TRUE(game::Touch_Held(w, game::TouchButton::Left));
    EXPECT_FALSE(game::Touch_Held(w, game::TouchButton::Right));
    finger(eng::InputEventKind::PointerUp, 3);
    run.step();
    EXPECT_TRUE(game::Touch_Released(w, game::TouchButton::Left));
    EXPECT_TRUE(game::Touch_Held(w, game::TouchButton::Left));
    EXPECT_FALSE(game::Touch_Pressed(w, game::TouchButton::Left));
    finger(eng::InputEventKind::PointerUp, 1);
    run.step();
    EXPECT_FALSE(game::Touch_Held(w, game::TouchButton::Left));
    // The right button answers only button 2.
    eng::InputEvent right;
    right.kind = eng::InputEventKind::RightDown;
    w.queueInput(right);
    run.step();
    EXPECT_TRUE(game::Touch_Held(w, game::TouchButton::Right));
    EXPECT_FALSE(game::Touch_Held(w, game::TouchButton::Left));
    EXPECT_TRUE(game::touchHeldEither(w));
}

}  // namespace

namespace {

TEST(CubePortals, GravityAndDirectionPortalsActOncePerPassAndTurnTheAngle) {
    struct Case {
        const char* what;
        char portal;
        int gravedad, dimension;
    };
    const Case cases[] = {{"gravity up", 'G', -1, 0}, {"leftward", 'L', 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string row(60, '.');
        row[8] = c.portal;
        lv::Run run(lv::flatLevel("LVL_VANTOR_01", 60, 2, row));
        eng::World& w = run.w();
        run.step(3);
        int changes = 0;
        double last = run.s().gravedad.real() * 10 + run.s().dimension.real();
        for (int i = 0; i < 40 && w.exists<game::P_BALL_NORMAL>(); ++i) {
            run.step();
            const double now = run.s().gravedad.real() * 10 + run.s().dimension.real();
            if (now != last) ++changes;
            last = now;
        }
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(run.s().gravedad[0], c.gravedad);
        EXPECT_EQ(run.s().dimension[0], c.dimension);
    }
}

TEST(CubePortals, AGravityPortalNegatesTheAngle) {
    std::string row(60, '.');
    row[8] = 'G';
    lv::Run run(lv::flatLevel("LVL_VANTOR_01", 60, 2, row));
    eng::World& w = run.w();
    run.step(3);
    for (int i = 0; i < 60 && run.s().gravedad[0] == 1; ++i) {
        run.s().xang = -90;
        run.step();
    }
    ASSERT_EQ(run.s().gravedad[0], -1);
    ASSERT_TRUE(w.exists<game::P_BALL_NORMAL>());
    // The portal acted in the collisions, after the step's spin and snap.
    EXPECT_EQ(run.s().xang[0], 90);
}

}  // namespace

namespace {

TEST(DeathEffect, TheChosenEffectByNumberAndNoneOutsideTheTable) {
    struct Case {
        eng::Value deathxd;
        const char* sprite;
    };
    const Case cases[] = {{eng::Value(1), "S_MUERTE_01"},
                          {eng::Value(9), "S_MUERTE_09"},
                          {eng::Value(16), "S_MUERTE_16"},
                          {eng::Value(0), ""},
                          {eng::Value(17), ""},
                          {eng::Value(2.5), ""},
                          {eng::Value(), ""},
                          {eng::Value(-3), ""}};
    for (const Case& c : cases) EXPECT_EQ(game::deathEffectSprite(c.deathxd), c.sprite) << c.deathxd.real();

    // Played from its first frame, then the empty picture once it has run.
    lv::Run run(lv::flatLevel("N_KALVORIN_01", 40, 2, ".....^.................................."),
                [](game::GameState& s) { s.deathxd = 12; });
    eng::World& w = run.w();
    for (int i = 0; i < 100 && !w.exists<game::O_MUERTE_01>(); ++i) run.step();
    game::O_MUERTE_01* d = w.find<game::O_MUERTE_01>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->sprite, w.sprite("S_MUERTE_12"));
    run.step(40);  // ten frames at 0.3 a step
    EXPECT_EQ(d->sprite, w.sprite("S_VACIO"));
}

}  // namespace

namespace {

TEST(CubeFlight, StraightHoldsTheHeightRisingClimbsAndAReleaseEndsBoth) {
    struct Case {
        int flight;
        double dyPerStep;  // after the first flight step
        double spinPerStep;
    };
    // Rising flight sets -10 each step against the pull it keeps (1.4).
    const Case cases[] = {{2, 0, -10}, {1, -8.6, -10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flight);
        lv::Run run(lv::flatLevel("LVL_VANTOR_01", 100));
        eng::World& w = run.w();
        game::P_BALL_NORMAL* cube = w.find<game::P_BALL_NORMAL>();
        run.step(3);
        // Lift it off the floor, then start the flight.
        cube->y -= 150;
        run.s().modo[0] = c.flight;
        run.step();
        for (int i = 0; i < 4; ++i) {
            const double y = cube->y, a = run.s().xang.real();
            run.step();
            EXPECT_NEAR(cube->y - y, c.dyPerStep, 1e-9);
            // Past a whole turn the step first clears the angle to 0.
            EXPECT_NEAR(run.s().xang.real(), game::clampCubeAngle(a) + c.spinPerStep, 1e-9);
        }
        // The release of a tap ends the flight.
        run.press();
        run.step();
        run.release();
        run.step();
        EXPECT_EQ(run.s().modo[0], 0);
        EXPECT_TRUE(w.exists<game::P_BALL_NORMAL>());
    }
}

}  // namespace
