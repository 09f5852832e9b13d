// The Kalvorin map: the unlock rule from a saved game, the gate controls'
// ways in, and the entries that drift along path 0 and enter their levels.
#include <gtest/gtest.h>

#include <cmath>

#include "menus/menu_run.h"
#include "menus/object382.h"

namespace game::testing {
namespace {

// A save whose Kalvorin progress is `levels` (index 1 to 7) and `melopase`.
std::shared_ptr<eng::MemorySaveStore> fixtureSave(const std::array<int, 8>& levels, int melopase) {
    auto store = std::make_shared<eng::MemorySaveStore>();
    // This run exists to write the save: it sets the progress in its state and saves that into the
    // store. A second GameRun built on the returned store then starts from it.
    GameRun run(store, 1, gameWithLevelRooms());
    run.toMainMenu();
    for (int k = 1; k <= 7; ++k) run.state().lvlkalv[k] = levels[static_cast<std::size_t>(k)];
    run.state().melopase = melopase;
    run.world.saveState("kalvorin");
    return store;
}

TEST(KalvorinMap, TheUnlockRuleRunsInTheFirstStepOfARoomWithAGateControl) {
    struct Case {
        const char* name;
        std::array<int, 8> levels;
        int melopase;
        int gate, level7;  // after the first step in a gate room
    };
    // A level at 2 is completed, at 1 open. In the second row level 6 at 1 keeps both the gate and
    // level 7 shut. In the third, level 7 is already 2 and must not drop back to 1.
    const Case cases[] = {
        {"1 to 6 completed", {0, 2, 2, 2, 2, 2, 2, 0}, 0, 1, 1},
        {"level 6 only open", {0, 2, 2, 2, 2, 2, 1, 0}, 0, 0, 0},
        {"level 7 completed", {0, 2, 2, 2, 2, 2, 2, 2}, 1, 1, 2},
    };
    for (const Case& c : cases) {
        for (const char* room : {"MENU_LVS", "MENU_KALVORIN"}) {
            SCOPED_TRACE(std::string(c.name) + " in " + room);
            // Each case and room gets its own save and run, since a gate opened in the first room
            // would still be open in the second.
            GameRun run(fixtureSave(c.levels, c.melopase), 1, gameWithLevelRooms());
            run.toMainMenu();
            run.step(30);  // a room with no gate control opens nothing
            EXPECT_TRUE(run.state().lvlkalv[9] == 0);
            run.enter(room);
            run.step();
            EXPECT_TRUE(run.state().lvlkalv[9] == c.gate);
            EXPECT_TRUE(run.state().lvlkalv[7] == c.level7);
            const char* gate = std::string(room) == "MENU_LVS" ? "IMPOSIBLE_DEMON" : "O_OCULTO";
            EXPECT_DOUBLE_EQ(named(run, gate)->frame, c.gate) << "shown in that step";
            EXPECT_DOUBLE_EQ(named(run, "O_KALVR_007")->frame, c.level7) << "shown in that step";
        }
    }
}

TEST(KalvorinMap, TheGateControlsLeadInOnlyWhileTheGateIsOpen) {
    GameRun run(fixtureSave({0, 2, 2, 2, 2, 2, 2, 0}, 0), 1, gameWithLevelRooms());
    run.toMainMenu();
    run.enter("MENU_LVS");
    ASSERT_GE(run.stepUntilUnlocked(), 0);
    tapNamed(run, "IMPOSIBLE_DEMON");
    // tapNamed has already run one step, and object382 exists after it. The room then holds for
    // fourteen more steps and changes on the fifteenth.
    EXPECT_TRUE(run.world.exists<object382>());
    run.step(14);
    EXPECT_EQ(run.room(), "MENU_LVS");
    run.step();
    EXPECT_EQ(run.room(), "MENU_KALVORIN");
    ASSERT_GE(run.stepUntilUnlocked(), 0);
    tapNamed(run, "O_OCULTO");
    EXPECT_EQ(run.room(), "MENU_VAULT_KALVR") << "at once";

    // An empty store has no completed level, so the gate stays closed and level 7 locked in both
    // rooms.
    GameRun fresh(std::make_shared<eng::MemorySaveStore>(), 1, gameWithLevelRooms());
    fresh.toMainMenu();
    for (const char* room : {"MENU_LVS", "MENU_KALVORIN"}) {
        fresh.enter(room);
        ASSERT_GE(fresh.stepUntilUnlocked(), 0);
        for (const char* control : {"IMPOSIBLE_DEMON", "O_OCULTO", "O_KALVR_007"}) {
            if (!named(fresh, control)) continue;
            SCOPED_TRACE(control);
            tapNamed(fresh, control);
            EXPECT_FALSE(fresh.world.exists<object382>()) << "closed or locked: nothing";
            fresh.step(20);
            EXPECT_EQ(fresh.room(), room);
        }
    }
}

TEST(KalvorinMap, AnEntryDriftsAlongItsLoopAndATapWhereItIsDrawnEntersItsLevel) {
    const char* rooms[] = {"N_KALVORIN_01", "N_KALVORIN_02", "N_KALVORIN_03", "N_KALVORIN_04",
                           "N_KALVORIN_05", "M_KALVORIN_06", "N_KALVORIN_07"};
    const eng::Path* loop = gameWithLevelRooms()->path("path_0");
    ASSERT_NE(loop, nullptr);
    // An entry moves 0.3 px a step along the path, so a loop of 300 px would take 1000 steps.
    const int lap = static_cast<int>(std::round(loop->length() / 0.3));
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE(k);
        // With levels 1 to 6 at 2 the unlock rule opens level 7 on entering the room, so all seven
        // entries can be tapped.
        GameRun run(fixtureSave({0, 2, 2, 2, 2, 2, 2, 0}, 0), 1, gameWithLevelRooms());
        run.toMainMenu();
        run.enter("MENU_LVS");
        const std::string entry = "O_KALVR_00" + std::to_string(k);
        const double x0 = named(run, entry)->x, y0 = named(run, entry)->y;
        double x = x0, y = y0, far = 0;
        for (int i = 0; i < lap; ++i) {
            run.step();
            const eng::Instance* e = named(run, entry);
            const double d = std::hypot(e->x - x, e->y - y);
            // The straight distance between two points is at most the 0.3 travelled along the
            // path, and a little less where it bends.
            EXPECT_LE(d, 0.3 + 1e-9);
            EXPECT_GE(d, 0.29);
            // The farthest point is kept because an entry that merely swung to and fro could also
            // end near its start.
            far = std::max(far, std::hypot(e->x - x0, e->y - y0));
            x = e->x;
            y = e->y;
        }
        EXPECT_GT(far, 10) << "it went round";
        EXPECT_LT(std::hypot(x - x0, y - y0), 0.3) << "back at its start after a lap";
        // A third of a lap carries the entry away from its start, so the tap tests the box at its
        // present place.
        run.step(lap / 3);
        tapNamed(run, entry);  // where it is drawn now
        EXPECT_TRUE(run.world.exists<object382>());
        run.step(15);
        EXPECT_EQ(run.room(), rooms[k - 1]);
    }
}

}  // namespace
}  // namespace game::testing
