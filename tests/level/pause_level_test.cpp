// The pause in a running level: what freezes (player, runner, anchor, view
// controller), timers that stand still, and a pause button that the runner's
// culling never freezes, whatever the zoom and the turn.
#include <gtest/gtest.h>

#include "effects/run_level_fixture.h"
#include "level/CONTROL_ROOM.h"
#include "level/O_MUERTE_01.h"
#include "level/O_VIEW_1.h"
#include "level/object294.h"
#include "level/pause/O_PAUSE.h"
#include "level/pause/P_PLAY.h"
#include "modes/P_BALL_NORMAL.h"

namespace {

using fx::runLevel;

void releaseKey(eng::World& w, eng::Key k) {
    w.queueInput(fx::keyEvent(eng::InputEventKind::KeyDown, k));
    w.queueInput(fx::keyEvent(eng::InputEventKind::KeyUp, k));
    w.step();
}

// Steps until the runner has spawned the cube; the step count at that point.
std::int64_t stepsToSpawn(eng::World& w) {
    for (int i = 0; i < 200 && !w.exists<game::P_BALL_NORMAL>(); ++i) w.step();
    return w.stepCount();
}

void tapPauseButton(eng::World& w) {
    w.queueInput(fx::pointerEvent(eng::InputEventKind::PointerDown, 995, 29));
    w.queueInput(fx::pointerEvent(eng::InputEventKind::PointerUp, 995, 29));
    w.step();
}

TEST(PauseInLevel, APauseDuringTheWaitDelaysTheSpawnByThePausedSteps) {
    const auto entered = [](game::GameState& s) {
        fx::playing(s);
        s.ya = 0;
    };
    fx::Level plain = runLevel();
    const std::int64_t unpaused = stepsToSpawn(plain.start(entered));

    // A key release and a tap both come after the step's timers, so the
    // runner's timer still counts in the step that pauses.
    struct Case {
        const char* how;
        void (*pause)(eng::World&);
    };
    for (const Case& c :
         {Case{"Escape", [](eng::World& w) { releaseKey(w, eng::Key::Escape); }}, Case{"tap", tapPauseButton}}) {
        SCOPED_TRACE(c.how);
        fx::Level lvl = runLevel();
        eng::World& w = lvl.start(entered);
        lvl.steps(5);
        c.pause(w);
        ASSERT_EQ(lvl.state().pause, 1);
        const std::int64_t pausedAt = w.stepCount();
        lvl.steps(30);
        EXPECT_FALSE(w.exists<game::P_BALL_NORMAL>());
        releaseKey(w, eng::Key::Space);
        w.step();
        ASSERT_EQ(lvl.state().pause, 0);
        const std::int64_t resumedAt = w.stepCount();
        EXPECT_EQ(stepsToSpawn(w) - unpaused, resumedAt - pausedAt);
    }
}

// Steps from a death, made as a hazard makes it, to the restart.
std::int64_t stepsToRestart(fx::Level& lvl, void (*pause)(eng::World&), int pauseAfter, int pausedFor) {
    eng::World& w = lvl.start(fx::restarted);
    lvl.steps(10);
    game::P_BALL_NORMAL* cube = w.find<game::P_BALL_NORMAL>();
    w.create<game::O_MUERTE_01>(cube->x, cube->y);
    w.destroy(*cube);
    const std::int64_t died = w.stepCount();
    for (int i = 0; i < 300; ++i) {
        if (i == pauseAfter)
            pause(w);
        else if (i == pauseAfter + pausedFor)
            releaseKey(w, eng::Key::Space);
        else
            w.step();
        if (!w.exists<game::O_MUERTE_01>() && lvl.state().pause == 0) break;
    }
    return w.stepCount() - died;
}

void escape(eng::World& w) { releaseKey(w, eng::Key::Escape); }

TEST(PauseInLevel, APauseDuringADeathDelaysTheRestartByThePausedSteps) {
    fx::Level plain = fx::runLevel();
    const std::int64_t unpaused = stepsToRestart(plain, escape, 1000, 0);
    // Paused from the step of the Escape or the tap to the step after
    // Space's, when the resume acts. The death object, made after the pause
    // button, still counts its timer in the step that pauses.
    for (auto pause : {escape, tapPauseButton}) {
        fx::Level paused = fx::runLevel();
        EXPECT_EQ(stepsToRestart(paused, pause, 20, 40), unpaused + 41);
    }
}

TEST(PauseInLevel, PlayerRunnerAnchorAndViewStandStillUntilTheResume) {
    fx::Level lvl = runLevel();
    eng::World& w = lvl.start(fx::restarted);
    lvl.steps(20);
    ASSERT_TRUE(w.exists<game::P_BALL_NORMAL>());
    const eng::InstanceId player = w.find<game::P_BALL_NORMAL>()->id();
    const double playerX = w.find<game::P_BALL_NORMAL>()->x;
    const double viewX = w.view().x;
    releaseKey(w, eng::Key::Back);
    for (bool frozen : {w.exists<game::P_BALL_NORMAL>(), w.exists<game::object294>(), w.exists<game::O_VIEW_1>(),
                        w.exists<game::CONTROL_ROOM>()})
        EXPECT_FALSE(frozen);
    lvl.steps(40);
    EXPECT_EQ(w.view().x, viewX);
    EXPECT_EQ(w.getEvenInactive(player)->x, playerX);
    EXPECT_TRUE(w.exists<game::O_PAUSE>());
    releaseKey(w, eng::Key::Space);
    w.step();
    // Active again from the resume step's timers, and running on at its speed.
    ASSERT_EQ(w.get(player), w.find<game::P_BALL_NORMAL>());
    EXPECT_EQ(w.find<game::P_BALL_NORMAL>()->x, playerX + 10);
}

TEST(PauseInLevel, TheRunnersCullingNeverFreezesThePauseButton) {
    struct Case {
        double zoom, angle, spin;
    };
    for (const Case c : {Case{3, 0, 0}, Case{3, 0, 1}, Case{3, 200, 0}, Case{4, 0, -1}}) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " angle " << c.angle << " spin " << c.spin);
        fx::Level lvl = runLevel();
        eng::World& w = lvl.start(fx::restarted);
        w.step();
        lvl.state().zoom = c.zoom;
        lvl.state().angle = c.angle;
        lvl.state().rotacion = c.spin;
        for (int i = 0; i < 400; ++i) {
            w.step();
            ASSERT_TRUE(w.exists<game::O_PAUSE>()) << "frozen at step " << i;
        }
        w.queueInput(fx::pointerEvent(eng::InputEventKind::PointerDown, 995, 29));
        w.step();
        EXPECT_EQ(lvl.state().pause, 1);
    }
}

}  // namespace
