// The coming-soon room, reached from a level's end trigger: the level's
// track stops, the menu tune and the cursor come back, and Escape leads out.
#include <gtest/gtest.h>

#include "core/OPEN.h"
#include "core/O_MUSICA_MENUS.h"
#include "level/level_file.h"
#include "menus/menu_run.h"

namespace game::testing {
namespace {

// A short Vantor level whose end trigger stands a few cells ahead of the runner.
std::shared_ptr<const eng::GameDefinition> gameWithFinalLevel() {
    static std::shared_ptr<const eng::GameDefinition> def = [] {
        std::shared_ptr<eng::GameDefinition> d = makeGameDefinition(KALVORIN_DATA_DIR, KALVORIN_ASSET_DIR);
        const std::string text = R"(room LVL_VANTOR_03
border 512 0
legend
# O_BLOQUE_SOLIDO
F FINAL_GAME_1_1 dy=-192
R object294 dx=32 dy=32
section a
########################################
........................................
........................................
........................................
........................................
..R..........F..........................
########################################
)";
        LevelParse parsed = parseLevel(text, "final.lvl");
        EXPECT_TRUE(parsed.errors.empty()) << (parsed.errors.empty() ? "" : parsed.errors[0]);
        if (parsed.room) d->addRoom(*parsed.room);
        return d;
    }();
    return def;
}

TEST(ComingSoon, ALevelsEndTriggerLeadsToAScreenWithTheMenuTuneAndTheCursorAndEscapeLeavesIt) {
    GameRun run(std::make_shared<eng::MemorySaveStore>(), 1, gameWithFinalLevel());
    run.toMainMenu();
    run.enter("LVL_VANTOR_03");
    ASSERT_GE(run.stepUntilRoom("MENU_COMIIS_SOON", 600), 0);
    const std::int64_t arrived = run.world.stepCount();
    EXPECT_GE(run.countRequests(eng::RequestKind::SoundStopAll, arrived), 1) << "the level track stops";
    for (int track = 5; track <= 13; ++track) EXPECT_FALSE(run.world.isSoundPlaying(track)) << track;
    EXPECT_TRUE(run.world.exists<O_MUSICA_MENUS>());
    EXPECT_TRUE(run.world.exists<OPEN>());
    run.step(30);
    EXPECT_TRUE(run.world.cursorShown());
    EXPECT_TRUE(run.world.isSoundPlaying(0)) << "the menu tune";
    run.key(eng::InputEventKind::KeyDown, eng::Key::Escape);
    run.step();
    run.key(eng::InputEventKind::KeyUp, eng::Key::Escape);
    run.step();
    EXPECT_EQ(run.room(), "MENU_PRINCIPAL");
}

}  // namespace
}  // namespace game::testing
