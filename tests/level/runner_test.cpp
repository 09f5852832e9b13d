// The level runner: the silent wait after an entry from a menu, the spawn,
// the restart that spawns at once, and the culling around the view.
#include <gtest/gtest.h>

#include "level/CONTROL_ROOM.h"
#include "level/O_BARRA_UNI.h"
#include "level/O_BLOQUE_SOLIDO.h"
#include "level/O_VIEW_1.h"
#include "level/level_fixture.h"
#include "level/object294.h"
#include "modes/P_BALL_NORMAL.h"

namespace {

// ya at 0 marks the entry from a menu; at 1 the runner spawns in its creation, as in the restart
// test below.
TEST(Runner, EntryFromAMenuIsSilentAndStillFor15StepsThenRunsAt10) {
    lv::Run run(lv::flatLevel("N_KALVORIN_01", 120), [](game::GameState& s) { s.ya = 0; });
    ASSERT_TRUE(run.ok());
    eng::World& w = run.w();
    game::object294* runner = w.find<game::object294>();
    ASSERT_NE(runner, nullptr);
    const double startX = runner->x;
    // The menu music stops at once.
    EXPECT_GE(run.count(eng::RequestKind::SoundStop, 0, 0), 1);
    // Stops at 14 because the spawn comes within the 15th step, which is run and checked on its
    // own below.
    for (int i = 1; i <= 14; ++i) {
        run.step();
        SCOPED_TRACE(i);
        EXPECT_FALSE(w.exists<game::P_BALL_NORMAL>());
        EXPECT_FALSE(w.exists<game::O_BARRA_UNI>());
        EXPECT_EQ(runner->x, startX);
        // Every waiting step silences the menu music and the level track.
        EXPECT_EQ(run.countAt(eng::RequestKind::SoundStop, w.stepCount(), 0), 1);
        // Exactly one stop a step is expected for each sound, so a second stop from elsewhere
        // would fail too.
        EXPECT_EQ(run.countAt(eng::RequestKind::SoundStop, w.stepCount(), 5), 1);
    }
    EXPECT_EQ(run.s().ya[0], 0);
    run.step();
    EXPECT_EQ(run.s().ya[0], 1);
    EXPECT_EQ(w.count<game::P_BALL_NORMAL>(), 1);
    EXPECT_EQ(w.count<game::CONTROL_ROOM>(), 1);
    EXPECT_EQ(w.count<game::O_BARRA_UNI>(), 1);
    ASSERT_EQ(w.count<game::O_VIEW_1>(), 1);
    EXPECT_EQ(w.find<game::O_VIEW_1>()->x, runner->x + game::object294::kAnchorLead);
    // The track starts with the spawn.
    EXPECT_EQ(run.countAt(eng::RequestKind::SoundPlay, w.stepCount(), 5), 1);
    // Read after the spawn step, so the first step measured is a full 10 px and the fifth ends at
    // spawnX + 50. The view anchor has to keep its lead in the same step, without lagging one
    // behind.
    const double spawnX = runner->x;
    for (int i = 1; i <= 5; ++i) {
        run.step();
        EXPECT_DOUBLE_EQ(runner->x, spawnX + 10 * i);
        EXPECT_DOUBLE_EQ(w.find<game::O_VIEW_1>()->x, runner->x + game::object294::kAnchorLead);
    }
}

TEST(Runner, ARestartSpawnsAtOnce) {
    lv::Run run(lv::flatLevel("N_KALVORIN_01", 120));  // ya is 1
    eng::World& w = run.w();
    EXPECT_EQ(w.count<game::P_BALL_NORMAL>(), 1);
    EXPECT_EQ(w.count<game::O_VIEW_1>(), 1);
    // A restart rebuilds the room with a new runner that spawns in its creation.
    w.restartRoom();
    // The restart is carried out by this step. Counts of exactly 1 show that the new room spawned
    // its own set and nothing of the old one stayed.
    run.step();
    EXPECT_EQ(w.count<game::P_BALL_NORMAL>(), 1);
    EXPECT_EQ(w.count<game::CONTROL_ROOM>(), 1);
    // The runner is looked up again because the restart replaced it; a pointer from before would
    // belong to the old room.
    const double x = w.find<game::object294>()->x;
    run.step();
    EXPECT_DOUBLE_EQ(w.find<game::object294>()->x, x + 10);
}

TEST(Runner, CullingKeepsTheBandsBesideTheViewInactiveAndItsWindowActive) {
    // View 0 at (2000, 1000), 1024 by 575: the bands are x < 2000 and
    // x >= 3024; the window is x 2000..5024 by y 1000..2575.
    struct Case {
        const char* what;
        double x, y;
        bool activeBefore, activeAfter;
    };
    // Pieces are 64 px square. One at x 1980 reaches 2044, past the view's left edge, so it is not
    // wholly in the left band and wakes. At x 4000 the right band and the window overlap and the
    // window wins; 5100 is past its end at 5024. Above the view or below the window, between the
    // bands, a piece keeps the state it had, hence a pair of rows for each.
    const Case cases[] = {
        {"wholly left of the view", 1000, 1200, true, false},
        {"wholly left, above the view", 1000, 100, true, false},
        {"straddling the view's left edge", 1980, 1200, false, true},
        {"inside the view", 2500, 1200, false, true},
        {"right band, inside the window", 4000, 1200, false, true},
        {"right band, past the window", 5100, 1200, true, false},
        {"right band, below the window", 4000, 2700, true, false},
        {"above the view, active", 2500, 100, true, true},
        {"above the view, inactive", 2500, 100, false, false},
        {"below the view, inside the window", 2500, 2000, false, true},
        {"below the window, inactive", 2500, 3000, false, false},
        {"below the window, active", 2500, 3000, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lv::Run run(lv::flatLevel("LVL_VANTOR_01", 200, 2, {}, 60));
        eng::World& w = run.w();
        eng::Instance& piece = w.create<game::O_BLOQUE_SOLIDO>(c.x, c.y);
        // The id is kept because the piece may be inactive by the time it is checked, and is then
        // fetched with getEvenInactive.
        const eng::InstanceId id = piece.id();
        if (!c.activeBefore) w.deactivateRegion(c.x, c.y, 64, 64, nullptr);
        w.activateRegion(0, 0, 0, 0);  // carries the deactivation out
        game::object294* runner = w.find<game::object294>();
        // No step runs in a case, so the view stays where it is put and the culling is tested by
        // the direct call alone.
        w.view().x = 2000;
        w.view().y = 1000;
        game::cullAroundView(w, *runner);
        // Carries out what the culling deactivated, as above; without it active() could still show
        // the old state.
        w.activateRegion(0, 0, 0, 0);
        ASSERT_NE(w.getEvenInactive(id), nullptr);
        EXPECT_EQ(w.getEvenInactive(id)->active(), c.activeAfter);
        EXPECT_TRUE(runner->active());
    }
}

}  // namespace

namespace {

TEST(LevelRoom, EveryEntryResetsTheRunState) {
    lv::Run run(lv::flatLevel("N_KALVORIN_04", 60));
    // The run state belongs to the world and not to the room, so this reference still holds after
    // the restart.
    game::GameState& s = run.s();
    // Each value checked against a default below is first moved away from it, so a field the entry
    // forgot to reset would show.
    s.dimension = 1;
    s.gravedad = -1;
    s.velocidad = 0;
    s.modo[0] = 2;
    s.play = 5;
    s.zoom = 3;
    s.color[0] = 7;
    s.flip = 1;
    s.xxx = -1.04;
    s.juego = 1;
    run.w().restartRoom();
    run.step();
    EXPECT_EQ(s.dimension[0], 0);
    EXPECT_EQ(s.gravedad[0], 1);
    EXPECT_EQ(s.velocidad[0], 1);
    EXPECT_EQ(s.modo[0], 0);
    EXPECT_EQ(s.play[0], 1);
    EXPECT_EQ(s.zoom[0], 0);
    EXPECT_EQ(s.color[0], 0);
    EXPECT_EQ(s.flip[0], 0);
    EXPECT_EQ(s.musicakalvorin[0], 4);
    // The fold eases back from the mirror only through the draw-begin; the
    // room's reset puts it straight.
    EXPECT_NEAR(s.xxx.real(), 1, 1e-9);
}

TEST(LevelRoom, TracksByRoom) {
    struct Case {
        const char* room;
        int track;
    };
    // The track cannot be read off the digits of the name: room56 has track 8, and LVL_VANTOR_21
    // has 0.
    const Case cases[] = {{"N_KALVORIN_01", 1}, {"M_KALVORIN_06", 6}, {"N_KALVORIN_07", 7}, {"N_KALVORIN_08", 8},
                          {"room56", 8},        {"N_VACIO", 0},       {"LVL_VANTOR_21", 0}, {"LVL_NEMBRA_16", 0}};
    for (const Case& c : cases) {
        const game::LevelRoom* r = game::levelRoom(c.room);
        // Has to end the test on null, as the next line dereferences the pointer.
        ASSERT_NE(r, nullptr) << c.room;
        EXPECT_EQ(game::levelTrack(*r), c.track) << c.room;
    }
    EXPECT_EQ(game::levelRoom("LVL_NEMBRA_13"), nullptr);
    // A fixed total: adding or removing a level room means changing this number as well.
    EXPECT_EQ(game::levelRooms().size(), 46u);
}

}  // namespace
