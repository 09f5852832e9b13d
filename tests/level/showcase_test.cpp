// The pieces' showcase in the real game: its committed script completes it,
// every orb it holds at acts (a ring each), the theme turns violet and back
// to red, gravity turns over and back, the teleport brings the cube back and
// the run turns left and right again at each turning portal, orb and pad.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/game_run.h"
#include "core/registration.h"
#include "effects/O_ONDA.h"
#include "level/O_GG.h"
#include "level/O_MUERTE_01.h"
#include "level/level_rooms.h"
#include "platform/input_script.h"
#include "platform/script_player.h"

namespace {

using game::testing::realGame;

std::vector<platform::ScriptEvent> script() { return game::testing::levelScript("LVL_PIEZAS"); }

TEST(Showcase, TheCommittedScriptCompletesItThroughEveryPiece) {
    ASSERT_TRUE(realGame()->errors().empty()) << realGame()->errors().front();
    eng::World w(realGame(), 1);
    platform::ScriptPlayer player(script());
    game::prepareDirectStart(w);
    w.start(std::string(game::kShowcaseRoom));
    int rings = 0, violetSteps = 0, upsideDownSteps = 0, leftSteps = 0, turns = 0;
    for (int i = 0; i < 60 * 60 && !w.exists<game::O_GG>() && !w.exists<game::O_MUERTE_01>(); ++i) {
        EXPECT_EQ(player.deliver(w), "");
        const int before = w.count<game::O_ONDA>();
        const eng::Value wasGoing = game::gs(w).dimension[0];
        w.step();
        if (!(game::gs(w).dimension[0] == wasGoing)) ++turns;
        if (w.count<game::O_ONDA>() > before) ++rings;
        if (game::gs(w).color[0] == 12) ++violetSteps;
        if (game::gs(w).gravedad == -1) ++upsideDownSteps;
        if (game::gs(w).dimension[0] == 1) ++leftSteps;
    }
    ASSERT_TRUE(w.exists<game::O_GG>()) << "no finish by step " << w.stepCount();
    EXPECT_GE(rings, 13) << "each held orb rings";
    EXPECT_GT(violetSteps, 0);
    EXPECT_EQ(game::gs(w).color[0], 3);
    EXPECT_GT(upsideDownSteps, 0);
    EXPECT_EQ(game::gs(w).gravedad, 1) << "the gravity pieces are met in the air";
    EXPECT_EQ(game::gs(w).telep, 1) << "the teleport brought the cube back";
    EXPECT_GT(leftSteps, 0);
    EXPECT_EQ(turns, 8) << "two portals, four orbs and two pads turn the run";
    EXPECT_EQ(game::gs(w).dimension[0], 0) << "the right portal turned the run back";
    for (int i = 0; i < 300 && w.roomName() != "MENU_LVS"; ++i) w.step();
    EXPECT_EQ(w.roomName(), "MENU_LVS");
}

}  // namespace
