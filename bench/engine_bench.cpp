// The engine's step on a long level: 20,000 placed pieces along 400,000 px,
// one runner culling around the view every step as a level does, and one
// player riding on it and landing on the floor. Measured at the level's
// start, middle and end: the cost per step should not grow with the length.
#include <benchmark/benchmark.h>

#include "proof_run.h"

#include <memory>

#include "engine/game.h"
#include "engine/world.h"

namespace {

using namespace eng;

constexpr double kLevelLength = 400000;
constexpr double kRoomHeight = 1200;
constexpr double kViewW = 1024, kViewH = 575;

struct BenchBlock : Object<BenchBlock> {
    static void describe(TypeBuilder<BenchBlock>& b) { b.name("BenchBlock").sprite("S_BLOCK").solid(true); }
};
struct BenchSpike : Object<BenchSpike> {
    static void describe(TypeBuilder<BenchSpike>& b) { b.name("BenchSpike").sprite("S_SPIKE"); }
};
// A piece with a re-arm timer, as orbs and pads have.
struct BenchOrb : Object<BenchOrb> {
    static void describe(TypeBuilder<BenchOrb>& b) { b.name("BenchOrb").sprite("S_ORB"); }
    int act = 0;
    void onAlarm(int) override { act = 0; }
};

struct BenchRunner;
struct BenchPlayer : Object<BenchPlayer> {
    static void describe(TypeBuilder<BenchPlayer>& b) {
        b.name("BenchPlayer")
            .sprite("S_CUBE")
            .collision(&BenchPlayer::onBlock)
            .collision(&BenchPlayer::onSpike)
            .collision(&BenchPlayer::onOrb);
    }
    int spikes = 0;
    void onCreate() override { gravity = 1; }
    void onStep() override;
    void onBlock(BenchBlock&) { setVspeed(0); }
    void onSpike(BenchSpike&) { ++spikes; }
    void onOrb(BenchOrb& o) {
        if (o.act == 0) {
            o.act = 1;
            o.alarm[0] = 30;
            setVspeed(-12);
        }
    }
};

struct BenchRunner : Object<BenchRunner> {
    static void describe(TypeBuilder<BenchRunner>& b) { b.name("BenchRunner"); }
    void onCreate() override { world().create<BenchPlayer>(x, y); }
    void onStep() override {
        World& w = world();
        View& v = w.view();
        v.x = x - 300;
        v.y = 500;
        // The level's cull: both bands beside the view, then the window.
        w.cullRegions({{0, 0, v.x, w.roomHeight()}, {v.x + v.w, 0, w.roomWidth(), w.roomHeight()}}, this,
                      {v.x, v.y, v.x + v.w, v.y + v.h});
        setHspeed(10);
    }
};

void BenchPlayer::onStep() {
    if (BenchRunner* r = world().find<BenchRunner>()) x = r->x;
}

// A level of the given length with the pieces at the same density as the
// full 400,000 px one.
std::shared_ptr<GameDefinition> level(double runnerX, double length = kLevelLength) {
    auto def = std::make_shared<GameDefinition>();
    def->addSprite(SpriteInfo{"S_BLOCK", "", 1, 32, 32, 0, 0, true, 0, 0, 32, 32});
    def->addSprite(SpriteInfo{"S_SPIKE", "", 1, 32, 32, 0, 0, true, 12, 16, 20, 32});
    def->addSprite(SpriteInfo{"S_ORB", "", 8, 36, 36, 18, 18, true, 2, 2, 34, 34});
    def->addSprite(SpriteInfo{"S_CUBE", "", 1, 30, 30, 15, 15, true, 0, 0, 30, 30});
    def->addType<BenchBlock>();
    def->addType<BenchSpike>();
    def->addType<BenchOrb>();
    def->addType<BenchRunner>();
    RoomData room;
    room.name = "BENCH";
    room.width = length;
    room.height = kRoomHeight;
    room.view.w = kViewW;
    room.view.h = kViewH;
    auto place = [&](const char* type, double x, double y) {
        PlacedInstance p;
        p.type = type;
        p.x = x;
        p.y = y;
        room.instances.push_back(std::move(p));
    };
    // At full length 12,500 floor blocks, 5,000 spikes and 2,500 orbs: 20,000 pieces.
    const int share = static_cast<int>(length / kLevelLength * 2500);
    for (int k = 0; k < 5 * share; ++k) place("BenchBlock", k * 32.0, 900);
    for (int k = 0; k < 2 * share; ++k) place("BenchSpike", 40 + k * 80.0, (k % 3 == 0) ? 868 : 300 + (k % 5) * 100);
    for (int k = 0; k < share; ++k) place("BenchOrb", 100 + k * 160.0, 700 + (k % 4) * 60);
    place("BenchRunner", runnerX, 850);
    def->addRoom(std::move(room));
    return def;
}

void BM_LevelStep(benchmark::State& state) {
    const double runnerX = static_cast<double>(state.range(0));
    World w(level(runnerX), 1);
    w.start();
    for (int i = 0; i < 30; ++i) w.step();  // the first culls reach far; the steady state is what counts
    for (auto _ : state) w.step();
    state.counters["active"] = static_cast<double>(w.count(typeOf<BenchBlock>()) + w.count(typeOf<BenchSpike>()) +
                                                   w.count(typeOf<BenchOrb>()));
}
BENCHMARK(BM_LevelStep)
    ->Arg(5000)
    ->Arg(100000)
    ->Arg(200000)
    ->Arg(380000)
    ->Iterations(bench::full(600))
    ->Repetitions(bench::full(5))
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// The same stretch of level (the first 20,000 px) in levels of growing
// length: the step must cost the same whatever lies far ahead.
void BM_LevelLength(benchmark::State& state) {
    World w(level(5000, static_cast<double>(state.range(0))), 1);
    w.start();
    for (int i = 0; i < 30; ++i) w.step();
    for (auto _ : state) w.step();
}
BENCHMARK(BM_LevelLength)
    ->Arg(25000)
    ->Arg(100000)
    ->Arg(400000)
    ->Iterations(bench::full(600))
    ->Repetitions(bench::full(5))
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// A whole-world copy of the same level: the snapshot cost.
void BM_Snapshot(benchmark::State& state) {
    World w(level(100000), 1);
    w.start();
    for (int i = 0; i < 30; ++i) w.step();
    for (auto _ : state) {
        World copy = w;
        benchmark::DoNotOptimize(copy.stepCount());
    }
}
BENCHMARK(BM_Snapshot)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
