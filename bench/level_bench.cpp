// A whole headless run of N_KALVORIN_01: entered from a menu, played with its
// completing input script, to the step the completion object appears (about
// 4350 steps, 72 seconds of play). Target: 1000 times faster than real
// time or more (x_real_time), some 72 ms.
//   BM_WholeRunOfKalvorinLevel1: the run, from a fresh world each time.
// And the level loader on a long level (some 320 KB, 400 sections): its time
// grows with the file's size, not with the cells times the sections.
// Target: under 100 ms.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/defaults.h"
#include "core/registration.h"
#include "level/O_GG.h"
#include "level/O_MUERTE_01.h"
#include "level/level_file.h"
#include "platform/input_script.h"
#include "platform/script_player.h"
#include "proof_run.h"

namespace {

std::vector<platform::ScriptEvent> completingScript() {
    std::ifstream in(std::string(KALVORIN_DATA_DIR) + "/levels/N_KALVORIN_01.input");
    std::stringstream text;
    text << in.rdbuf();
    return platform::parseInputScript(text.str()).events;
}

void BM_WholeRunOfKalvorinLevel1(benchmark::State& state) {
    const auto def = game::makeGameDefinition(KALVORIN_DATA_DIR, KALVORIN_ASSET_DIR);
    const std::vector<platform::ScriptEvent> events = completingScript();
    std::int64_t steps = 0;
    bool finished = true;
    for (auto _ : state) {
        eng::World world(def, 1);
        game::GameState& s = game::gs(world);
        game::assignFirstRoomDefaults(s);
        game::assignBootDefaults(s);
        s.ya = 0;
        world.start("N_KALVORIN_01");
        platform::ScriptPlayer player(events);
        const std::int64_t limit = bench::proofRun() ? 300 : 10000;
        while (!world.exists<game::O_GG>() && !world.exists<game::O_MUERTE_01>() && world.stepCount() < limit) {
            player.deliver(world);
            world.step();
        }
        finished = finished && (bench::proofRun() || world.exists<game::O_GG>());
        steps = world.stepCount();
    }
    state.counters["steps"] = static_cast<double>(steps);
    // Seconds of play per second of running: the target is 1000 or more.
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(steps) / game::kStepsPerSecond * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
    if (!finished) state.SkipWithError("the run did not reach the finish");
}
// A proof run stops after its first iteration, which alone outlasts the time.
BENCHMARK(BM_WholeRunOfKalvorinLevel1)->Unit(benchmark::kMillisecond)->MinTime(bench::proofRun() ? 0.001 : 2.0);

void BM_ParseLongLevel(benchmark::State& state) {
    const auto def = game::makeGameDefinition(KALVORIN_DATA_DIR, KALVORIN_ASSET_DIR);  // registers the types
    std::string text = "room N_LONG\nlegend\n# O_BLOQUE_SOLIDO\n^ O_PELIGRO_01\nR object294\n";
    const std::string solid(75, '#'), open(75, '.');
    std::string spikes = open;
    for (std::size_t c = 10; c < spikes.size(); c += 20) spikes[c] = '^';
    std::string withRunner = spikes;
    withRunner[0] = 'R';
    for (int n = 0; n < 400; ++n) {
        text += "section s" + std::to_string(n) + "\n" + solid + "\n";
        for (int r = 0; r < 6; ++r) text += open + "\n";
        text += (n == 0 ? withRunner : spikes) + "\n" + solid + "\n";
    }
    std::size_t placed = 0;
    for (auto _ : state) {
        const game::LevelParse p = game::parseLevel(text, "long.lvl");
        if (!p.room) {
            state.SkipWithError(p.errors.empty() ? "no room" : p.errors.front().c_str());
            break;
        }
        placed = p.room->instances.size();
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["instances"] = static_cast<double>(placed);
}
BENCHMARK(BM_ParseLongLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
