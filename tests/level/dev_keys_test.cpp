// The developer keys of a level: P, N and A act only in developer mode.
#include <gtest/gtest.h>

#include "level/O_GG.h"
#include "level/level_fixture.h"
#include "level/pause/O_PAUSE.h"
#include "modes/P_BALL_NORMAL.h"

namespace {

TEST(DeveloperKeys, ActOnlyInDeveloperMode) {
    struct Case {
        char key;
        bool dev;
        const char* roomAfter;
        bool finished;
    };
    const Case cases[] = {
        {'n', true, "MENU_LVS", false},      {'n', false, "LVL_VANTOR_02", false},
        {'p', true, "LVL_VANTOR_02", false},  // the first room of the order has no previous
        {'a', true, "LVL_VANTOR_02", true},  {'a', false, "LVL_VANTOR_02", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << (c.dev ? " with --dev" : " without"));
        lv::Run run(lv::flatLevel("LVL_VANTOR_02", 100));
        eng::World& w = run.w();
        w.setDev(c.dev);
        run.step(3);
        ASSERT_TRUE(w.exists<game::O_PAUSE>());
        for (eng::InputEventKind k : {eng::InputEventKind::KeyDown, eng::InputEventKind::KeyUp}) {
            eng::InputEvent e;
            e.kind = k;
            e.key = eng::keyFromLetter(c.key);
            w.queueInput(e);
            run.step();
        }
        EXPECT_EQ(w.roomName(), c.roomAfter);
        if (w.roomName() != std::string("LVL_VANTOR_02")) continue;
        EXPECT_EQ(w.exists<game::O_GG>(), c.finished);
        // The finish key takes the player and the pause button away.
        EXPECT_EQ(w.exists<game::P_BALL_NORMAL>(), !c.finished);
        EXPECT_EQ(w.exists<game::O_PAUSE>(), !c.finished);
    }
}

}  // namespace
