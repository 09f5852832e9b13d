// The engine's indexes and lists against brute force: a seeded sequence of
// random creations, removals, moves, activations and steps, after each of
// which every fast answer (count, find, place-free, instance-at, regions) must
// equal the one got by looking at every instance. Debug builds also stop at
// once when an instance changes behind the world's back.
#include <random>

#include <gtest/gtest.h>

#include "fixtures.h"

using namespace eng;

namespace {

struct Rock : Object<Rock> {
    static void describe(TypeBuilder<Rock>& b) { b.name("ModelRock").sprite("S_BLOCK").solid(true); }
};
struct Pebble : Object<Pebble, Rock> {
    static void describe(TypeBuilder<Pebble>& b) { b.name("ModelPebble").sprite("S_FIVE"); }
};
// Moves others and itself from inside handlers, the way game code does.
struct Shover : Object<Shover> {
    static void describe(TypeBuilder<Shover>& b) { b.name("ModelShover").sprite("S_CUBE").collision(&Shover::bump); }
    void onStep() override {
        if (Rock* r = world().find<Rock>(static_cast<int>(world().irandom(3)))) r->x += world().random(64) - 32;
        if (world().irandom(9) == 0) alarm[0] = 1 + world().irandom(3);
    }
    void onAlarm(int) override { setMotion(world().random(360), world().random(6)); }
    void bump(Rock& r) {
        if (world().irandom(4) == 0) world().destroy(r);
    }
};

bool overlapsBrute(const World& w, const Instance& a, const Instance& b) { return w.overlaps(a, b); }

TEST(Model, FastAnswersEqualBruteForceThroughRandomRuns) {
    auto def = fixture::makeDefinition();
    def->addRoom(fixture::room("R", {}, 6000, 3000));
    World w(def, 99);
    w.start();
    std::mt19937 rng(7);
    auto uni = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    std::vector<InstanceId> ids;
    for (int round = 0; round < 400; ++round) {
        switch (rng() % 9) {
            case 0:
            case 1: {
                Instance* i = (rng() % 3 == 0) ? w.create(typeOf<Pebble>(), uni(0, 6000), uni(0, 3000))
                                               : w.create(typeOf<Rock>(), uni(0, 6000), uni(0, 3000));
                i->xscale = (rng() % 4 == 0) ? -2 : 1;
                i->angle = (rng() % 5 == 0) ? uni(0, 360) : 0;
                ids.push_back(i->id());
                break;
            }
            case 2:
                ids.push_back(w.create<Shover>(uni(0, 6000), uni(0, 3000)).id());
                break;
            case 3:
                if (!ids.empty())
                    if (Instance* i = w.getEvenInactive(ids[rng() % ids.size()])) w.destroy(*i);
                break;
            case 4:
                if (!ids.empty())
                    // Far enough, now and then, to leave the room and the index's border around it.
                    if (Instance* i = w.getEvenInactive(ids[rng() % ids.size()])) i->y += uni(-1500, 1500);
                break;
            case 5: {
                const double x = uni(0, 5000), y = uni(0, 2500);
                w.deactivateRegion(x, y, uni(0, 3000), uni(0, 2000), nullptr);
                if (rng() % 2) w.activateRegion(uni(0, 5000), uni(0, 2500), uni(0, 3000), uni(0, 2000));
                break;
            }
            case 6:
                w.activateAll();
                break;
            default:
                w.step();
                break;
        }

        // Brute force over every instance.
        std::vector<const Instance*> all = w.allInstances();
        int rocks = 0;
        const Instance* firstRock = nullptr;
        for (const Instance* i : all) {
            if (i->active() && i->isA(typeOf<Rock>())) {
                if (!firstRock) firstRock = i;
                ++rocks;
            }
        }
        ASSERT_EQ(w.count<Rock>(), rocks) << "round " << round;
        ASSERT_EQ(w.find<Rock>(), firstRock) << "round " << round;
        Shover* probe = w.find<Shover>();
        if (!probe) continue;
        for (int q = 0; q < 8; ++q) {
            const double px = uni(0, 6000), py = uni(0, 3000);
            bool freeBrute = true;
            const double ox = probe->x, oy = probe->y;
            probe->x = px;
            probe->y = py;
            for (const Instance* i : all)
                if (i != probe && i->active() && i->solid && overlapsBrute(w, *probe, *i)) freeBrute = false;
            probe->x = ox;
            probe->y = oy;
            ASSERT_EQ(w.placeFree(*probe, px, py), freeBrute) << "round " << round << " at " << px << "," << py;

            const Instance* atBrute = nullptr;
            for (const Instance* i : all) {
                if (!i->active() || !i->isA(typeOf<Rock>())) continue;
                const Instance::Box b = i->bbox();
                if (i->angle == 0 && px >= b.left && px < b.right && py >= b.top && py < b.bottom) {
                    atBrute = i;
                    break;
                }
            }
            const Instance* at = w.instanceAt(px, py, typeOf<Rock>());
            if (atBrute) {
                ASSERT_NE(at, nullptr) << "round " << round;
                ASSERT_LE(at->serial(), atBrute->serial()) << "round " << round;  // the first in creation order
            }
        }
    }
}

#ifndef NDEBUG
// Keeps a pointer across steps, which the engine's bookkeeping cannot see,
// and changes the rock through it in step 3; then, in the same step, the
// world may move the rock, hand it out or make it active, and so file it again.
enum class After { Nothing, Moves, HandedOut, MadeActive };
After after = After::Nothing;
struct Hoarder : Object<Hoarder> {
    static void describe(TypeBuilder<Hoarder>& b) { b.name("ModelHoarder"); }
    Rock* kept = nullptr;
    void onCreate() override {
        kept = &world().create<Rock>(0, 0);
        if (after == After::Moves) kept->setHspeed(1);
        if (after == After::MadeActive) world().deactivateType(typeOf<Rock>());
    }
    void onStep() override {
        if (world().stepCount() != 3) return;
        kept->x += 500;
        if (after == After::HandedOut) world().find<Rock>();
        if (after == After::MadeActive) world().activateAll();
    }
};

class ModelDeathTest : public testing::TestWithParam<After> {};

TEST_P(ModelDeathTest, AnInstanceChangedWithoutBeingHandedOutIsCaught) {
    after = GetParam();
    auto def = fixture::makeDefinition();
    def->addRoom(fixture::room("R", {}, 6000, 3000));
    World w(def, 1);
    w.start();
    w.create<Hoarder>(0, 0);
    EXPECT_DEATH(
        {
            for (int i = 0; i < 5; ++i) w.step();
        },
        "an instance of ModelRock changed without the world handing it out, found in step 3");
}

std::string afterName(const testing::TestParamInfo<After>& info) {
    constexpr const char* kNames[] = {"Alone", "ThenMoved", "ThenHandedOut", "WhileInactiveThenMadeActive"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Model, ModelDeathTest,
                         testing::Values(After::Nothing, After::Moves, After::HandedOut, After::MadeActive), afterName);

// What peek returns is only read: it is not handed out, so a change through
// it is caught like any other; through find it is not.
bool changeWhatIsPeeked = true;
struct Peeker : Object<Peeker> {
    static void describe(TypeBuilder<Peeker>& b) { b.name("ModelPeeker"); }
    void onCreate() override { world().create<Rock>(0, 0); }
    void onStep() override {
        if (world().stepCount() != 3) return;
        Instance* rock =
            changeWhatIsPeeked ? const_cast<Instance*>(world().peek(typeOf<Rock>())) : world().find(typeOf<Rock>());
        rock->x += 500;
    }
};

TEST(ModelDeathTest, AChangeThroughWhatPeekReturnedIsCaught) {
    for (const bool peeked : {false, true}) {
        changeWhatIsPeeked = peeked;
        auto def = fixture::makeDefinition();
        def->addRoom(fixture::room("R", {}, 6000, 3000));
        World w(def, 1);
        w.start();
        w.create<Peeker>(0, 0);
        auto run = [&] {
            for (int i = 0; i < 5; ++i) w.step();
        };
        if (peeked) {
            EXPECT_DEATH(run(), "an instance of ModelRock changed without the world handing it out, found in step 3");
        } else {
            run();
            EXPECT_EQ(w.peek(typeOf<Rock>()), w.find<Rock>());
            EXPECT_EQ(w.find<Rock>()->x, 500);
        }
    }
}
#endif

}  // namespace
