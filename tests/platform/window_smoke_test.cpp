// The game in a real window under a virtual X display: the window opens, the
// renderer draws into it, and a `quit` event of the input script ends the
// loop cleanly after its step. The test re-runs itself under xvfb-run, or
// skips when neither a display nor xvfb-run is there.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "fixture_game.h"
#include "platform/renderer.h"
#include "platform/run_session.h"
#include "platform/screen_mapping.h"

namespace {

bool inChild() { return std::getenv("KALVORIN_WINDOW_CHILD") != nullptr; }

bool onPath(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// The part that needs the display.
void runInWindow() {
    // The renderer draws the fixture's overlay marker where the letterbox says.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        eng::World world(fixture::definition(), 0);
        world.start("FX_PICTURE");
        world.step();
        SDL_Window* window = SDL_CreateWindow("test", 0, 0, 800, 600, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, 0);
        ASSERT_NE(sdl, nullptr) << SDL_GetError();
        {
            platform::Renderer renderer(sdl, platform::RenderAssets::fromDefinition(*fixture::definition()), true);
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(sdl, &w, &h);
            renderer.render(world.drawList(), w, h);
            const platform::Point mark = platform::Letterbox::fit(w, h).overlayToWindow(
                {(fixture::kMarkL + fixture::kMarkR) / 2, (fixture::kMarkT + fixture::kMarkB) / 2}, 1024, 575);
            SDL_Rect px{static_cast<int>(mark.x), static_cast<int>(mark.y), 1, 1};
            Uint32 argb = 0;
            ASSERT_EQ(SDL_RenderReadPixels(sdl, &px, SDL_PIXELFORMAT_ARGB8888, &argb, 4), 0) << SDL_GetError();
            EXPECT_EQ(argb & 0xFFFFFF, 0x00FF00u) << "the marker is not drawn in the window";
            SDL_RenderPresent(sdl);
        }
        SDL_DestroyRenderer(sdl);
        SDL_DestroyWindow(window);
    }

    // The whole window loop, ended by the script; video stays initialised
    // between the two parts so the display is opened once.
    const std::string dir = fixture::scratchDir();
    platform::Options o;
    o.room = "FX_PICTURE";
    o.mute = true;
    o.saveDir = dir + "/saves";
    o.inputFile = dir + "/quit.txt";
    o.reportFile = dir + "/window-report.json";
    o.steps = 600;  // a safety net: the quit comes long before
    std::ofstream(o.inputFile) << "20 quit\n";
    ASSERT_EQ(platform::runWindow(o, fixture::definition()), platform::Exit::Ok);
    std::ifstream in(o.reportFile);
    const nlohmann::json r = nlohmann::json::parse(in);
    EXPECT_EQ(r["step"], 20);
    EXPECT_EQ(r["room"], "FX_PICTURE");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(WindowSmoke, OpensDrawsAndQuitsOnQuitEvent) {
    if (inChild()) {
        runInWindow();
        return;
    }
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // The X libraries keep caches that the leak checker would report.
    const std::string env =
        "env KALVORIN_WINDOW_CHILD=1 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 ";
    const std::string filter = " --gtest_filter=WindowSmoke.OpensDrawsAndQuitsOnQuitEvent";
    std::string command;
    if (onPath("xvfb-run"))
        command = "xvfb-run -a -s '-screen 0 1280x720x24' " + env + self + filter;
    else if (std::getenv("DISPLAY") && *std::getenv("DISPLAY"))
        command = env + self + filter;
    else
        GTEST_SKIP() << "no X display and no xvfb-run";
    const int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << command;
}

}  // namespace
