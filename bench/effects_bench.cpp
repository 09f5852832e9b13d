// The look of a level under load: the busiest stretch of the level with the
// most pieces (of those with a completing input script), played with that
// script, measured per step.
//   BM_BusiestStretchStep: one whole step, drawing into the draw list
//     included (target median under 1 ms).
//   BM_BusiestStretchWindowFrame: the step plus rendering it in a real window
//     with SDL's default renderer and presenting it, vsync off (target median
//     under 8 ms, half the frame budget). Skipped without a display.
// Each measured step starts from a snapshot inside the stretch, so every
// repetition sees the same scene.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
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

// The level room with a script beside it that places the most instances.
const std::string& busiestLevel(const eng::GameDefinition& def) {
    static const std::string name = [&] {
        std::string best = "N_KALVORIN_01";
        std::size_t most = 0;
        for (const auto& e : std::filesystem::directory_iterator(std::string(KALVORIN_DATA_DIR) + "/levels")) {
            std::filesystem::path p = e.path();
            if (p.extension() != ".lvl" || !std::filesystem::exists(p.replace_extension(".input"))) continue;
            const eng::RoomData* room = def.room(e.path().stem().string());
            if (room && room->instances.size() > most) {
                most = room->instances.size();
                best = room->name;
            }
        }
        return best;
    }();
    return name;
}
constexpr int kStretch = 120;  // steps in the stretch
constexpr std::uint64_t kSeed = 1;

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The level's completing script: KALVORIN_BENCH_SCRIPT, else the one beside
// the level files. Without one the run is played with no input.
std::vector<platform::ScriptEvent> levelScript(const std::string& level) {
    const char* env = std::getenv("KALVORIN_BENCH_SCRIPT");
    const std::string path = env ? env : std::string(KALVORIN_DATA_DIR) + "/levels/" + level + ".input";
    platform::ScriptParseResult r = platform::parseInputScript(readFile(path));
    return r.error.empty() ? r.events : std::vector<platform::ScriptEvent>{};
}

struct Scene {
    std::shared_ptr<eng::GameDefinition> def;
    std::optional<eng::World> start;               // the first step of the busiest stretch
    std::optional<platform::ScriptPlayer> script;  // the input from there on
};

// A run through the stretch: the world and its input, restarted from the
// snapshot every kStretch steps.
struct Replay {
    explicit Replay(const Scene& s) : scene(s) {}
    eng::World& next() {
        if (left == 0) {
            world.emplace(*scene.start);
            script.emplace(*scene.script);
            left = kStretch;
        }
        --left;
        script->deliver(*world);
        return *world;
    }
    const Scene& scene;
    std::optional<eng::World> world;
    std::optional<platform::ScriptPlayer> script;
    int left = 0;
};

// Plays the level once and keeps the world where the next kStretch steps
// hold the most active instances.
const Scene& busiestStretch() {
    static Scene scene = [] {
        Scene s;
        s.def = game::makeGameDefinition(KALVORIN_DATA_DIR, KALVORIN_ASSET_DIR);
        eng::World w(s.def, kSeed);
        // Entered from a menu with the game's start values, as the script expects.
        game::GameState& g = game::gs(w);
        game::assignFirstRoomDefaults(g);
        game::assignBootDefaults(g);
        g.ya = 0;
        const std::string& level = busiestLevel(*s.def);
        w.start(level);
        platform::ScriptPlayer player(levelScript(level));
        std::vector<eng::World> snapshots;
        std::vector<platform::ScriptPlayer> scripts;
        std::vector<std::size_t> active;
        const std::int64_t limit = bench::proofRun() ? 2 * kStretch : 60 * 120;
        while (w.roomName() == level && w.stepCount() < limit) {
            if (w.stepCount() % kStretch == 0) {
                snapshots.push_back(w);
                scripts.push_back(player);
            }
            player.deliver(w);
            w.step();
            std::size_t n = 0;
            for (const eng::Instance* i : w.allInstances()) n += i->active();
            if (active.size() < snapshots.size()) active.push_back(0);
            active.back() += n;
        }
        std::fprintf(stderr, "played %lld steps of %s, %s\n", static_cast<long long>(w.stepCount()), level.c_str(),
                     w.roomName() == level ? "not finished" : "finished");
        std::size_t best = 0;
        for (std::size_t i = 0; i < active.size(); ++i)
            if (active[i] > active[best]) best = i;
        if (!snapshots.empty()) {
            s.start.emplace(snapshots[best]);
            s.script.emplace(scripts[best]);
        }
        return s;
    }();
    return scene;
}

void BM_BusiestStretchStep(benchmark::State& state) {
    const Scene& scene = busiestStretch();
    if (!scene.start) {
        state.SkipWithError("the level did not start");
        return;
    }
    Replay replay(scene);
    for (auto _ : state) {
        eng::World& w = replay.next();
        const auto t0 = std::chrono::steady_clock::now();
        w.step();
        benchmark::DoNotOptimize(w.drawList().room.size());
        const auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
}
BENCHMARK(BM_BusiestStretchStep)
    ->UseManualTime()
    ->Iterations(bench::full(kStretch * 4))
    ->Repetitions(bench::full(5))
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void BM_BusiestStretchWindowFrame(benchmark::State& state) {
    const Scene& scene = busiestStretch();
    if (!scene.start) {
        state.SkipWithError("the level did not start");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1024, 575, 0);
    SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!sdl) {
        if (window) SDL_DestroyWindow(window);
        state.SkipWithError("no window renderer");
        return;
    }
    {
        platform::Renderer renderer(sdl, platform::RenderAssets::fromDefinition(*scene.def), true);
        Replay replay(scene);
        for (auto _ : state) {
            eng::World& w = replay.next();
            const auto t0 = std::chrono::steady_clock::now();
            w.step();
            renderer.render(w.drawList(), 1024, 575);
            SDL_RenderPresent(sdl);
            const auto t1 = std::chrono::steady_clock::now();
            state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_BusiestStretchWindowFrame)
    ->UseManualTime()
    ->Iterations(bench::full(kStretch * 2))
    ->Repetitions(bench::full(5))
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
