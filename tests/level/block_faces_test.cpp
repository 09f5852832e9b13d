// A level's blocks start on the face the level's builder chose for them and
// keep it: a floor block shows its open top, and no block cycles its faces.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/registration.h"
#include "effects/level_dressing.h"
#include "level/O_BLOQUE_SOLIDO.h"

namespace {

TEST(BlockFaces, AFloorBlockKeepsItsOpenTopFace) {
    const auto def = game::makeGameDefinition(KALVORIN_DATA_DIR, KALVORIN_ASSET_DIR);
    ASSERT_TRUE(def->errors().empty()) << def->errors().front();
    eng::World w(def, 1);
    game::prepareDirectStart(w);
    w.start("LVL_PIEZAS");
    // the floor's bottom row, under the runner: open above only
    eng::Instance* floor = w.instanceAt(3 * 64 + 32, 8 * 64 + 32, eng::typeOf<game::O_BLOQUE_SOLIDO>());
    ASSERT_NE(floor, nullptr);
    const int open = game::kSolidRight | game::kSolidBelow | game::kSolidLeft;
    EXPECT_EQ(floor->frame, open);
    for (int i = 0; i < 30; ++i) w.step();
    EXPECT_EQ(floor->frame, open);
}

}  // namespace
