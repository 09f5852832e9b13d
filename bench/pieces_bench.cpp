// Orbs under load: ten orbs in view, each keeping its 62 sparks alive (over
// 600 in all), and the cube held in a flight orb that rings every step under
// its flame. Each iteration is one step, draw list included.
// Target: median under 1 ms.
//   BM_StepWithTenOrbsAndAHeldFlightOrb
#include <benchmark/benchmark.h>

#include <string>

#include "core/defaults.h"
#include "core/game_object.h"
#include "core/registration.h"
#include "effects/O_PARTICULA_ACTS.h"
#include "level/level_file.h"

namespace {

std::shared_ptr<eng::GameDefinition> gameWithOrbRoom() {
    auto def = game::makeGameDefinition(KALVORIN_DATA_DIR, KALVORIN_ASSET_DIR);
    const std::string text = R"(room BENCH_ORBS
border 512 0
legend
# O_BLOQUE_SOLIDO
o O_ORBE_AMARILLO dx=32 dy=32
f O_ORBE_VUELO_RECTO dx=32 dy=32
R object294 dx=32 dy=32
section orbs
################
................
...o...o...o....
.....o...o......
...o...o...o....
.......o........
................
...Rf...........
################
)";
    game::LevelParse p = game::parseLevel(text, "bench.lvl");
    if (p.room) def->addRoom(std::move(*p.room));
    return def;
}

void BM_StepWithTenOrbsAndAHeldFlightOrb(benchmark::State& state) {
    const auto def = gameWithOrbRoom();
    eng::World world(def, 1);
    game::GameState& s = game::gs(world);
    game::assignFirstRoomDefaults(s);
    game::assignBootDefaults(s);
    s.ya = 1;
    s.pobre = 0;
    world.start("BENCH_ORBS");
    world.step();
    s.velocidad = 0;  // the view stands over the orbs
    eng::InputEvent down;
    down.kind = eng::InputEventKind::PointerDown;
    down.x = 500;
    down.y = 300;
    world.queueInput(down);
    for (int i = 0; i < 40; ++i) world.step();  // the sparks reach their full number
    for (auto _ : state) {
        world.step();
        benchmark::DoNotOptimize(world.drawList().room.size());
    }
    state.counters["sparks"] = world.count<game::O_PARTICULA_ACTS>();
    if (world.count<game::O_PARTICULA_ACTS>() < 600) state.SkipWithError("fewer than 600 sparks");
}
BENCHMARK(BM_StepWithTenOrbsAndAHeldFlightOrb)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
