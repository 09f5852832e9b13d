// The pieces' showcase as the player sees it, a moment after its violet
// colour trigger: themed blocks, floor and spikes, the tinted tile layers and
// dots, against its expected picture (KALVORIN_UPDATE_EXPECTED=1 rewrites it).
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/defaults.h"
#include "core/game_object.h"
#include "core/registration.h"
#include "level/level_rooms.h"
#include "picture_compare.h"
#include "platform/screenshot.h"

namespace {

TEST(ShowcasePicture, AfterTheVioletTriggerMatchesTheExpectedPicture) {
    const auto def = game::makeGameDefinition(KALVORIN_DATA_DIR, KALVORIN_ASSET_DIR);
    ASSERT_TRUE(def->errors().empty()) << def->errors().front();
    eng::World w(def, 1);
    game::prepareDirectStart(w);
    w.start(std::string(game::kShowcaseRoom));
    for (int i = 0; i < 300; ++i) w.step();
    ASSERT_EQ(game::gs(w).color[0], 12);

    platform::SoftwareCanvas c(1024, 575, platform::RenderAssets::fromDefinition(*def));
    c.draw(w.drawList());
    const std::string expectedFile = std::string(KALVORIN_TEST_DIR) + "/platform/expected/showcase_violet.png";
    if (std::getenv("KALVORIN_UPDATE_EXPECTED")) {
        std::string e;
        ASSERT_TRUE(c.savePng(expectedFile, e)) << e;
    }
    picture::expectMatches(c.surface(), expectedFile);
}

}  // namespace
