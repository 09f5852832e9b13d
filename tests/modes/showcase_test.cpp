// The vehicles' showcases in the real game: each committed script takes the
// player through every mode of its showcase, in order, without a death, to
// the finish; the self-drawn one turns the run left and right again once.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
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

TEST(ModesShowcase, EachCommittedScriptRidesEveryVehicleInTurnToTheFinish) {
    static auto def = game::makeGameDefinition(KALVORIN_DATA_DIR, KALVORIN_ASSET_DIR);
    ASSERT_TRUE(def->errors().empty()) << def->errors().front();
    struct Showcase {
        std::string_view room;
        std::vector<int> modes;  // the mode codes in turn
        int turns;               // run direction changes
    };
    const Showcase showcases[] = {
        // Cube, ship, ball, UFO, robot, wave, spider, swing, voider, cube.
        {game::kModesShowcaseRoom, {1, 2, 4, 3, 6, 5, 7, 8, 11, 1}, 0},
        // Cube, beat, rei, meteor, star, dragon, cube.
        {game::kSelfDrawnShowcaseRoom, {1, 9, 10, 12, 13, 14, 1}, 2},
    };
    for (const Showcase& c : showcases) {
        SCOPED_TRACE(c.room);
        std::ifstream in(std::string(KALVORIN_DATA_DIR) + "/levels/" + std::string(c.room) + ".input");
        std::stringstream text;
        text << in.rdbuf();
        platform::ScriptParseResult parsed = platform::parseInputScript(text.str());
        ASSERT_EQ(parsed.error, "");
        eng::World w(def, 1);
        platform::ScriptPlayer player(parsed.events);
        game::prepareDirectStart(w);
        w.start(std::string(c.room));
        std::vector<int> modes{1};
        int turns = 0, dimension = 0;
        for (int i = 0; i < 60 * 60 && !w.exists<game::O_GG>() && !w.exists<game::O_MUERTE_01>(); ++i) {
            EXPECT_EQ(player.deliver(w), "");
            w.step();
            const game::GameState& s = game::gs(w);
            const int play = static_cast<int>(s.play[0].real());
            if (play != modes.back()) modes.push_back(play);
            const int d = static_cast<int>(s.dimension[0].real());
            turns += d != dimension;
            dimension = d;
        }
        ASSERT_TRUE(w.exists<game::O_GG>()) << "no finish by step " << w.stepCount();
        EXPECT_EQ(modes, c.modes);
        EXPECT_EQ(turns, c.turns);
    }
}

}  // namespace
