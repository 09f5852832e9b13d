// Every level with an input script beside it: the script plays it to the
// finish, and a level of the room order with no input never finishes (a level
// that completes itself proves nothing about its script). The showcase, kept
// out of the room order, may run itself through.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/defaults.h"
#include "core/game_run.h"
#include "core/registration.h"
#include "level/O_GG.h"
#include "level/O_MUERTE_01.h"
#include "platform/input_script.h"
#include "platform/script_player.h"

namespace {

namespace fs = std::filesystem;

using game::testing::realGame;

enum class End { Finished, Died, RanOut };

// The level entered from a menu, played to its finish, a death or two and a
// half minutes.
End play(const std::string& room, std::vector<platform::ScriptEvent> events, std::int64_t& at) {
    eng::World w(realGame(), 1);
    game::prepareDirectStart(w);
    w.start(room);
    platform::ScriptPlayer player(std::move(events));
    for (int i = 0; i < 150 * 60; ++i) {
        EXPECT_EQ(player.deliver(w), "");
        w.step();
        at = w.stepCount();
        // The end gate leaves the room at once.
        if (w.exists<game::O_GG>() || w.roomName() != room) return End::Finished;
        if (w.exists<game::O_MUERTE_01>()) return End::Died;
    }
    return End::RanOut;
}

// Every level file with an input script beside it, by room name.
std::vector<std::string> levelsWithScripts() {
    std::vector<std::string> rooms;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(KALVORIN_DATA_DIR) / "levels")) {
        fs::path script = e.path();
        if (script.extension() == ".lvl" && fs::exists(script.replace_extension(".input")))
            rooms.push_back(e.path().stem().string());
    }
    std::sort(rooms.begin(), rooms.end());
    return rooms;
}

TEST(ProofScripts, TheLevelsHaveScripts) { EXPECT_GE(levelsWithScripts().size(), 2u); }

// One test a level, so that the levels replay side by side.
class ProofScript : public testing::TestWithParam<std::string> {};

TEST_P(ProofScript, FinishesItsLevelAndNoInputDoesNot) {
    ASSERT_TRUE(realGame()->errors().empty()) << realGame()->errors().front();
    const std::string room = GetParam();
    ASSERT_NE(realGame()->room(room), nullptr);
    std::ifstream in(fs::path(KALVORIN_DATA_DIR) / "levels" / (room + ".input"));
    std::stringstream text;
    text << in.rdbuf();
    const platform::ScriptParseResult parsed = platform::parseInputScript(text.str());
    ASSERT_EQ(parsed.error, "");
    std::int64_t at = 0;
    EXPECT_EQ(play(room, parsed.events, at), End::Finished) << "the script ends at step " << at;
    const std::vector<std::string>& order = eng::World(realGame(), 1).roomOrder();
    if (std::find(order.begin(), order.end(), room) != order.end()) {
        EXPECT_NE(play(room, {}, at), End::Finished) << "finished with no input at step " << at;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ProofScript, testing::ValuesIn(levelsWithScripts()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
