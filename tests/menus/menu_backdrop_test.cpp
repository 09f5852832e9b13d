// The menus' moving floor: its tint by play style, its loop back to the far
// right without the strips ever growing in number, and a check of every room
// that holds a strip: the strip's way back must lie inside the room, or it
// would leave again at once, every step.
#include <gtest/gtest.h>

#include "menus/O_PISO_LEVELS.h"
#include "menus/O_PISO_MENU_XD.h"
#include "menus/menu_run.h"

namespace game::testing {
namespace {

TEST(MenuBackdrop, StripsArePurpleFromTheFirstStepInTheMainMenuAndTheLevelList) {
    GameRun run;
    run.toMainMenu();
    for (const char* room : {"MENU_PRINCIPAL", "MENU_LVS"}) {
        SCOPED_TRACE(room);
        run.enter(room);
        ASSERT_GT(run.world.count<O_PISO_MENU_XD>(), 0);
        run.step();
        run.world.forEach<O_PISO_MENU_XD>([](O_PISO_MENU_XD& p) { EXPECT_EQ(p.blend, O_PISO_MENU_XD::kPurple); });
    }
}

TEST(MenuBackdrop, TenLapsKeepTheCountAndAStripBackAfterThe3DStyleIsUntinted) {
    GameRun run;
    run.toMainMenu();
    run.enter("MENU_PRINCIPAL");
    const int placed = run.world.count<O_PISO_MENU_XD>();
    // A lap: from x 5052 to wholly past the left edge at 15 px a step.
    const int lap = static_cast<int>((O_PISO_MENU_XD::kReturnX + 1024) / 15) + 1;
    for (int i = 0; i < 10 * lap; ++i) {
        run.step();
        ASSERT_EQ(run.world.count<O_PISO_MENU_XD>(), placed) << "step " << i;
    }
    ASSERT_GE(run.stepUntilUnlocked(), 0);
    tapNamed(run, "O_PLAY_3D");
    run.step(15);
    ASSERT_TRUE(run.state().juego == 3);
    run.world.forEach<O_PISO_MENU_XD>([](O_PISO_MENU_XD& p) { EXPECT_EQ(p.blend, O_PISO_MENU_XD::kPurple); });
    run.step(lap);
    int untinted = 0, purple = 0;
    run.world.forEach<O_PISO_MENU_XD>([&](O_PISO_MENU_XD& p) {
        if (p.blend == eng::kWhite) ++untinted;
        if (p.blend == O_PISO_MENU_XD::kPurple) ++purple;
    });
    EXPECT_EQ(untinted, placed) << "every strip came back once since";
    // Back on the screen, the latest strips come in at the far right.
    EXPECT_EQ(purple, 0);
}

TEST(MenuBackdrop, EveryRoomWithAStripHasRoomForItsWayBack) {
    const auto def = realGame();
    struct Strip {
        const char* type;
        const char* sprite;
        double x, y;
    };
    const Strip strips[] = {{"O_PISO_MENU_XD", "S_PISO_MENU_XD", O_PISO_MENU_XD::kReturnX, O_PISO_MENU_XD::kReturnY},
                            {"O_PISO_LEVELS", "S_PISO_LEVELS", O_PISO_LEVELS::kReturnX, O_PISO_LEVELS::kReturnY}};
    int checked = 0;
    for (const std::string& name : def->roomOrder()) {
        const eng::RoomData* room = def->room(name);
        ASSERT_NE(room, nullptr);
        for (const Strip& s : strips) {
            bool holds = false;
            for (const eng::PlacedInstance& p : room->instances) holds = holds || p.type == s.type;
            if (!holds) continue;
            const eng::SpriteInfo* info = def->spriteInfo(def->spriteId(s.sprite));
            ASSERT_NE(info, nullptr);
            const double left = s.x + info->maskLeft - info->xorigin, right = s.x + info->maskRight - info->xorigin;
            const double top = s.y + info->maskTop - info->yorigin, bottom = s.y + info->maskBottom - info->yorigin;
            EXPECT_TRUE(right > 0 && left < room->width && bottom > 0 && top < room->height)
                << name << ": a " << s.type << " back at (" << s.x << ", " << s.y << ") lies outside the room";
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace game::testing
