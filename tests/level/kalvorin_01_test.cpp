// The first Kalvorin level in the real game: its committed input script
// completes it (entered directly and from the main menu's play button), the
// same run with no input dies, and the finish marks the level and returns to
// the level list.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/game_run.h"
#include "core/registration.h"
#include "core/sound_numbers.h"
#include "level/O_GG.h"
#include "level/O_MUERTE_01.h"
#include "level/pause/O_PAUSE.h"
#include "menus/O_PLAY_NEMBRA.h"
#include "modes/P_BALL_NORMAL.h"
#include "platform/input_script.h"
#include "platform/script_player.h"

namespace {

using game::testing::realGame;

std::vector<platform::ScriptEvent> script(const std::string& path) {
    std::vector<platform::ScriptEvent> events = game::testing::scriptFile(path);
    EXPECT_FALSE(events.empty()) << path;
    return events;
}

// The level entered from a menu, with the game's start values.
struct LevelRun {
    explicit LevelRun(std::vector<platform::ScriptEvent> events) : world(realGame(), 1), player(std::move(events)) {
        game::prepareDirectStart(world);
        world.start("N_KALVORIN_01");
    }

    // Steps until the first death or finish, or the limit.
    void toDeathOrFinish(int limit) {
        for (int i = 0; i < limit; ++i) {
            EXPECT_EQ(player.deliver(world), "");
            world.step();
            if (world.exists<game::O_MUERTE_01>() || world.exists<game::O_GG>()) return;
        }
    }

    eng::World world;
    platform::ScriptPlayer player;
};

const std::string kScript = std::string(KALVORIN_DATA_DIR) + "/levels/N_KALVORIN_01.input";
// Well past the level's 72 seconds.
constexpr int kLimit = 100 * 60;
// From the step the completion object appears, 15 + 180 steps to the list.
constexpr int kToLevelList = 195;

TEST(KalvorinLevel1, TheCommittedScriptCompletesIt) {
    ASSERT_TRUE(realGame()->errors().empty()) << realGame()->errors().front();
    ASSERT_NE(realGame()->room("N_KALVORIN_01"), nullptr);
    LevelRun run(script(kScript));
    run.toDeathOrFinish(kLimit);
    ASSERT_TRUE(run.world.exists<game::O_GG>()) << "died at step " << run.world.stepCount();
    // Between 60 and 90 seconds of play after the 15-step wait.
    const double seconds = (run.world.stepCount() - 15) / 60.0;
    EXPECT_GE(seconds, 60);
    EXPECT_LE(seconds, 90);
    EXPECT_EQ(game::gs(run.world).lvlkalv[1], 2);
    const std::int64_t finished = run.world.stepCount();
    for (int i = 0; i < 300 && run.world.roomName() != "MENU_LVS"; ++i) run.world.step();
    EXPECT_EQ(run.world.roomName(), "MENU_LVS");
    EXPECT_EQ(run.world.stepCount() - finished, kToLevelList);
}

TEST(KalvorinLevel1, TheScriptStillCompletesItTwoStepsEarlyOrLate) {
    // A player a little off the beat all along still gets through: every
    // jump leaves at least two steps either side of its beat.
    for (int shift : {-2, 2}) {
        SCOPED_TRACE(shift);
        std::vector<platform::ScriptEvent> events = script(kScript);
        for (platform::ScriptEvent& e : events) e.step += shift;
        LevelRun run(std::move(events));
        run.toDeathOrFinish(kLimit);
        EXPECT_TRUE(run.world.exists<game::O_GG>()) << "died at step " << run.world.stepCount();
    }
}

TEST(KalvorinLevel1, TappingThePauseButtonPausesThroughoutTheRun) {
    // The button is drawn in the overlay while the view scrolls and turns: a
    // tap must press its picture, not its box seen through the view. Each try
    // is a copy of the run, so every fourth step keeps the test short.
    LevelRun run(script(kScript));
    int tried = 0, missed = 0;
    for (int i = 0; i < kLimit && !run.world.exists<game::O_GG>(); ++i) {
        if (i % 4 == 0 && run.world.exists<game::O_PAUSE>()) {
            eng::World tapped = run.world;
            platform::ScriptEvent tap;
            tap.step = tapped.stepCount() + 1;
            tap.kind = platform::ScriptEventKind::Tap;
            tap.text = "O_PAUSE";
            platform::ScriptPlayer player({tap});
            ASSERT_EQ(player.deliver(tapped), "");
            tapped.step();
            ++tried;
            if (game::gs(tapped).pause != 1 && ++missed <= 5) ADD_FAILURE() << "missed at step " << tap.step;
        }
        ASSERT_EQ(run.player.deliver(run.world), "");
        run.world.step();
    }
    EXPECT_TRUE(run.world.exists<game::O_GG>());
    EXPECT_GT(tried, 15 * 60);
    EXPECT_EQ(missed, 0);
}

TEST(KalvorinLevel1, TheDeveloperFinishReachesTheLevelListAsARealFinishDoes) {
    // The key makes the completion object where the cube is, which the view
    // then leaves behind.
    for (const int keyAt : {60, 1800}) {
        SCOPED_TRACE(keyAt);
        LevelRun run(script(kScript));
        run.world.setDev(true);
        for (int i = 0; i < kLimit && !run.world.exists<game::O_GG>(); ++i) {
            if (run.world.stepCount() + 1 == keyAt) {
                for (eng::InputEventKind k : {eng::InputEventKind::KeyDown, eng::InputEventKind::KeyUp}) {
                    eng::InputEvent e;
                    e.kind = k;
                    e.key = eng::keyFromLetter('a');
                    run.world.queueInput(e);
                }
            }
            ASSERT_EQ(run.player.deliver(run.world), "");
            run.world.step();
        }
        ASSERT_TRUE(run.world.exists<game::O_GG>());
        EXPECT_EQ(run.world.stepCount(), keyAt);
        const std::int64_t finished = run.world.stepCount();
        while (run.world.roomName() == "N_KALVORIN_01" && run.world.stepCount() < finished + 2 * kToLevelList)
            run.world.step();
        EXPECT_EQ(run.world.roomName(), "MENU_LVS");
        EXPECT_EQ(run.world.stepCount() - finished, kToLevelList);
    }
}

TEST(KalvorinLevel1, TheSameRunWithNoInputDies) {
    LevelRun run({});
    run.toDeathOrFinish(kLimit);
    EXPECT_TRUE(run.world.exists<game::O_MUERTE_01>());
    EXPECT_FALSE(run.world.exists<game::O_GG>());
}

}  // namespace

namespace {

TEST(KalvorinLevel1, FromTheMainMenusPlayButtonItWaitsInSilenceThenTheScriptCompletesIt) {
    game::testing::GameRun run;
    run.toMainMenu();
    run.tap<game::O_PLAY_NEMBRA>();
    ASSERT_GE(run.stepUntilRoom("N_KALVORIN_01", 120), 0);
    // The level's first step is the one after the room change.
    const std::int64_t entry = run.world.stepCount();
    std::vector<platform::ScriptEvent> events = script(kScript);
    for (platform::ScriptEvent& e : events) e.step += entry;
    platform::ScriptPlayer player(std::move(events));
    for (int i = 1; i <= 15; ++i) {
        EXPECT_EQ(player.deliver(run.world), "");
        run.step();
        EXPECT_EQ(run.countRequests(eng::RequestKind::SoundPlay, entry + 1, game::kCancion_01), i == 15 ? 1 : 0) << i;
        EXPECT_EQ(run.world.exists<game::P_BALL_NORMAL>(), i == 15) << i;
    }
    for (int i = 0; i < kLimit && !run.world.exists<game::O_GG>() && !run.world.exists<game::O_MUERTE_01>(); ++i) {
        EXPECT_EQ(player.deliver(run.world), "");
        run.step();
    }
    EXPECT_TRUE(run.world.exists<game::O_GG>()) << "died at level step " << run.world.stepCount() - entry;
}

}  // namespace
