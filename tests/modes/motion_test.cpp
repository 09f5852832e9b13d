// Each mode's own motion, step by step from rest on the floor: the speeds,
// gravity and mode globals of its table, and the input that drives it.
#include <gtest/gtest.h>

#include <vector>

#include "level/O_BLOQUE_SOLIDO.h"
#include "modes/O_WAVE_LINE.h"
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

// The cube at rest on the floor of a flat level.
lv::Run restingRun(const std::function<void(game::GameState&)>& setup = {}) {
    lv::Run run(md::restingLevel(), setup);
    run.step(8);
    return run;
}

TEST(ShipMotion, HeldFromRestClimbsToTheCapAndTiltsNoseUp) {
    for (int dimension : {0, 1}) {
        SCOPED_TRACE(dimension);
        lv::Run run = restingRun();
        run.s().dimension = dimension;
        run.s().velocidad = 0;
        auto& ship = md::become<game::P_NAVE_NORMAL>(run, ModeCode::Ship);
        run.press();
        std::vector<double> speeds;
        double lastY = ship.y;
        for (int i = 0; i < 30; ++i) {
            run.step();
            speeds.push_back(ship.vspeed());
            if (i >= 26) {
                EXPECT_DOUBLE_EQ(ship.y - lastY, -12.5) << i;
                EXPECT_DOUBLE_EQ(run.s().xang.real(), dimension == 0 ? 33.6 : -33.6);
            }
            lastY = ship.y;
        }
        EXPECT_DOUBLE_EQ(speeds[0], -0.5);
        EXPECT_DOUBLE_EQ(speeds[1], -1.0);
        EXPECT_DOUBLE_EQ(speeds[23], -12.0);
        EXPECT_DOUBLE_EQ(speeds[29], -12.5);
    }
}

TEST(BallMotion, AFlipFromTheFloorAfterAFallSlowsThenSpeedsUpAndHoldingFlipsOnce) {
    lv::Run run = restingRun();
    run.s().velocidad = 0;
    auto& ball = md::become<game::P_GRAVITY_NORMAL>(run, ModeCode::Ball);
    ball.y -= 60;
    run.step(20);  // falls to the floor and rests
    ASSERT_EQ(ball.vspeed(), 0);
    run.press();
    std::vector<double> speeds;
    for (int i = 0; i < 3; ++i) {
        run.step();
        speeds.push_back(ball.vspeed());
    }
    EXPECT_DOUBLE_EQ(speeds[0], -1.6);
    EXPECT_DOUBLE_EQ(speeds[1], -3.0);
    EXPECT_NEAR(speeds[2], -4.4, 1e-9);
    EXPECT_EQ(run.s().gravedad[0], -1);
    // Held across the ceiling landing: it stays there.
    run.step(60);
    EXPECT_EQ(run.s().gravedad[0], -1);
    EXPECT_EQ(ball.vspeed(), 0);
    EXPECT_LT(ball.y, 100);
    run.release();
    run.step();
    run.press();
    run.step();
    EXPECT_EQ(run.s().gravedad[0], 1);
}

TEST(UfoMotion, FallsNoFasterThanTheCapAndEveryPressHops) {
    lv::Run run = restingRun();
    run.s().velocidad = 0;
    auto& ufo = md::become<game::P_UFO_NORMAL>(run, ModeCode::Ufo);
    // Made standing on the floor, it has no pull yet: the hop alone.
    run.press();
    run.step();
    EXPECT_DOUBLE_EQ(ufo.vspeed(), -12);
    run.release();
    // Up and falling back: at the start of each step never above 8.
    for (int i = 0; i < 40; ++i) {
        const double before = ufo.vspeed();
        run.step();
        EXPECT_LE(before, 8 + 0.75) << i;
        if (i == 30) {
            run.press();
            run.step();
            EXPECT_DOUBLE_EQ(ufo.vspeed(), -12 + 0.75);
            run.release();
        }
    }
    run.step(40);
    run.pressRight();
    run.step();
    EXPECT_DOUBLE_EQ(ufo.vspeed(), -11 + 0.75);
}

TEST(RobotMotion, RisesSlowerAfterAFallAndStillRisesInTheReleaseStep) {
    struct Case {
        bool fallFirst;
        double rise;
    };
    for (const Case c : {Case{true, -8.6}, Case{false, -10}}) {
        SCOPED_TRACE(c.fallFirst);
        lv::Run run = restingRun();
        run.s().velocidad = 0;
        // Made where the cube rests, it stands on the floor and has never fallen.
        auto& robot = md::become<game::P_ROBOT_NORMAL>(run, ModeCode::Robot);
        if (c.fallFirst) {
            robot.y -= 60;
            run.step(20);
        }
        const double y0 = robot.y;
        run.press();
        run.step();
        EXPECT_EQ(run.s().vuela[0], 1);
        EXPECT_NEAR(robot.y - y0, c.rise, 1e-9);
        run.step(3);
        run.release();
        const double before = robot.y;
        run.step();
        EXPECT_LT(robot.y, before);
        EXPECT_EQ(run.s().vuela[0], 0);
    }
}

TEST(WaveMotion, HeadingFollowsDirectionAndGravityAndASegmentFollowsUntilTheNextInput) {
    struct Case {
        int dimension, gravedad;
        double created, pressed;
    };
    const Case cases[] = {{0, 1, -35, 35}, {0, -1, 35, -35}, {1, 1, 215, -215}, {1, -1, -215, 215}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dimension * 10 + c.gravedad);
        lv::Run run = restingRun();
        run.s().dimension = c.dimension;
        run.s().gravedad = c.gravedad;
        auto& wave = md::become<game::P_WAVE_NORMAL>(run, ModeCode::Wave);
        wave.y = 300;
        EXPECT_EQ(wave.heading, c.created);
        EXPECT_EQ(wave.vspeed(), c.gravedad == 1 ? 10 : -10);
        run.press();
        run.step();
        EXPECT_EQ(wave.heading, c.pressed);
        EXPECT_EQ(wave.vspeed(), c.gravedad == 1 ? -10 : 10);
        run.step();
        EXPECT_EQ(run.s().xang.real(), c.pressed);
    }
    lv::Run run = restingRun();
    auto& wave = md::become<game::P_WAVE_NORMAL>(run, ModeCode::Wave);
    run.press();
    run.step();
    ASSERT_EQ(run.w().count<game::O_WAVE_LINE>(), 1);
    auto* first = run.w().find<game::O_WAVE_LINE>();
    run.step(3);
    EXPECT_EQ(first->linea, 0);
    EXPECT_EQ(first->xx, wave.x);
    run.release();
    run.step();
    EXPECT_EQ(first->linea, 1);
    EXPECT_EQ(run.w().count<game::O_WAVE_LINE>(), 2);
}

TEST(SpiderMotion, AShotLiftsFlipsCrossesTransparentAndLandsOpaque) {
    // Made where the cube rests, the spider never fell and crosses at 45 px
    // a step; after a fall the pull of that fall still acts in the motion.
    for (const bool fallFirst : {false, true}) {
        SCOPED_TRACE(fallFirst);
        lv::Run run = restingRun();
        run.s().velocidad = 0;
        auto& spider = md::become<game::P_SPIDER_NORMAL>(run, ModeCode::Spider);
        if (fallFirst) spider.y -= 60;
        // Its first landing clears the level start's shot state.
        run.step(20);
        ASSERT_EQ(run.s().modo[1], 1);
        ASSERT_EQ(spider.alpha, 1);
        const double floorY = spider.y;
        run.press();
        run.step();
        EXPECT_EQ(run.s().gravedad[0], -1);
        EXPECT_EQ(run.s().modo[1], 0);
        EXPECT_EQ(spider.alpha, 0);
        const double perStep = fallFirst ? -45 + 1.4 : -45;
        EXPECT_NEAR(spider.y, floorY - 5 + perStep, 1e-9);
        run.step();
        EXPECT_NEAR(spider.y, floorY - 5 + 2 * perStep, 1e-9);
        run.step(10);
        EXPECT_EQ(spider.alpha, 1);
        EXPECT_EQ(run.s().modo[1], 1);
        EXPECT_LT(spider.y, 100);
        // Held on: no shot back.
        run.step(5);
        EXPECT_EQ(run.s().gravedad[0], -1);
    }
}

TEST(SwingMotion, AFlipOnTheFloorLeavesAtOnceAndOnlyTheSpeedAwayIsCapped) {
    lv::Run run = restingRun();
    run.s().velocidad = 0;
    auto& swing = md::become<game::P_SWING_NORMAL>(run, ModeCode::Swing);
    run.step(10);
    run.press();
    std::vector<double> speeds;
    for (int i = 0; i < 3; ++i) {
        run.step();
        speeds.push_back(swing.vspeed());
    }
    EXPECT_NEAR(speeds[0], -0.6, 1e-9);
    EXPECT_NEAR(speeds[1], -1.2, 1e-9);
    EXPECT_NEAR(speeds[2], -1.8, 1e-9);
    // Away from the gravity side: cut to 15 before it moves.
    swing.y = 300;
    swing.setVspeed(40);
    run.step();
    EXPECT_NEAR(swing.vspeed(), 15 - 0.6, 1e-9);
    // Toward it: no cap; 40 steps from rest reach 24.
    swing.setVspeed(0);
    swing.y = 300;
    for (int i = 0; i < 40; ++i) {
        swing.y = 300;
        run.step();
    }
    EXPECT_NEAR(swing.vspeed(), -24, 1e-9);
}

TEST(VoiderMotion, APressOnTheSlabRunsItOnTheUndersideAndAGravityPortalDoesNotLiftIt) {
    lv::Run run(md::slabLevel());
    run.step(8);
    run.s().velocidad = 0;
    auto& voider = md::become<game::P_VOIDER_NORMAL>(run, ModeCode::Voider);
    run.step(10);
    const double onTop = voider.y;
    ASSERT_NEAR(onTop + 26, md::kSlabTop, 1);
    // Gravity turned while standing: the pull below stays, so it stays.
    run.s().gravedad = -1;
    run.step(20);
    EXPECT_DOUBLE_EQ(voider.y, onTop);
    run.s().gravedad = 1;
    run.press();
    run.step();
    EXPECT_EQ(run.s().gravedad[0], -1);
    run.release();
    run.step(20);
    // Against the slab's underside, running on.
    EXPECT_NEAR(voider.y - 26, md::kSlabBottom, 1);
    EXPECT_EQ(voider.vspeed(), 0);
    run.step(300);
    EXPECT_EQ(md::mode(run.w()), &voider);
}

}  // namespace
