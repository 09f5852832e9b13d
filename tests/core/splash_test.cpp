// The splash objects that lead into the main menu.
#include <gtest/gtest.h>

#include "core/game_run.h"
#include "core/object380.h"
#include "core/object383.h"

namespace game::testing {
namespace {

TEST(SplashCard, FadesInAndOutThenOpensTheMainMenu) {
    GameRun run;
    run.toMainMenu();
    run.enter("MENU_LVS");
    object383& card = run.world.create<object383>(512, 287);
    const eng::InstanceId id = card.id();
    EXPECT_DOUBLE_EQ(card.alpha, 0);
    run.step(50);
    EXPECT_NEAR(run.world.get(id)->alpha, 0.5, 1e-9);
    run.step(50);
    EXPECT_NEAR(run.world.get(id)->alpha, 1, 1e-9);
    run.step(50);
    EXPECT_NEAR(run.world.get(id)->alpha, 0.5, 1e-9);
    run.step(49);
    ASSERT_EQ(run.room(), "MENU_LVS");
    EXPECT_NEAR(run.world.get(id)->alpha, 0.01, 1e-9);
    run.step();
    EXPECT_EQ(run.room(), "MENU_PRINCIPAL");
}

TEST(SplashStandIn, OpensTheMainMenuAtOnce) {
    GameRun run;
    run.toMainMenu();
    run.enter("MENU_LVS");
    run.world.create<object380>(0, 0);
    run.step();
    EXPECT_EQ(run.room(), "MENU_PRINCIPAL");
}

}  // namespace
}  // namespace game::testing
