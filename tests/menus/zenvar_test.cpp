// The Zenvar browser: the page card's colour and throb by the page-open
// rule, the arrows' wrap, the dots, the slots' pictures and their judgement
// 15 steps after a release, and the link buttons.
#include <gtest/gtest.h>

#include "menus/menu_run.h"
#include "menus/object382.h"

namespace game::testing {
namespace {

struct Zenvar : ::testing::Test {
    GameRun run{std::make_shared<eng::MemorySaveStore>(), 3, gameWithLevelRooms()};
    void SetUp() override {
        run.toMainMenu();
        run.enter("MENU_GAMES");
        ASSERT_GE(run.stepUntilUnlocked(), 0);
    }
    eng::Instance& card() { return *named(run, "object366"); }
    eng::Instance& slot(int n) { return *named(run, "O_NI_" + std::to_string(n)); }
};

TEST_F(Zenvar, AtStartPageOneThrobsInColourAndTheLockedPagesShowItInBlackStill) {
    run.step(12);
    EXPECT_EQ(card().blend, eng::kWhite);
    EXPECT_DOUBLE_EQ(card().frame, 0);
    for (int page = 2; page <= 8; ++page) {
        SCOPED_TRACE(page);
        tapNamed(run, "O_NEXT_ZENVS");
        EXPECT_TRUE(run.state().nizenv == page);
        const double scale = card().xscale;
        for (int i = 0; i < 12; ++i) {
            run.step();
            EXPECT_EQ(card().blend, 0u);
            EXPECT_DOUBLE_EQ(card().frame, 0) << "page 1's picture";
            EXPECT_DOUBLE_EQ(card().xscale, scale) << "holds still";
        }
        for (int k = 1; k <= 8; ++k)
            EXPECT_DOUBLE_EQ(named(run, "O_COSA_0" + std::to_string(k))->frame, k == page ? 1 : 0);
    }
    tapNamed(run, "O_NEXT_ZENVS");  // 8 wraps to 1
    EXPECT_TRUE(run.state().nizenv == 1);
    EXPECT_EQ(card().blend, eng::kWhite);
    tapNamed(run, "O_ATRAS_ZENVS");
    EXPECT_TRUE(run.state().nizenv == 8);
}

TEST_F(Zenvar, SlotsShowTheirLevelsAndPageEightIsEmpty) {
    run.state().nivelgg[8] = 1;  // open, not completed: page 2 stays locked
    run.state().nivelgg[10] = 2;
    run.step();
    for (int n = 1; n <= 8; ++n) EXPECT_DOUBLE_EQ(slot(n).frame, n == 1 ? 1 : n == 8 ? 1 : 0) << n;
    tapNamed(run, "O_NEXT_ZENVS");
    EXPECT_EQ(card().blend, 0u) << "page 2 locked while level 8 is only open";
    EXPECT_DOUBLE_EQ(slot(2).frame, 2);
    for (int page = 3; page <= 8; ++page) tapNamed(run, "O_NEXT_ZENVS");
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(spriteOf(run, slot(n)), "S_VACIO") << n;
    run.state().nivelgg[8] = 2;
    run.state().nizenv = 2;
    run.step();
    EXPECT_EQ(card().blend, eng::kWhite);
    EXPECT_DOUBLE_EQ(card().frame, 1);
}

TEST_F(Zenvar, ASlotJudgesTheLevelOnThePageShownWhenItsFifteenStepsAreOver) {
    struct Case {
        int slot;
        int level1, level2, level9, level10;  // statuses
        bool turnPage;                        // to page 2, 5 steps after the release
        bool goes;                            // a go-to to the (unset) level room
    };
    const Case cases[] = {
        {1, 1, 0, 0, 0, false, true},   // open
        {1, 2, 0, 0, 0, false, true},   // completed acts as open
        {2, 1, 0, 0, 0, false, false},  // locked: only the transition
        {1, 1, 0, 0, 0, true, false},   // page 2's level 9 is locked by then
        {2, 1, 0, 0, 1, true, true},    // page 2's level 10 is open by then
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.slot) + (c.turnPage ? " turned" : ""));
        GameState& s = run.state();
        s.nizenv = 1;
        s.nivelgg[1] = c.level1;
        s.nivelgg[2] = c.level2;
        s.nivelgg[9] = c.level9;
        s.nivelgg[10] = c.level10;
        run.step();
        const std::int64_t from = run.world.stepCount() + 1;
        tapNamed(run, "O_NI_" + std::to_string(c.slot));
        EXPECT_TRUE(run.world.exists<object382>()) << "every release plays the closing transition";
        run.step(4);
        if (c.turnPage) tapNamed(run, "O_NEXT_ZENVS");
        run.step(15);
        EXPECT_EQ(run.room(), "MENU_GAMES");
        EXPECT_EQ(unsetGotos(run, from).size(), c.goes ? 1u : 0u);
        ASSERT_GE(run.stepUntilUnlocked(), 0);
    }
}

TEST_F(Zenvar, TheSecondLinkOpensNothingOnPagesFiveToEight) {
    for (int page = 1; page <= 8; ++page) {
        SCOPED_TRACE(page);
        run.state().nizenv = page;
        run.state().mensajes = 1;  // links act during transitions
        const std::int64_t from = run.world.stepCount() + 1;
        tapNamed(run, "object387");
        tapNamed(run, "object384");
        EXPECT_EQ(run.countRequests(eng::RequestKind::OpenUrl, from), page <= 4 ? 2 : 1);
    }
}

}  // namespace
}  // namespace game::testing
