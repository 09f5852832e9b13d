// Snapshots (World copies) and determinism: same seed and input, same run.
#include <gtest/gtest.h>

#include "fixtures.h"

using namespace eng;

namespace {

// Wanders by the world's random source and spawns children: the things a
// shallow copy would get wrong (world pointers, ids, the generator).
struct Wanderer : Object<Wanderer> {
    static void describe(TypeBuilder<Wanderer>& b) { b.name("SnapWanderer").sprite("S_CUBE"); }
    InstanceId child;
    void onCreate() override { alarm[0] = 3; }
    void onStep() override {
        if (world().input().pointers[0].button.pressed) y -= 5;
        setHspeed(world().random(4) - 2);
        if (Instance* c = world().get(child)) c->y = y + 10;
    }
    void onAlarm(int) override {
        child = world().create<Wanderer>(x, y).id();
        world().get(child)->alarm[0] = -1;
    }
};

std::shared_ptr<GameDefinition> definition() {
    auto def = fixture::makeDefinition();
    def->addType<Wanderer>();
    def->addRoom(fixture::room("R", {fixture::at("SnapWanderer", 500, 300)}));
    return def;
}

void tapEvery(World& w, int steps, int every) {
    for (int i = 0; i < steps; ++i) {
        if (w.stepCount() % every == 0) {
            w.queueInput(InputEvent{InputEventKind::PointerDown, 0, 10, 10, Key::None, {}});
            w.queueInput(InputEvent{InputEventKind::PointerUp, 0, 10, 10, Key::None, {}});
        }
        w.step();
    }
}

TEST(Snapshot, TwoRunsWithTheSameSeedAndInputAreIdenticalStepForStep) {
    World a(definition(), 42), b(definition(), 42);
    a.start();
    b.start();
    for (int i = 0; i < 50; ++i) {
        tapEvery(a, 1, 7);
        tapEvery(b, 1, 7);
        ASSERT_EQ(a.hash(), b.hash()) << "step " << i;
    }
    World c(definition(), 43);
    c.start();
    tapEvery(c, 50, 7);
    EXPECT_NE(a.hash(), c.hash());
}

TEST(Snapshot, ARestoredSnapshotRunsOnExactlyAsTheStraightRun) {
    World straight(definition(), 7);
    straight.start();
    tapEvery(straight, 20, 5);
    const World snap = straight;  // branch at step 20
    tapEvery(straight, 30, 5);

    World branch(definition(), 7);
    branch = snap;
    tapEvery(branch, 30, 3);  // try other input from the branch point ...
    EXPECT_NE(branch.hash(), straight.hash());
    branch = snap;  // ... then the same input again
    tapEvery(branch, 30, 5);
    EXPECT_EQ(branch.hash(), straight.hash());
    EXPECT_EQ(branch.count<Wanderer>(), straight.count<Wanderer>());
}

TEST(Snapshot, ACopyIsDeepAndItsIdsAndHandlersReferToItself) {
    World a(definition(), 1);
    a.start();
    tapEvery(a, 5, 100);
    World b = a;
    Wanderer* wa = a.find<Wanderer>();
    Wanderer* wb = b.find<Wanderer>();
    ASSERT_NE(wb, nullptr);
    EXPECT_NE(wa, wb);
    EXPECT_EQ(&wb->world(), &b);
    EXPECT_NE(b.get(wa->child), nullptr);  // the same id resolves in the copy
    EXPECT_NE(b.get(wa->child), a.get(wa->child));
    wb->x = 9999;
    EXPECT_NE(wa->x, 9999);
    b.step();
    EXPECT_EQ(a.stepCount() + 1, b.stepCount());
}

TEST(Snapshot, TheRandomSourceIsSeededAndInRange) {
    World a(definition(), 5), b(definition(), 5);
    for (int i = 0; i < 1000; ++i) {
        const double r = a.random(10);
        ASSERT_EQ(r, b.random(10));
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 10);
        const int k = a.irandom(3);
        ASSERT_EQ(k, b.irandom(3));
        ASSERT_GE(k, 0);
        ASSERT_LE(k, 3);
    }
}

}  // namespace

namespace {

// A fixed room and input must end in the same world every time, in every
// process: catches order or memory that depends on where things were allocated.
TEST(Snapshot, AFixedRunEndsInTheSameHashEveryTime) {
    World w(definition(), 2024);
    w.start();
    tapEvery(w, 120, 11);
    EXPECT_EQ(w.hash(), 16364537925869901641ull) << "if the engine's rules changed on purpose, update this number";
}

}  // namespace
