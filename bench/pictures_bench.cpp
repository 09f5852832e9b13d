// Pictures: what a room entry costs the renderer and what the pictures hold.
// Measured headless with SDL's software renderer drawing into a small
// surface, so the figures are those of making textures, not of filling pixels.
//   BM_PackEveryPicture: decoding and packing every sprite strip of the game,
//     the preloading thread's work at start-up (target: under 3 s, done while
//     the start-up rooms and the main menu show; counters: decoded and packed
//     megabytes, target under 16 MB packed).
//   BM_RoomEntryFrame: the first frames of each room entered on the way
//     main menu -> level -> pause -> level list -> main menu, twice, with the
//     pictures preloaded (target: the worst under 33 ms, two steps; counter:
//     the most texture megabytes held, target under 24 MB).
//   BM_ThirtyLevelRestarts: N_KALVORIN_01 left to end and restart itself 30
//     times, every frame drawn (target: the process grows by under 10 MB
//     from the 5th restart to the 30th).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/game_object.h"
#include "core/registration.h"
#include "engine/world.h"
#include "platform/input_script.h"
#include "platform/renderer.h"
#include "platform/script_player.h"
#include "proof_run.h"

namespace {

constexpr const char* kLevel = "N_KALVORIN_01";
// A small surface: the software renderer's filling stays out of the figures.
constexpr int kOutW = 64, kOutH = 36;

const std::shared_ptr<eng::GameDefinition>& definition() {
    static const auto def = game::makeGameDefinition(KALVORIN_DATA_DIR, KALVORIN_ASSET_DIR);
    return def;
}

std::vector<eng::SpriteId> everySprite(const platform::RenderAssets& assets) {
    std::vector<eng::SpriteId> ids;
    for (const auto& [id, s] : assets.sprites) ids.push_back(id);
    return ids;
}

double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096 / (1 << 20);
}

// A software renderer over a small surface.
struct Canvas {
    Canvas() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kOutW, kOutH, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    ~Canvas() {
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
};

// The window measurement's route as an input script: loops of main menu ->
// level -> pause -> level list -> main menu.
std::vector<platform::ScriptEvent> menuRoute(int loops) {
    std::string text = "200 tap O_SOUNDS_XD\n";
    int s = 210;
    for (int i = 0; i < loops; ++i, s += 620)
        text += std::to_string(s) + " tap O_PLAY_NEMBRA\n" + std::to_string(s + 390) + " tap O_PAUSE\n" +
                std::to_string(s + 430) + " press 624 410\n" + std::to_string(s + 431) + " release 624 410\n" +
                std::to_string(s + 590) + " tap B_ATRAS_PRINCIPAL\n";
    return platform::parseInputScript(text).events;
}

void BM_PackEveryPicture(benchmark::State& state) {
    const platform::RenderAssets assets = platform::RenderAssets::fromDefinition(*definition());
    std::map<eng::SpriteId, platform::PictureStore::Source> sources;
    double decoded = 0;
    for (const auto& [id, s] : assets.sprites) {
        sources[id] = {s.file, s.frames, std::max(1, static_cast<int>(s.width))};
        decoded += s.width * s.frames * s.height * 4;
    }
    if (bench::proofRun())
        sources.erase(std::next(sources.begin(), std::min<std::size_t>(8, sources.size())), sources.end());
    std::size_t packed = 0;
    for (auto _ : state) {
        platform::PictureStore store(sources, 4096, false);
        for (const auto& [id, s] : sources) store.get(id);
        packed = store.packedBytes();
    }
    state.counters["decoded_MB"] = decoded / (1 << 20);
    state.counters["packed_MB"] = static_cast<double>(packed) / (1 << 20);
}
BENCHMARK(BM_PackEveryPicture)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(bench::full(3));

void BM_RoomEntryFrame(benchmark::State& state) {
    Canvas canvas;
    if (!canvas.sdl) {
        state.SkipWithError("no software renderer");
        return;
    }
    // A proof run decodes only what it draws: all of it takes seconds under the sanitizers.
    const bool preload = !bench::proofRun();
    const platform::RenderAssets assets = platform::RenderAssets::fromDefinition(*definition());
    platform::Renderer renderer(canvas.sdl, assets, false, preload,
                                platform::spritesOfRooms(*definition(), definition()->roomOrder()));
    if (preload) renderer.prepare(everySprite(assets));
    double worst = 0;
    std::size_t held = 0;
    int entries = 0;
    for (auto _ : state) {
        state.PauseTiming();
        eng::World w(definition(), 1);
        platform::ScriptPlayer player(menuRoute(bench::full(2)));
        w.start();
        std::string room = w.roomName();
        int sinceEntry = 0;
        const std::int64_t steps = 210 + 620 * bench::full(2);
        state.ResumeTiming();
        while (w.stepCount() < steps) {
            player.deliver(w);
            w.step();
            if (w.roomName() != room) {
                room = w.roomName();
                sinceEntry = 0;
                ++entries;
            }
            const auto t0 = std::chrono::steady_clock::now();
            renderer.render(w.drawList(), kOutW, kOutH);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            // The entry frame and the two after it, when a room's objects
            // set their pictures up.
            if (sinceEntry++ < 3) worst = std::max(worst, ms);
            held = std::max(held, renderer.textureBytesHeld());
        }
    }
    state.counters["room_entries"] = entries;
    state.counters["worst_entry_frame_ms"] = worst;
    state.counters["most_held_MB"] = static_cast<double>(held) / (1 << 20);
}
BENCHMARK(BM_RoomEntryFrame)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(bench::full(3));

void BM_ThirtyLevelRestarts(benchmark::State& state) {
    Canvas canvas;
    if (!canvas.sdl) {
        state.SkipWithError("no software renderer");
        return;
    }
    const int restarts = bench::full(30);
    double atFifth = 0, atLast = 0;
    int seen = 0;
    for (auto _ : state) {
        platform::Renderer renderer(canvas.sdl, platform::RenderAssets::fromDefinition(*definition()), false);
        eng::World w(definition(), 1);
        game::GameState& g = game::gs(w);
        game::assignFirstRoomDefaults(g);
        game::assignBootDefaults(g);
        g.ya = 0;
        w.start(kLevel);
        seen = 0;
        atFifth = residentMb();
        std::size_t logged = w.log().size();
        while (seen < restarts && w.stepCount() < 400LL * (restarts + 1)) {
            w.step();
            renderer.render(w.drawList(), kOutW, kOutH);
            for (; logged < w.log().size(); ++logged)
                if (w.log()[logged].kind == eng::RequestKind::RoomChange && w.log()[logged].text == kLevel) {
                    ++seen;
                    if (seen == std::min(5, restarts)) atFifth = residentMb();
                }
        }
        atLast = residentMb();
    }
    state.counters["restarts"] = seen;
    state.counters["resident_MB_at_5th"] = atFifth;
    state.counters["growth_MB_5th_to_last"] = atLast - atFifth;
    if (seen < restarts) state.SkipWithError("the level did not restart as often as asked");
}
BENCHMARK(BM_ThirtyLevelRestarts)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
