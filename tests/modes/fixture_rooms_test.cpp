// The vehicles' fixture rooms in the real game, with its own art and masks:
// with no input the ground-level room turns the player into every vehicle
// at rest, on the floor and under the ceiling, mini too, and the run ends
// at the finish without a death; the 3D room shows only the skins.
#include <gtest/gtest.h>

#include <vector>

#include "core/defaults.h"
#include "core/game_run.h"
#include "core/named_types.h"
#include "core/registration.h"
#include "icons/object361.h"
#include "icons/object368.h"
#include "level/O_GG.h"
#include "level/O_MUERTE_01.h"
#include "level/O_PLAYER_CONTROL.h"
#include "level/level_rooms.h"

namespace {

std::shared_ptr<eng::GameDefinition> game() {
    static auto def = game::makeGameDefinition(KALVORIN_DATA_DIR, KALVORIN_ASSET_DIR);
    return def;
}

TEST(ModesFixtureRooms, WithNoInputEveryPortalMetAtRestLeavesTheNewModeAliveToTheFinish) {
    auto def = game();
    ASSERT_TRUE(def->errors().empty()) << def->errors().front();
    eng::World w(def, 1);
    game::prepareDirectStart(w);
    w.start(std::string(game::kModesGroundRoom));
    std::vector<int> modes{1};
    bool grewAtRest = false;
    for (int i = 0; i < 60 * 60 && !w.exists<game::O_GG>(); ++i) {
        const game::O_PLAYER_CONTROL* before = w.find<game::O_PLAYER_CONTROL>();
        const double sizeBefore = before ? before->tamano : 0;
        w.step();
        ASSERT_FALSE(w.exists<game::O_MUERTE_01>()) << "died at step " << w.stepCount() << " as mode " << modes.back();
        const int play = static_cast<int>(game::gs(w).play[0].real());
        if (play != modes.back()) modes.push_back(play);
        const game::O_PLAYER_CONTROL* now = w.find<game::O_PLAYER_CONTROL>();
        if (now && now == before && now->tamano > sizeBefore) grewAtRest = true;
    }
    ASSERT_TRUE(w.exists<game::O_GG>()) << "no finish by step " << w.stepCount();
    EXPECT_TRUE(grewAtRest);
    // On the floor: every vehicle, the cube, then mini into the ship and
    // the UFO; past the gravity turn, under the ceiling.
    EXPECT_EQ(modes, (std::vector<int>{1, 2, 3, 4, 6, 5, 7, 8, 11, 1, 2, 3, 2, 3, 7, 6, 4, 8, 11, 1}));
}

TEST(ModesFixtureRooms, InTheThreeDRoomTheCubeAndTheShipShowOnlyTheirSkins) {
    auto def = game();
    eng::World w(def, 1);
    game::prepareDirectStart(w);
    w.start(std::string(game::kModesThreeDRoom));
    for (int i = 0; i < 40; ++i) w.step();
    EXPECT_EQ(game::gs(w).juego[0], 3);
    ASSERT_EQ(w.count<game::object361>(), 1);
    for (const char* layer : {"O_CUBE_PRIMARIO", "O_CUBE_SECUNDARIO", "O_CUBE_TERCERO"})
        EXPECT_EQ(w.count(game::typeNamed(layer)), 0) << layer;
    const game::O_PLAYER_CONTROL* cube = w.find<game::O_PLAYER_CONTROL>();
    ASSERT_NE(cube, nullptr);
    const eng::Instance* skin = w.find<game::object361>();
    // At the runner's x before its motion, as the layers stand.
    EXPECT_NEAR(skin->x, cube->x, 10);
    for (int i = 0; i < 200 && game::gs(w).play[0] != 2; ++i) w.step();
    w.step();
    w.step();
    ASSERT_EQ(game::gs(w).play[0], 2);
    EXPECT_FALSE(w.exists<game::O_MUERTE_01>());
    EXPECT_EQ(w.count<game::object368>(), 1);
    for (const char* layer : {"O_NAVE_PRIMARIA", "O_NAVE_SECUNDARIA", "O_NAVE_TERCERA", "O_CUBE_NAVE_01",
                              "O_CUBE_NAVE_XD", "O_CUBE_NAVE_02"})
        EXPECT_EQ(w.count(game::typeNamed(layer)), 0) << layer;
}

}  // namespace
