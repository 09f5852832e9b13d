// The splash objects that lead into the main menu.
#include <gtest/gtest.h>

#include <optional>

#include "core/game_run.h"
#include "core/object380.h"
#include "core/object383.h"
#include "level/tools_fixture.h"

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

// Placed in a room, from the room's start: fully opaque at step 100, fading
// from step 101, invisible at step 200 and the main menu after it. The
// opacity is read from what each step drew, as the card is gone with its
// room at the end of step 200.
TEST(SplashCard, PlacedInARoomTakesTwoHundredStepsToTheMainMenu) {
    tools::Bare run({tools::placed("object383", 512, 287)});
    const eng::SpriteId picture = run.w().sprite("S_OBJECT383");
    double before = 0;
    for (int step = 1; step <= 200; ++step) {
        run.step();
        SCOPED_TRACE(step);
        std::optional<double> found;
        for (const eng::DrawCmd& c : run.w().drawList().room) {
            if (c.kind == eng::DrawKind::Sprite && c.sprite == picture) found = c.alpha;
        }
        ASSERT_TRUE(found);
        const double drawn = *found;
        if (step <= 100) {
            EXPECT_GT(drawn, before);
        } else {
            EXPECT_LT(drawn, before);
        }
        if (step == 100) {
            EXPECT_TRUE(eng::realEquals(drawn, 1));
        }
        if (step < 200) {
            EXPECT_EQ(run.w().roomName(), tools::Bare::kRoom);
        }
        before = drawn;
    }
    EXPECT_TRUE(eng::realEquals(before, 0));
    EXPECT_EQ(run.w().roomName(), "MENU_PRINCIPAL");
}

TEST(SplashStandIn, PlacedInARoomOpensTheMainMenuAtTheEndOfTheFirstStep) {
    tools::Bare run({tools::placed("object380", 0, 0)});
    EXPECT_EQ(run.w().roomName(), tools::Bare::kRoom);
    run.step();
    EXPECT_EQ(run.w().roomName(), "MENU_PRINCIPAL");
    EXPECT_EQ(run.w().stepCount(), 1);
}

}  // namespace
}  // namespace game::testing
