// The vehicles' showcase in the real game: its committed script takes the
// player through all eight modes, in order, without a death, to the finish.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "core/defaults.h"
#include "core/game_run.h"
#include "core/registration.h"
#include "level/O_GG.h"
#include "level/O_MUERTE_01.h"
#include "level/level_rooms.h"
#include "platform/input_script.h"
#include "platform/script_player.h"

namespace {

TEST(ModesShowcase, TheCommittedScriptRidesEveryVehicleInTurnToTheFinish) {
    static auto def = game::makeGameDefinition(KALVORIN_DATA_DIR, KALVORIN_ASSET_DIR);
    ASSERT_TRUE(def->errors().empty()) << def->errors().front();
    std::ifstream in(std::string(KALVORIN_DATA_DIR) + "/levels/LVL_MODOS.input");
    std::stringstream text;
    text << in.rdbuf();
    platform::ScriptParseResult parsed = platform::parseInputScript(text.str());
    ASSERT_EQ(parsed.error, "");
    eng::World w(def, 1);
    platform::ScriptPlayer player(parsed.events);
    game::prepareDirectStart(w);
    w.start(std::string(game::kModesShowcaseRoom));
    std::vector<int> modes{1};
    for (int i = 0; i < 60 * 60 && !w.exists<game::O_GG>() && !w.exists<game::O_MUERTE_01>(); ++i) {
        EXPECT_EQ(player.deliver(w), "");
        w.step();
        const int play = static_cast<int>(game::gs(w).play[0].real());
        if (play != modes.back()) modes.push_back(play);
    }
    ASSERT_TRUE(w.exists<game::O_GG>()) << "no finish by step " << w.stepCount();
    // Cube, ship, ball, UFO, robot, wave, spider, swing, voider, cube.
    EXPECT_EQ(modes, (std::vector<int>{1, 2, 4, 3, 6, 5, 7, 8, 11, 1}));
}

}  // namespace
