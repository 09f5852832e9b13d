// The dragon smashing the row of blocks across its upper lane in the
// self-drawn vehicles' showcase, as the player sees it with the level's
// seed: the grey bursts over the backdrop and behind every object, against
// the expected picture (KALVORIN_UPDATE_EXPECTED=1 rewrites it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/defaults.h"
#include "core/registration.h"
#include "level/O_BLOQUE_SOLIDO.h"
#include "level/level_rooms.h"
#include "modes/P_DRAGON_NORMAL.h"
#include "picture_compare.h"
#include "platform/input_script.h"
#include "platform/screenshot.h"
#include "platform/script_player.h"

namespace {

// Pixels that differ between two pictures of one size.
int differing(SDL_Surface* a, SDL_Surface* b) {
    int n = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch);
        const auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x) n += ra[x] != rb[x];
    }
    return n;
}

TEST(DragonPicture, SmashingTheRowMatchesWithItsGreyBurstsSeenBehindEveryObject) {
    const auto def = game::makeGameDefinition(KALVORIN_DATA_DIR, KALVORIN_ASSET_DIR);
    ASSERT_TRUE(def->errors().empty()) << def->errors().front();
    std::ifstream in(std::string(KALVORIN_DATA_DIR) + "/levels/LVL_PROPIOS.input");
    std::stringstream text;
    text << in.rdbuf();
    const platform::ScriptParseResult parsed = platform::parseInputScript(text.str());
    ASSERT_EQ(parsed.error, "");
    eng::World w(def, 1);
    game::prepareDirectStart(w);
    w.start(std::string(game::kSelfDrawnShowcaseRoom));
    platform::ScriptPlayer player(parsed.events);
    // The committed run, to the dragon halfway along the row.
    constexpr int kMidRow = 2107;
    for (int i = 0; i < kMidRow; ++i) {
        ASSERT_EQ(player.deliver(w), "");
        w.step();
    }
    ASSERT_TRUE(w.exists<game::P_DRAGON_NORMAL>());
    ASSERT_GE(w.burstParticles().size(), 2u * eng::Bursts::kParticles) << "two blocks smashed or more";

    platform::SoftwareCanvas c(1024, 575, platform::RenderAssets::fromDefinition(*def));
    c.draw(w.drawList());
    const std::string expectedFile = std::string(KALVORIN_TEST_DIR) + "/platform/expected/dragon_smash.png";
    if (std::getenv("KALVORIN_UPDATE_EXPECTED")) {
        std::string e;
        ASSERT_TRUE(c.savePng(expectedFile, e)) << e;
    }
    picture::expectMatches(c.surface(), expectedFile);

    // The same frame without its bursts: they are seen, not hidden under the
    // backdrop (a few squares are too small for the picture's tolerance).
    eng::DrawList bare = w.drawList();
    std::erase_if(bare.room, [](const eng::DrawCmd& d) { return d.kind == eng::DrawKind::Rect && d.owner == 0; });
    ASSERT_LT(bare.room.size(), w.drawList().room.size());
    platform::SoftwareCanvas without(1024, 575, platform::RenderAssets::fromDefinition(*def));
    without.draw(bare);
    EXPECT_GT(differing(c.surface(), without.surface()), 100);
    // And under every object of the level, the backdrop's picture aside.
    const auto& room = w.drawList().room;
    const auto firstObject = std::find_if(room.begin(), room.end(), [](const eng::DrawCmd& d) {
        return d.owner != 0 && d.depth < eng::Bursts::kBackdropDepth;
    });
    const auto lastBurst = std::find_if(room.rbegin(), room.rend(), [](const eng::DrawCmd& d) {
        return d.kind == eng::DrawKind::Rect && d.owner == 0;
    });
    EXPECT_LT(room.rend() - lastBurst - 1, firstObject - room.begin());
}

}  // namespace
