// Every navigation button of the menu shell, clicked as a player does (press
// in one step, release in the next): its press look, and where it leads
// fifteen steps after the release.
#include <gtest/gtest.h>

#include "core/game_run.h"
#include "core/sound_numbers.h"
#include "menus/object518.h"

namespace game::testing {
namespace {

struct NavCase {
    const char* via;   // entered first, so it is the hub room `rooms`
    const char* room;  // the room that holds the button
    const char* button;
    const char* expected;  // the room fifteen steps after the release
    eng::Value juego;      // the play style then; unset: not checked
};

const NavCase kNavigation[] = {
    {"MENU_PRINCIPAL", "MENU_PRINCIPAL", "O_PLAY_VANTOR", "MENU_VANTOR", 1},
    {"MENU_PRINCIPAL", "MENU_PRINCIPAL", "O_PLAY_NEMBRA", "N_KALVORIN_01", {}},
    {"MENU_PRINCIPAL", "MENU_PRINCIPAL", "O_PLAY_ZENVAR", "MENU_PRINCIPAL", 2},
    {"MENU_PRINCIPAL", "MENU_PRINCIPAL", "O_PLAY_3D", "MENU_PRINCIPAL", 3},
    {"MENU_PRINCIPAL", "MENU_PRINCIPAL", "B_LEVELS", "MENU_LVS", {}},
    {"MENU_PRINCIPAL", "MENU_PRINCIPAL", "B_ICONOS", "MENU_ICONOS_01", {}},
    {"MENU_PRINCIPAL", "MENU_PRINCIPAL", "B_EXTRAS_PRINCIPAL", "MENU_PRINCIPAL", {}},
    // The hub button returns to whichever hub room was entered last.
    {"MENU_PRINCIPAL", "MENU_LVS", "B_ATRAS_PRINCIPAL", "MENU_PRINCIPAL", {}},
    {"MENU_GAMES", "MENU_LVS", "B_ATRAS_PRINCIPAL", "MENU_GAMES", {}},
    {"MENU_VANTOR", "MENU_ICONOS_01", "B_ATRAS_PRINCIPAL", "MENU_VANTOR", {}},
    {"MENU_PRINCIPAL", "MENU_KALVORIN", "O_ATRAS_LEVELS", "MENU_LVS", {}},
    {"MENU_PRINCIPAL", "MENU_VAULT_KALVR", "O_TRAS_PRINCIPAL_SIN_BACK", "MENU_PRINCIPAL", {}},
    {"MENU_PRINCIPAL", "MENU_VANTOR", "O_ATRAS_PRINCIPAL_02", "MENU_GAMES", {}},
    {"MENU_PRINCIPAL", "MENU_GAMES", "object364", "MENU_PRINCIPAL", {}},
};

TEST(MenuNavigation, EveryButtonShowsItsPressLookAndLeadsWhereItShould) {
    GameRun run;
    run.toMainMenu();
    for (const NavCase& c : kNavigation) {
        SCOPED_TRACE(std::string(c.room) + " " + c.button);
        run.enter(c.via);
        run.enter(c.room);
        ASSERT_GE(run.stepUntilUnlocked(), 0);
        run.state().juego = 7;

        const eng::TypeId type = eng::TypeRegistry::global().byName(c.button);
        ASSERT_NE(type, eng::kNoType);
        eng::Instance* button = run.world.find(type);
        ASSERT_NE(button, nullptr);
        const eng::InstanceId id = button->id();
        const auto [x, y] = run.screenCentre(*button);

        run.pointer(eng::InputEventKind::PointerMove, x, y);
        run.pointer(eng::InputEventKind::PointerDown, x, y);
        run.step();
        EXPECT_DOUBLE_EQ(run.world.get(id)->xscale, 1.1);
        run.pointer(eng::InputEventKind::PointerUp, x, y);
        run.step();
        EXPECT_DOUBLE_EQ(run.world.get(id)->xscale, 1.0);

        run.step(14);
        EXPECT_EQ(run.room(), c.room) << "acted early";
        EXPECT_TRUE(run.state().juego == 7) << "acted early";
        run.step();
        EXPECT_EQ(run.room(), c.expected);
        if (!c.juego.isUnset()) {
            EXPECT_TRUE(run.state().juego == c.juego.real());
        }
    }
}

TEST(LastTrackWatch, LeavesForTheMainMenuInTheFirstStepTheTrackIsSilent) {
    GameRun run;
    run.toMainMenu();
    run.enter("MENU_KALVORIN");  // no menu music to stop the track
    run.world.playSound(kCancion_09);
    run.world.create<object518>(0, 0);
    run.step(3);
    EXPECT_EQ(run.room(), "MENU_KALVORIN");  // the track still plays
    run.world.stopSound(kCancion_09);
    run.step();
    EXPECT_EQ(run.room(), "MENU_PRINCIPAL");
}

}  // namespace
}  // namespace game::testing
