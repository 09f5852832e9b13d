// The developer rooms: outside the room order, they place every practice,
// developer and leftover object type, which no room of the order places; the
// developer level runs through without a death.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/defaults.h"
#include "core/game_run.h"
#include "core/registration.h"
#include "level/O_BLOQUE_SOLIDO.h"
#include "level/O_MUERTE_01.h"
#include "level/O_PELIGRO_01.h"
#include "level/level_rooms.h"

namespace {

using game::testing::realGame;

const std::set<std::string> kToolTypes = {
    "O_PRACTICE_SYSTEM", "O_QUITA_ORBE", "O_MUSICA_PRACTICA",   "MOSTRAR_FPS_xd", "NEXT_XD", "object383", "object380",
    "object518",         "EXIT_GAME",    "colorkjefiuhdskfh",   "object323",      "O_FLIPS", "object305", "O_PAREDES",
    "O_BARRA",           "object328",    "DOBLE_TAP_TECNOLOGI",
};
const char* const kDeveloperRooms[] = {"LVL_DESARROLLO", "DEV_PORTADA", "DEV_SALIDAS"};

TEST(DeveloperRooms, OnlyTheyPlaceTheToolTypes) {
    const auto def = realGame();
    ASSERT_TRUE(def->errors().empty()) << def->errors().front();
    for (const std::string& name : def->roomOrder()) {
        const eng::RoomData* room = def->room(name);
        ASSERT_NE(room, nullptr) << name;
        for (const eng::PlacedInstance& p : room->instances)
            EXPECT_EQ(kToolTypes.count(p.type), 0u) << name << " places " << p.type;
    }
    std::set<std::string> placed;
    for (const char* name : kDeveloperRooms) {
        EXPECT_EQ(std::count(def->roomOrder().begin(), def->roomOrder().end(), name), 0) << name;
        const eng::RoomData* room = def->room(name);
        ASSERT_NE(room, nullptr) << name;
        for (const eng::PlacedInstance& p : room->instances) placed.insert(p.type);
    }
    for (const std::string& t : kToolTypes) EXPECT_EQ(placed.count(t), 1u) << t << " is in no developer room";
}

TEST(DeveloperRooms, TheLevelRunsThroughAndItsHazardsAreGoneAtOnce) {
    eng::World w(realGame(), 1);
    game::prepareDirectStart(w);
    w.start(std::string(game::kDeveloperRoom));
    w.step();
    // The breakers took the spike and the block on the path with them.
    EXPECT_EQ(w.count<game::O_PELIGRO_01>(), 0);
    const int blocks = w.count<game::O_BLOQUE_SOLIDO>();
    for (int i = 0; i < 360; ++i) {
        w.step();
        ASSERT_FALSE(w.exists<game::O_MUERTE_01>()) << "died in step " << w.stepCount();
    }
    EXPECT_GT(blocks, 0);
}

}  // namespace
