// The pieces' showcase as the player sees it, a moment after its violet
// colour trigger: themed blocks, floor and spikes, the tinted tile layers and
// dots, against its expected picture (KALVORIN_UPDATE_EXPECTED=1 rewrites it).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "core/defaults.h"
#include "core/game_object.h"
#include "core/registration.h"
#include "level/level_rooms.h"
#include "platform/screenshot.h"

namespace {

int channel(Uint32 p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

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
    SDL_Surface* loaded = IMG_Load(expectedFile.c_str());
    ASSERT_NE(loaded, nullptr) << expectedFile << ": " << IMG_GetError();
    SDL_Surface* expected = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    SDL_Surface* got = c.surface();
    ASSERT_EQ(expected->w, got->w);
    ASSERT_EQ(expected->h, got->h);
    long total = 0;
    int far = 0;
    for (int y = 0; y < got->h; ++y)
        for (int x = 0; x < got->w; ++x) {
            const Uint32 a = static_cast<const Uint32*>(got->pixels)[y * (got->pitch / 4) + x];
            const Uint32 b = static_cast<const Uint32*>(expected->pixels)[y * (expected->pitch / 4) + x];
            int d = 0;
            for (int shift : {0, 8, 16}) d = std::max(d, std::abs(channel(a, shift) - channel(b, shift)));
            total += d;
            if (d > 48) ++far;
        }
    SDL_FreeSurface(expected);
    EXPECT_LT(static_cast<double>(total) / (got->w * got->h), 1.0);
    EXPECT_LT(far, got->w * got->h / 500);
}

}  // namespace
