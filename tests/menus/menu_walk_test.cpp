// A player's walk by taps from a fresh start to every browser, and with a
// save that opened the Kalvorin gate on to the Kalvorin menu and the vault;
// each screen on the way is drawn and matched against its expected picture.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "menus/menu_run.h"
#include "platform/screenshot.h"

namespace game::testing {
namespace {

// Taps `button` once no transition plays, then waits for `room`.
void walk(GameRun& run, const char* button, const char* room) {
    SCOPED_TRACE(std::string(button) + " to " + room);
    ASSERT_GE(run.stepUntilUnlocked(), 0);
    tapNamed(run, button);
    ASSERT_GE(run.stepUntilRoom(room, 60), 0) << "still in " << run.room();
    ASSERT_GE(run.stepUntilUnlocked(), 0);
}

// The screen now against tests/menus/expected/ROOM.png; KALVORIN_UPDATE_EXPECTED=1 rewrites it.
void expectPicture(GameRun& run) {
    SCOPED_TRACE(run.room());
    platform::SoftwareCanvas canvas(1024, 575, platform::RenderAssets::fromDefinition(run.world.definition()));
    canvas.draw(run.world.drawList());
    const std::string file = std::string(KALVORIN_TEST_DIR) + "/menus/expected/" + run.room() + ".png";
    if (std::getenv("KALVORIN_UPDATE_EXPECTED")) {
        std::string e;
        ASSERT_TRUE(canvas.savePng(file, e)) << e;
    }
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << file << ": " << IMG_GetError();
    SDL_Surface* expected = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    SDL_Surface* got = canvas.surface();
    ASSERT_EQ(expected->w, got->w);
    ASSERT_EQ(expected->h, got->h);
    auto at = [](SDL_Surface* s, int x, int y) {
        return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    };
    long total = 0;
    int far = 0;
    for (int y = 0; y < got->h; ++y)
        for (int x = 0; x < got->w; ++x) {
            const Uint32 a = at(got, x, y), b = at(expected, x, y);
            int d = 0;
            for (int shift : {0, 8, 16})
                d = std::max(d,
                             std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
            total += d;
            if (d > 48) ++far;
        }
    SDL_FreeSurface(expected);
    EXPECT_LT(static_cast<double>(total) / (got->w * got->h), 1.0);
    EXPECT_LT(far, got->w * got->h / 500);
}

TEST(MenuWalk, TapsReachEveryBrowserAndEachLooksAsExpected) {
    GameRun run;
    run.toMainMenu();
    walk(run, "O_PLAY_VANTOR", "MENU_VANTOR");
    expectPicture(run);
    walk(run, "O_ATRAS_PRINCIPAL_02", "MENU_GAMES");
    expectPicture(run);
    walk(run, "object364", "MENU_PRINCIPAL");
    walk(run, "B_LEVELS", "MENU_LVS");
    expectPicture(run);
}

TEST(MenuWalk, WithTheGateOpenTapsReachTheKalvorinMenuAndTheVault) {
    auto store = std::make_shared<eng::MemorySaveStore>();
    {
        GameRun first(store);
        first.toMainMenu();
        for (int k = 1; k <= 6; ++k) first.state().lvlkalv[k] = 2;
        first.world.saveState("kalvorin");
    }
    GameRun run(store);
    run.toMainMenu();
    walk(run, "B_LEVELS", "MENU_LVS");
    walk(run, "IMPOSIBLE_DEMON", "MENU_KALVORIN");
    expectPicture(run);
    walk(run, "O_OCULTO", "MENU_VAULT_KALVR");
    expectPicture(run);
}

}  // namespace
}  // namespace game::testing
