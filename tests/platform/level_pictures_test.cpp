// What a player sees of the levels, in screenshots: in each set's first level
// the trail and drifting squares, drawn in front of blocks and spikes in the
// player's own colours, stay faint light; the finish shows its completion
// picture where the player left.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/defaults.h"
#include "core/registration.h"
#include "level/O_GG.h"
#include "level/O_MUERTE_01.h"
#include "platform/input_script.h"
#include "platform/screenshot.h"
#include "platform/script_player.h"

namespace {

std::shared_ptr<const eng::GameDefinition> realGame() {
    static auto def = game::makeGameDefinition(KALVORIN_DATA_DIR, KALVORIN_ASSET_DIR);
    return def;
}

std::vector<platform::ScriptEvent> scriptOf(const std::string& room) {
    std::ifstream in(std::string(KALVORIN_DATA_DIR) + "/levels/" + room + ".input");
    std::stringstream text;
    text << in.rdbuf();
    platform::ScriptParseResult r = platform::parseInputScript(text.str());
    EXPECT_EQ(r.error, "") << room;
    return r.events;
}

// The level entered from a menu and played by its own script until `until`
// says so (or a minute and a half has gone).
void playUntil(eng::World& w, const std::string& room, const std::function<bool()>& until) {
    game::prepareDirectStart(w);
    w.start(room);
    platform::ScriptPlayer player(scriptOf(room));
    for (int i = 0; i < 90 * 60 && !until(); ++i) {
        EXPECT_EQ(player.deliver(w), "");
        w.step();
    }
}

// Per pixel, the largest channel difference between two drawn frames.
std::vector<int> differences(const eng::DrawList& a, const eng::DrawList& b) {
    const auto assets = platform::RenderAssets::fromDefinition(*realGame());
    platform::SoftwareCanvas ca(1024, 575, assets), cb(1024, 575, assets);
    ca.draw(a);
    cb.draw(b);
    SDL_Surface* sa = ca.surface();
    SDL_Surface* sb = cb.surface();
    std::vector<int> d;
    for (int y = 0; y < sa->h; ++y)
        for (int x = 0; x < sa->w; ++x) {
            const Uint32 pa = static_cast<const Uint32*>(sa->pixels)[y * (sa->pitch / 4) + x];
            const Uint32 pb = static_cast<const Uint32*>(sb->pixels)[y * (sb->pitch / 4) + x];
            int most = 0;
            for (int shift : {0, 8, 16})
                most = std::max(
                    most, std::abs(static_cast<int>((pa >> shift) & 0xFF) - static_cast<int>((pb >> shift) & 0xFF)));
            d.push_back(most);
        }
    return d;
}

TEST(LevelPictures, EachSetsFirstLevelsSquaresStayFaintLight) {
    ASSERT_TRUE(realGame()->errors().empty()) << realGame()->errors().front();
    int levels = 0;
    for (const char* room : {"LVL_VANTOR_01", "LVL_NEMBRA_01", "N_KALVORIN_01"}) {
        if (!realGame()->room(room)) continue;  // a set whose first level is not built yet
        SCOPED_TRACE(room);
        ++levels;
        eng::World w(realGame(), 1);
        playUntil(w, room, [&] { return w.stepCount() >= 400; });
        ASSERT_FALSE(w.exists<game::O_MUERTE_01>());
        const eng::SpriteId square = w.sprite("S_CUADRADO_BLANCO");
        eng::DrawList without = w.drawList();
        const auto squares = std::erase_if(without.room, [&](const eng::DrawCmd& c) { return c.sprite == square; });
        ASSERT_GE(squares, 10u) << "the trail and the drifting squares are in view";
        const std::vector<int> d = differences(w.drawList(), without);
        const long shown = std::count_if(d.begin(), d.end(), [](int v) { return v > 8; });
        const long strong = std::count_if(d.begin(), d.end(), [](int v) { return v > 110; });
        EXPECT_GT(shown, 200) << "the squares still show";
        // Where two overlap they may add up; a solid square would change
        // hundreds of pixels by far more.
        EXPECT_LT(strong, 40) << "a square shows as strongly as a piece";
    }
    EXPECT_GE(levels, 2);
}

TEST(LevelPictures, TheFinishShowsTheCompletionPictureWhereThePlayerLeft) {
    eng::World w(realGame(), 1);
    std::int64_t finish = -1;
    playUntil(w, "LVL_VANTOR_01", [&] {
        if (finish < 0 && w.exists<game::O_GG>()) finish = w.stepCount();
        return finish >= 0 && w.stepCount() >= finish + game::O_GG::kFirstWaitSteps + 5;
    });
    ASSERT_GE(finish, 0) << "the script finishes the level";
    ASSERT_EQ(w.roomName(), "LVL_VANTOR_01");

    const std::uint64_t first = w.find<game::O_GG>()->serial();
    eng::DrawList without = w.drawList();
    std::erase_if(without.room, [&](const eng::DrawCmd& c) { return c.owner == first; });
    ASSERT_LT(without.room.size(), w.drawList().room.size());
    const std::vector<int> d = differences(w.drawList(), without);
    // A band some 420 by 96 px over the level, with its text.
    const long changed = std::count_if(d.begin(), d.end(), [](int v) { return v > 8; });
    EXPECT_GT(changed, 420 * 96 / 2);
    EXPECT_GT(std::count_if(d.begin(), d.end(), [](int v) { return v > 150; }), 150) << "its text reads";
}

}  // namespace
