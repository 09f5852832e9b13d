// The view controller: the zoom factor eases to each target and rests there
// exactly, the view follows one step later; spins and angle triggers turn it.
#include <gtest/gtest.h>

#include "effects/effects_fixture.h"
#include "effects/run_level_fixture.h"
#include "level/CONTROL_ROOM.h"

namespace {

// Writes zoom, angle and spin codes into the game state between steps, lets the controller act on
// them as the world steps, and compares the world's view with worked values. The level built here
// spawns just the controller, so no runner or other object from its creation code takes part.
// Codes are written after start(), so the expected step counts run from the write and not from the
// start of the room.
fx::Level controlledLevel() {
    fx::Level lvl;
    lvl.creation = [](eng::World& w) { w.create<game::CONTROL_ROOM>(0, 0); };
    return lvl;
}

// Call this only once a controller exists in the room, since the result of find is dereferenced
// directly.
game::CONTROL_ROOM& controller(eng::World& w) { return *w.find<game::CONTROL_ROOM>(); }

TEST(ViewZoom, EasesToEachTargetInWholeStepsAndRestsExactly) {
    struct Case {
        double code;
        int steps;  // from factor 1 to the target
        double target;
        double width, height;
    };
    // The factor moves by 0.02 a step: 0.6 in 30 steps, 0.2 in 10, 0.3 in 15. Width and height are
    // 1024 and 575 times the target, so 1.6 gives 1638.4 by 920.
    const Case cases[] = {
        {4, 30, 1.6, 1638.4, 920}, {2, 10, 1.2, 1228.8, 690}, {3, 15, 0.7, 716.8, 402.5}, {1, 0, 1.0, 1024, 575}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.code);
        fx::Level lvl = controlledLevel();
        eng::World& w = lvl.start(fx::playing);
        lvl.state().zoom = c.code;
        // Runs one step fewer than c.steps, so an early arrival fails here and the step below must
        // land on the target. Code 1 has no distance to cover and skips both parts.
        for (int i = 1; i < c.steps; ++i) {
            w.step();
            ASSERT_NE(controller(w).zoom_factor, c.target) << "early at step " << i;
        }
        if (c.steps > 0) {
            w.step();
            ASSERT_EQ(controller(w).zoom_factor, c.target);
            EXPECT_NE(w.view().w, c.width);
            w.step();  // the view shows the factor one step later
        }
        for (int i = 0; i < 200; ++i) {
            ASSERT_EQ(controller(w).zoom_factor, c.target);
            EXPECT_NEAR(w.view().w, c.width, 1e-9);
            EXPECT_NEAR(w.view().h, c.height, 1e-9);
            w.step();
        }
        EXPECT_EQ(w.view().w, 1024 * c.target);  // no drift, however long it rests
    }
}

TEST(ViewZoom, TurnsFromWhereItStandsAndHoldsWithCodeZeroOrUnknown) {
    fx::Level lvl = controlledLevel();
    eng::World& w = lvl.start(fx::playing);
    lvl.state().zoom = 4;
    lvl.steps(20);
    EXPECT_NEAR(controller(w).zoom_factor, 1.4, 1e-9);
    lvl.state().zoom = 3;
    // From 1.4 down to 0.7 at 0.02 a step takes 35 steps, so after 34 the factor is still about
    // 0.72.
    lvl.steps(34);
    EXPECT_NE(controller(w).zoom_factor, 0.7);
    lvl.steps(1);
    EXPECT_EQ(controller(w).zoom_factor, 0.7);
    for (double code : {0.0, 9.0, 2.5}) {
        lvl.state().zoom = code;
        lvl.steps(10);
        EXPECT_EQ(controller(w).zoom_factor, 0.7) << "code " << code;
    }
}

TEST(ViewZoom, ControllerCreationResetsViewMirrorStepRateAndStopsTheMenuMusic) {
    fx::Level lvl;
    // Each value differs from the one checked below, so a check passes only if the field was
    // written again. The level has no creation code, which leaves room to set these before the
    // controller exists.
    eng::World& w = lvl.start([](game::GameState& s) {
        fx::playing(s);
        s.flip = 1;
        s.xxx = -1.04;
        s.angle = 90;
        s.rotacion = 1;
        s.cuadros = 30;
    });
    w.view().w = 1638.4;
    w.view().angle = 90;
    w.create<game::CONTROL_ROOM>(0, 0);
    EXPECT_EQ(w.view().w, 1024);
    EXPECT_EQ(w.view().h, 575);
    EXPECT_EQ(w.view().angle, 0);
    EXPECT_EQ(lvl.state().flip, 0);
    EXPECT_EQ(lvl.state().xxx, 1);
    EXPECT_EQ(lvl.state().angle, 0);
    EXPECT_EQ(lvl.state().rotacion, 0);
    EXPECT_EQ(lvl.state().cuadros, 60);
    // back() needs a log with at least one entry. Creation must log nothing after the sound stop,
    // because only the last request is looked at.
    ASSERT_FALSE(w.log().empty());
    EXPECT_EQ(w.log().back().kind, eng::RequestKind::SoundStop);
    EXPECT_EQ(w.log().back().number, 0);
}

TEST(ViewTurn, SpinsHalfADegreePerStepAndAngleTriggersJump) {
    struct Case {
        double startAngle, spin;
        int steps;
        double viewAngle;
    };
    // At half a degree a step, 120 steps turn 60 degrees: from 90 to 150 or to 30. The angle is
    // not wrapped, so 1000 steps back from 0 give -500. With spin 2 even the written angle of 40
    // does not reach the view.
    const Case cases[] = {{90, 1, 120, 150},
                          {90, -1, 120, 30},
                          {0, -1, 1000, -500},
                          {25, 0, 50, 25},
                          {40, 2, 50, 0}};  // an unknown spin does nothing
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.startAngle << " spin " << c.spin);
        fx::Level lvl = controlledLevel();
        eng::World& w = lvl.start(fx::playing);
        lvl.state().angle = c.startAngle;
        lvl.state().rotacion = c.spin;
        lvl.steps(c.steps);
        EXPECT_NEAR(w.view().angle, c.viewAngle, 1e-9);
    }
}

TEST(ViewTurn, AnAngleTriggerStopsTheSpinAndShowsFromTheNextStep) {
    fx::Level lvl = controlledLevel();
    eng::World& w = lvl.start(fx::playing);
    lvl.state().rotacion = 1;
    lvl.steps(10);
    EXPECT_NEAR(w.view().angle, 5, 1e-9);
    // What an angle trigger writes.
    lvl.state().angle = 270;
    lvl.state().rotacion = 0;
    EXPECT_NEAR(w.view().angle, 5, 1e-9);
    lvl.steps(1);
    EXPECT_EQ(w.view().angle, 270);
    lvl.state().rotacion = -1;  // a spin goes on from the current angle
    lvl.steps(4);
    EXPECT_NEAR(w.view().angle, 268, 1e-9);
}

TEST(ViewInLevel, ARestartBringsBackTheUnzoomedUnturnedView) {
    fx::Level lvl = fx::runLevel();
    eng::World& w = lvl.start(fx::restarted);
    w.step();
    lvl.state().zoom = 4;
    lvl.state().rotacion = 1;
    // Sixty steps cover the 30 of the zoom and the one by which the view lags, and turn the view
    // by 30 degrees.
    lvl.steps(60);
    ASSERT_NEAR(w.view().w, 1638.4, 1e-9);
    ASSERT_NEAR(w.view().angle, 30, 1e-9);
    w.restartRoom();
    w.step();
    // The runner spawned a fresh controller in its creation, before the
    // room's code reset the zoom code.
    EXPECT_EQ(w.count<game::CONTROL_ROOM>(), 1);
    // Long enough for a leftover to show: zoom code 4 would have widened the view by now, and a
    // spin of 1 would have turned it 15 degrees.
    lvl.steps(30);
    EXPECT_EQ(w.view().w, 1024);
    EXPECT_EQ(w.view().h, 575);
    EXPECT_EQ(w.view().angle, 0);
}

}  // namespace
