// The vault played by key scripts: every code's line, the taunts, the field's
// focus after each try, the door's timer and the door itself.
#include <gtest/gtest.h>

#include <algorithm>

#include "menus/menu_run.h"
#include "menus/vault_lines.h"

namespace game::testing {
namespace {

constexpr std::uint32_t kYellowOnScreen = 0xFFFF;  // engine colour of red 255, green 255

struct Vault : ::testing::Test {
    GameRun run{std::make_shared<eng::MemorySaveStore>(), 5, gameWithLevelRooms()};
    void SetUp() override {
        run.toMainMenu();
        run.enter("MENU_VAULT_KALVR");
    }
    // One character a step, as the field takes them.
    void type(const std::string& s) {
        for (char c : s) {
            eng::InputEvent e;
            e.kind = eng::InputEventKind::Text;
            e.text = std::string(1, c);
            run.world.queueInput(e);
            run.step();
        }
    }
    void enter() {
        run.key(eng::InputEventKind::KeyDown, eng::Key::Enter);
        run.step();
        run.key(eng::InputEventKind::KeyUp, eng::Key::Enter);
        run.step();
    }
    // The keeper's line as drawn, and its colour.
    std::pair<std::string, eng::Rgb> keeperLine() {
        const eng::Instance* keeper = named(run, "O_KALVORIN_02");
        for (const eng::DrawCmd& d : run.world.drawList().room)
            if (d.kind == eng::DrawKind::Text && d.x == keeper->x && d.y == keeper->y) return {d.text, d.blend};
        return {"(none)", {}};
    }
    bool focused() { return run.state().Selected[5] == 1; }
};

TEST_F(Vault, EnterInTheRoomsFirstStepChecksTheDotsAndGetsATaunt) {
    enter();
    const auto [line, colour] = keeperLine();
    EXPECT_NE(std::find(kTaunts.begin(), kTaunts.end(), line), kTaunts.end()) << line;
    EXPECT_EQ(colour, eng::rgbFromEngine(eng::kWhite));
    EXPECT_TRUE(focused());
}

TEST_F(Vault, EachCodeGivesItsLineInYellowAndEveryOtherTryATauntInWhite) {
    run.step(2);
    EXPECT_EQ(keeperLine().first, "Welcome >:D");
    struct Case {
        std::string typed;
        const char* line;  // nullptr: a taunt
    };
    const Case cases[] = {
        {"plumwickerbanjos", "SE LA COME :v"},
        {"quenly", "SACA LA 4.7 KBRON >:v"},
        {"marquoseddi", "MIRA ESE BUG PAPA"},
        {"frostbel", "01/07/2024"},
        {"lamp-vine", "PREPARATE..."},
        {"Quenly", nullptr},
        {" quenly", nullptr},
        {"quenly ", nullptr},
        {"", nullptr},
    };
    enter();  // gives the field the focus
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.typed + "\"");
        type(c.typed);
        EXPECT_EQ(run.state().textkelo[0].text(), c.typed);
        enter();
        const auto [line, colour] = keeperLine();
        if (c.line) {
            EXPECT_EQ(line, c.line);
            EXPECT_EQ(colour, eng::rgbFromEngine(kYellowOnScreen));
        } else {
            EXPECT_NE(std::find(kTaunts.begin(), kTaunts.end(), line), kTaunts.end()) << line;
            EXPECT_EQ(colour, eng::rgbFromEngine(eng::kWhite));
        }
        EXPECT_TRUE(focused()) << "ready for the next try";
        EXPECT_EQ(run.state().textkelo[0].text(), "");
    }
}

TEST_F(Vault, TheLastCodeOpensTheDoorFifteenStepsAfterItsLatestEntry) {
    enter();
    type("lamp-vine");
    const std::int64_t s = run.world.stepCount() + 1;
    run.key(eng::InputEventKind::KeyDown, eng::Key::Enter);
    run.step();  // step s
    run.key(eng::InputEventKind::KeyUp, eng::Key::Enter);
    type("lamp-vine");  // steps s + 1 to s + 9, the quickest a code can be typed again
    run.key(eng::InputEventKind::KeyDown, eng::Key::Enter);
    run.step();  // step s + 10
    ASSERT_EQ(run.world.stepCount(), s + 10);
    run.key(eng::InputEventKind::KeyUp, eng::Key::Enter);
    while (run.world.stepCount() < s + 24) {
        run.step();
        EXPECT_TRUE(run.state().puerta == 0) << run.world.stepCount() - s;
    }
    run.step();  // s + 25
    EXPECT_TRUE(run.state().puerta == 1);
    EXPECT_DOUBLE_EQ(named(run, "O_PUERTA")->frame, 1);
}

TEST_F(Vault, LeavingWithinFifteenStepsKeepsTheDoorClosed) {
    enter();
    type("lamp-vine");
    enter();
    run.step(8);
    run.enter("MENU_PRINCIPAL");
    run.step(30);
    EXPECT_TRUE(run.state().puerta == 0);
}

TEST_F(Vault, TheDoorEntersTheVaultLevelOnlyIfItIsOpenWhenItsStepsAreOver) {
    ASSERT_GE(run.stepUntilUnlocked(), 0);
    // Closed: nothing.
    tapNamed(run, "O_PUERTA");  // step t
    run.step(20);
    EXPECT_EQ(run.room(), "MENU_VAULT_KALVR");
    // Released while closed; the door opens before its 15 steps are over.
    enter();
    type("lamp-vine");
    enter();                    // the door opens 14 steps from here
    tapNamed(run, "O_PUERTA");  // step t
    run.step(13);
    EXPECT_EQ(run.room(), "MENU_VAULT_KALVR");
    EXPECT_TRUE(run.state().puerta == 1);
    run.step();  // t + 14
    EXPECT_EQ(run.room(), "MENU_VAULT_KALVR");
    run.step();  // t + 15
    EXPECT_EQ(run.room(), "N_KALVORIN_08");
}

TEST_F(Vault, BackspaceOnlyDeletesAndEscapeLeaves) {
    enter();
    type("ab");
    run.key(eng::InputEventKind::KeyDown, eng::Key::Back);
    run.step();
    run.key(eng::InputEventKind::KeyUp, eng::Key::Back);
    run.step();
    EXPECT_EQ(run.room(), "MENU_VAULT_KALVR");
    EXPECT_EQ(run.state().textkelo[0].text(), "a");
    run.key(eng::InputEventKind::KeyDown, eng::Key::Escape);
    run.step();
    run.key(eng::InputEventKind::KeyUp, eng::Key::Escape);
    run.step();
    EXPECT_EQ(run.room(), "MENU_PRINCIPAL");
}

}  // namespace
}  // namespace game::testing
