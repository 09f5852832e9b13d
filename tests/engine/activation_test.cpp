// Region activation against a table of boxes, carried out at the call,
// frozen inactive instances, and the level's cull (two deactivations then an
// activation in one call) matching the same three operations one by one.
#include <cmath>

#include <gtest/gtest.h>

#include "fixtures.h"

using namespace eng;

namespace {

struct Piece : Object<Piece> {
    static void describe(TypeBuilder<Piece>& b) { b.name("ActPiece").sprite("S_BLOCK"); }
};
struct Ticker : Object<Ticker> {
    static void describe(TypeBuilder<Ticker>& b) { b.name("ActTicker").sprite("S_FIVE"); }
    int steps = 0;
    void onStep() override { ++steps; }
};

World makeWorld() {
    auto def = fixture::makeDefinition();
    def->addRoom(fixture::room("R", {}, 100000, 2000));
    World w(def, 1);
    w.start();
    return w;
}

// The region is (100, 100) to (300, 300); a 32 px block at each position.
TEST(Activation, RegionsTakeBoxesWhollyOrPartlyInside) {
    struct Case {
        double x, y;
        bool in;
    };
    const Case cases[] = {
        {150, 150, true},     // wholly in
        {80, 150, true},      // straddles the left edge
        {290, 290, true},     // straddles the bottom-right corner
        {68, 150, false},     // touches the left edge from outside
        {300, 150, false},    // touches the right edge from outside
        {150, 400, false},    // below
        {-500, -500, false},  // far away
    };
    for (const Case& c : cases) {
        World w = makeWorld();
        Piece& p = w.create<Piece>(c.x, c.y);
        w.deactivateRegion(100, 100, 200, 200, nullptr);
        EXPECT_EQ(w.exists<Piece>(), !c.in) << c.x << "," << c.y;
        w.activateAll();
        EXPECT_TRUE(p.active());
        w.deactivateType(typeOf<Piece>());
        w.activateRegion(100, 100, 200, 200);
        EXPECT_EQ(p.active(), c.in) << c.x << "," << c.y;
    }
}

TEST(Activation, EndlessRegionsAndBrokenPositionsStillEndAndCrashNothing) {
    World w = makeWorld();
    Piece& far = w.create<Piece>(1e12, -1e12);
    Piece& lost = w.create<Piece>(0, 0);
    lost.x = std::nan("");
    Piece& near = w.create<Piece>(10, 10);
    w.deactivateRegion(-1e300, -1e300, 2e300, 2e300, nullptr);
    EXPECT_FALSE(near.active());
    EXPECT_FALSE(far.active());
    w.activateRegion(-1e300, -1e300, 2e300, 2e300);
    EXPECT_TRUE(near.active());
    w.step();
    EXPECT_EQ(w.instanceAt(15, 15, typeOf<Piece>()), &near);
}

TEST(Activation, TheCallerIsSpared) {
    World w = makeWorld();
    Piece& a = w.create<Piece>(150, 150);
    Piece& b = w.create<Piece>(160, 150);
    w.deactivateRegion(100, 100, 200, 200, &a);
    EXPECT_EQ(w.count<Piece>(), 1);
    EXPECT_TRUE(a.active());
    EXPECT_FALSE(b.active());
}

TEST(Activation, InactiveInstancesAreFrozenUnseenAndGoOnUnchanged) {
    World w = makeWorld();
    Ticker& t = w.create<Ticker>(50, 50);
    t.setHspeed(3);
    t.alarm[0] = 4;
    w.step();
    const double x = t.x, frame = t.frame;
    w.deactivateType(typeOf<Ticker>());
    for (int i = 0; i < 10; ++i) w.step();
    EXPECT_EQ(t.steps, 1);
    EXPECT_DOUBLE_EQ(t.x, x);
    EXPECT_DOUBLE_EQ(t.frame, frame);
    EXPECT_EQ(t.alarm[0], 3);
    EXPECT_EQ(w.find<Ticker>(), nullptr);
    EXPECT_EQ(w.get(t.id()), nullptr);
    EXPECT_EQ(w.getEvenInactive(t.id()), &t);
    EXPECT_TRUE(w.drawList().room.empty());
    w.activateAll();
    w.step();
    EXPECT_EQ(t.steps, 2);
    EXPECT_DOUBLE_EQ(t.x, x + 3);
}

// Deactivates the region (100, 100) to (300, 300) in its step, then does
// what the case says before anything else looks at the instances.
struct RegionCaller : Object<RegionCaller> {
    static void describe(TypeBuilder<RegionCaller>& b) { b.name("ActRegionCaller"); }
    InstanceId mover;
    double moveTo = 0;
    bool createInside = false;
    InstanceId created;
    void onStep() override {
        Instance* m = world().get(mover);  // held before the call, as a handler may
        world().deactivateRegion(100, 100, 200, 200, this);
        if (m) m->x = moveTo;
        if (createInside) created = world().create<Piece>(150, 150).id();
    }
};

TEST(Activation, ARegionIsDeactivatedAtTheCall) {
    struct Case {
        const char* what;
        double from, to;  // the mover's x before and after the call
        bool create;
        bool moverActive;
    };
    const Case cases[] = {
        {"in at the call, moved out after", 150, 1000, false, false},
        {"out at the call, moved in after", 1000, 150, false, true},
        {"created inside after the call", 1000, 1000, true, true},
    };
    for (const Case& c : cases) {
        World w = makeWorld();
        RegionCaller& caller = w.create<RegionCaller>(0, 0);
        const InstanceId mover = w.create<Piece>(c.from, 150).id();
        caller.mover = mover;
        caller.moveTo = c.to;
        caller.createInside = c.create;
        w.step();
        EXPECT_EQ(w.getEvenInactive(mover)->active(), c.moverActive) << c.what;
        if (c.create) {
            EXPECT_TRUE(w.getEvenInactive(caller.created)->active()) << c.what;
        }
        World copy = w;  // the same answers in a snapshot
        EXPECT_EQ(copy.getEvenInactive(mover)->active(), c.moverActive) << c.what;
        EXPECT_EQ(copy.hash(), w.hash()) << c.what;
    }
}

// Deactivates everything around it but itself in its step, as a pause does.
struct Pauser : Object<Pauser> {
    static void describe(TypeBuilder<Pauser>& b) { b.name("ActPauser"); }
    void onStep() override { world().deactivateRegion(0, 0, 1000, 1000, this); }
};

TEST(Activation, AnInstanceDeactivatedEarlierInAPhaseRunsNothingMoreInIt) {
    World w = makeWorld();
    Pauser& p = w.create<Pauser>(10, 10);
    Ticker& t = w.create<Ticker>(50, 50);  // created after: it would run after the pauser
    w.step();
    EXPECT_EQ(t.steps, 0);
    EXPECT_FALSE(t.active());
    EXPECT_TRUE(p.active());
    World copy = w;  // a snapshot keeps who was spared
    copy.step();
    EXPECT_EQ(copy.count<Pauser>(), 1);
}

// The level's cull with a view at (vx, 0) of 1024 by 575.
void cull(World& w, const Instance* runner, double vx) {
    const double vy = 0, vw = 1024, vh = 575;
    w.cullRegions({{0, 0, vx, w.roomHeight()}, {vx + vw, 0, w.roomWidth(), w.roomHeight()}}, runner,
                  {vx, vy, vx + vw, vy + vh});
}

TEST(Activation, TheBatchedCullEqualsTheThreeOperationsOneByOne) {
    // Pieces at many heights, some above and below the window, along a
    // long level; one of them paused (inactive) beforehand inside the window.
    World batched = makeWorld();
    std::vector<InstanceId> ids;
    for (int k = 0; k < 400; ++k) {
        const double y = (k % 7) * 300.0 - 300;  // -300 .. 1500
        ids.push_back(batched.create<Piece>(k * 211.0, y).id());
    }
    Instance& runner = batched.create<Piece>(3000, 200);
    World oneByOne = batched;  // the same world, culled without batching
    for (double vx : {0.0, 2500.0, 2600.0, 9000.0, 1200.0}) {
        cull(batched, &runner, vx);
        Instance* r2 = oneByOne.getEvenInactive(runner.id());
        oneByOne.deactivateRegion(0, 0, vx, oneByOne.roomHeight(), r2);
        oneByOne.deactivateRegion(vx + 1024, 0, oneByOne.roomWidth(), oneByOne.roomHeight(), r2);
        oneByOne.activateRegion(vx, 0, vx + 1024, 575);
        int differ = 0;
        for (InstanceId id : ids)
            if (batched.getEvenInactive(id)->active() != oneByOne.getEvenInactive(id)->active()) ++differ;
        EXPECT_EQ(differ, 0) << "view at " << vx;
        EXPECT_EQ(batched.count<Piece>(), oneByOne.count<Piece>()) << "view at " << vx;
    }
    // The window reaches past the view's right edge by the view's x: with the
    // view at 2500 it spans x 2500 to 6024 and y 0 to 575.
    cull(batched, &runner, 2500);
    EXPECT_TRUE(batched.getEvenInactive(ids[15])->active());   // x 3165, y 0: right of the view, in the window
    EXPECT_FALSE(batched.getEvenInactive(ids[20])->active());  // x 4220, y 1500: below it, in the right band
    EXPECT_FALSE(batched.getEvenInactive(ids[30])->active());  // x 6330: past the window
    EXPECT_TRUE(runner.active());
}

// Cells are 128 px: a row of pieces inside the window along its bottom edge
// shares its cells with pieces just below the window. Those below are taken
// by the right band all the same, and so is one that moves down out of the
// window without leaving its cells.
TEST(Activation, TheCullTakesWhatLiesBelowTheWindowBesideWhatLiesInIt) {
    World w = makeWorld();
    int row = 0;
    for (double x = 2100; x < 3000; x += 32, ++row) w.create<Piece>(x, 520);  // y 520 to 552, cells 512 to 640
    const InstanceId below = w.create<Piece>(2500, 580).id();
    const InstanceId mover = w.create<Piece>(2800, 530).id();
    const Piece& runner = w.create<Piece>(1100, 100);
    cull(w, &runner, 1000);  // the window spans x 1000 to 3024; the right band starts at 2024
    EXPECT_FALSE(w.getEvenInactive(below)->active());
    EXPECT_TRUE(w.getEvenInactive(mover)->active());
    w.get(mover)->y = 590;
    cull(w, &runner, 1000);
    EXPECT_FALSE(w.getEvenInactive(mover)->active());
    EXPECT_EQ(w.count<Piece>(), row + 1);  // the row and the runner
}

}  // namespace
