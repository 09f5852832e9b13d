// Masks, the solid put-back, seamless floors, queries and contact moves.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/spatial_index.h"
#include "fixtures.h"

using namespace eng;

namespace {

struct Floor : Object<Floor> {
    static void describe(TypeBuilder<Floor>& b) { b.name("ColFloor").sprite("S_BLOCK").solid(true); }
};
struct Spike : Object<Spike> {
    static void describe(TypeBuilder<Spike>& b) { b.name("ColSpike").sprite("S_BLOCK"); }
};
struct BigSpike : Object<BigSpike, Spike> {
    static void describe(TypeBuilder<BigSpike>& b) { b.name("ColBigSpike").sprite("S_BLOCK"); }
};

// Lands on floors (the put-back, then stops falling) and counts spikes,
// children included.
struct Cube : Object<Cube> {
    static void describe(TypeBuilder<Cube>& b) {
        b.name("ColCube").sprite("S_CUBE").collision(&Cube::onFloor).collision(&Cube::onSpike);
    }
    int floorHits = 0, spikeHits = 0;
    double seenX = 0, seenY = 0;
    bool stopInHandler = true;
    void onFloor(Floor&) {
        ++floorHits;
        seenX = x;
        seenY = y;
        if (stopInHandler) setVspeed(0);
    }
    void onSpike(Spike&) { ++spikeHits; }
};

World makeWorld() {
    auto def = fixture::makeDefinition();
    def->addRoom(fixture::room("R", {}, 100000, 2000));
    World w(def, 1);
    w.start();
    return w;
}

TEST(Collision, SolidPutBackThenSecondMoveByTheSpeedTheHandlerLeft) {
    World w = makeWorld();
    w.create<Floor>(0, 100);
    Cube& c = w.create<Cube>(16, 80);  // bottom at 95
    c.setVspeed(10);
    c.setHspeed(2);
    w.step();
    // Put back to before the motion for the handler ...
    EXPECT_EQ(c.floorHits, 1);
    EXPECT_DOUBLE_EQ(c.seenX, 16);
    EXPECT_DOUBLE_EQ(c.seenY, 80);
    // ... then moved once more by (2, 0), which is free.
    EXPECT_DOUBLE_EQ(c.x, 18);
    EXPECT_DOUBLE_EQ(c.y, 80);

    // A handler that leaves the speed into the floor: the second move
    // overlaps too, so it goes back again.
    c.stopInHandler = false;
    c.setVspeed(10);
    w.step();
    EXPECT_DOUBLE_EQ(c.x, 18);
    EXPECT_DOUBLE_EQ(c.y, 80);
}

TEST(Collision, ACubeSlidingAlongAHundredAdjacentBlocksNeverMeetsOneFromTheSide) {
    World w = makeWorld();
    for (int k = 0; k < 100; ++k) w.create<Floor>(32.0 * k, 400);
    Cube& c = w.create<Cube>(20, 385);  // resting exactly on the floor's top edge
    c.setHspeed(7.3);
    for (int s = 0; s < 500 && c.x < 3150; ++s) {
        w.step();
        EXPECT_EQ(c.floorHits, 0) << "at x " << c.x;
        // The side test a player uses: a step ahead at the same height is free.
        EXPECT_TRUE(w.placeFree(c, c.x + 7.3, c.y)) << "at x " << c.x;
        EXPECT_FALSE(w.placeFree(c, c.x, c.y + 0.5));
    }
    EXPECT_GT(c.x, 3150);
}

TEST(Collision, EdgesTouchingAreNoOverlapInteriorsAre) {
    World w = makeWorld();
    Instance& a = w.create<Spike>(0, 0);
    struct Case {
        double x, y, xscale, yscale, angle;
        bool overlap;
    };
    const Case cases[] = {
        {32, 0, 1, 1, 0, false},                                // shares the right edge
        {31.99, 0, 1, 1, 0, true},    {0, 32, 1, 1, 0, false},  // shares the bottom edge
        {64, 0, -1, 1, 0, false},                               // mirrored: spans 32..64
        {63, 0, -1, 1, 0, true},                                // mirrored: spans 31..63
        {40, 40, 1, 1, 180, true},                              // turned half round: spans 8..40
        {32, 32, 1, 1, 90, false},                              // a quarter turn about its corner: 32..64 x 0..32
        {10, 40, 1, 1, 45, true},                               // a diamond whose edge cuts a's corner
        {20, 50, 1, 1, 45, false},                              // its bounding box meets a, the diamond does not
        {50, 50, 0.5, 0.5, 0, false},
    };
    for (const Case& k : cases) {
        Instance& b = w.create<Spike>(k.x, k.y);
        b.xscale = k.xscale;
        b.yscale = k.yscale;
        b.angle = k.angle;
        EXPECT_EQ(w.overlaps(a, b), k.overlap) << k.x << "," << k.y << " scale " << k.xscale << " angle " << k.angle;
        w.destroy(b);
    }
}

TEST(Collision, NonSolidCollisionsFireEveryStepAndMatchChildTypes) {
    World w = makeWorld();
    w.create<Spike>(0, 0);
    w.create<BigSpike>(10, 0);
    w.create<Floor>(500, 500);  // far away
    Cube& c = w.create<Cube>(16, 16);
    w.step();
    w.step();
    EXPECT_EQ(c.spikeHits, 4);
    EXPECT_EQ(c.floorHits, 0);
}

// Turns into a fresh copy of itself when it meets a spike, as a mode portal
// turns the player into a new mode object.
struct Shifter : Object<Shifter> {
    static void describe(TypeBuilder<Shifter>& b) {
        b.name("ColShifter").sprite("S_CUBE").collision(&Shifter::onSpike);
    }
    static inline int hits = 0, ends = 0;
    void onSpike(Spike&) {
        ++hits;
        world().create<Shifter>(x, y);
        world().destroy(*this);
    }
    void onEndStep() override { ++ends; }
};

// Tested after the shifter in each step: sees the shifter that is there.
struct Watcher : Object<Watcher> {
    static void describe(TypeBuilder<Watcher>& b) { b.name("ColWatcher").sprite("S_BLOCK").collision(&Watcher::see); }
    int seen = 0;
    void see(Shifter&) { ++seen; }
};

TEST(Collision, AnInstanceCreatedInACollisionHandlerRunsEndStepAndCollidesFromTheNextStep) {
    World w = makeWorld();
    w.create<Spike>(0, 0);
    w.create<Shifter>(16, 16);
    Watcher& watcher = w.create<Watcher>(0, 0);
    Shifter::hits = Shifter::ends = 0;
    w.step();
    EXPECT_EQ(Shifter::hits, 1);
    EXPECT_EQ(Shifter::ends, 1);  // the new one's end step; the old one is gone
    EXPECT_EQ(watcher.seen, 0);   // the old one is gone, the new one not yet tested
    w.step();
    EXPECT_EQ(Shifter::hits, 2);
    EXPECT_EQ(watcher.seen, 1);
    EXPECT_EQ(w.count<Shifter>(), 1);
}

struct Warp : Object<Warp> {
    static void describe(TypeBuilder<Warp>& b) { b.name("ColWarp").sprite("S_BLOCK"); }
};

// Teleports when it meets a warp, then notes every spike it meets after.
struct Traveller : Object<Traveller> {
    static void describe(TypeBuilder<Traveller>& b) {
        b.name("ColTraveller").sprite("S_CUBE").collision(&Traveller::onWarp).collision(&Traveller::onSpike);
    }
    std::vector<double> spikesAt;
    void onWarp(Warp&) { x = 5016; }
    void onSpike(Spike&) { spikesAt.push_back(x); }
};

TEST(Collision, AHandlerThatMovesItsInstanceIsTestedAtItsNewPlaceForTheRestOfThePhase) {
    World w = makeWorld();
    w.create<Spike>(0, 0);     // where it stood: no longer met once it has gone
    w.create<Spike>(5000, 0);  // where it lands
    w.create<Warp>(0, 0);
    Traveller& t = w.create<Traveller>(16, 16);
    w.step();
    EXPECT_EQ(t.spikesAt, (std::vector<double>{5016}));
}

TEST(Collision, AnInstanceWithoutAMaskCollidesWithNothing) {
    World w = makeWorld();
    Instance& ghost = *w.create(typeOf<Spike>(), 0, 0);
    ghost.setSprite(w.sprite("S_NOMASK"));
    w.create<Floor>(0, 0);
    EXPECT_TRUE(w.placeFree(ghost, 0, 0));
    const Instance::Box b = ghost.bbox();
    EXPECT_EQ(b.left, b.right);
    EXPECT_EQ(w.instanceAt(4, 4, typeOf<Spike>()), nullptr);
}

TEST(Collision, QueriesSeeOnlyActiveInstances) {
    World w = makeWorld();
    Floor& f = w.create<Floor>(100, 100);
    Cube& c = w.create<Cube>(0, 0);
    EXPECT_FALSE(w.placeFree(c, 110, 110));
    EXPECT_EQ(w.placeMeeting<Floor>(c, 110, 110), &f);
    EXPECT_EQ(w.instanceAt(100, 100, typeOf<Floor>()), &f);
    EXPECT_EQ(w.instanceAt(132, 100, typeOf<Floor>()), nullptr);  // right edge is out
    EXPECT_EQ(w.collisionRect(90, 90, 101, 101, typeOf<Floor>()), &f);
    EXPECT_EQ(w.collisionRect(90, 90, 100, 100, typeOf<Floor>()), nullptr);
    w.deactivateType(typeOf<Floor>());
    EXPECT_TRUE(w.placeFree(c, 110, 110));
    EXPECT_EQ(w.instanceAt(100, 100, typeOf<Floor>()), nullptr);
}

TEST(Collision, AMovedInstanceIsFoundWhereItNowIs) {
    World w = makeWorld();
    Floor& f = w.create<Floor>(100, 100);
    Cube& c = w.create<Cube>(0, 0);
    f.x = 5000;  // moved by game code, not by motion
    EXPECT_TRUE(w.placeFree(c, 110, 110));
    EXPECT_FALSE(w.placeFree(c, 5010, 110));
}

// In its step, moves the first floor far away; the prober, stepping after
// it, must not find the floor where it was.
struct FloorMover : Object<FloorMover> {
    static void describe(TypeBuilder<FloorMover>& b) { b.name("ColFloorMover"); }
    void onStep() override {
        if (world().stepCount() == 2) world().find<Floor>()->x = 5000;
    }
};
struct Prober : Object<Prober> {
    static void describe(TypeBuilder<Prober>& b) { b.name("ColProber").sprite("S_CUBE"); }
    std::vector<bool> freeAtFloor;
    void onStep() override { freeAtFloor.push_back(world().placeFree(*this, 116, 116)); }
};

TEST(Collision, AnInstanceMovedByAnotherHandlerIsFoundWhereItNowIs) {
    auto def = fixture::makeDefinition();
    def->addType<Floor>();
    def->addType<FloorMover>();
    def->addType<Prober>();
    def->addRoom(fixture::room(
        "R", {fixture::at("ColFloor", 100, 100), fixture::at("ColFloorMover", 0, 0), fixture::at("ColProber", 0, 0)},
        100000, 2000));
    World w(def, 1);
    w.start();
    w.step();
    w.step();
    w.step();
    // Placed by the room, so only a handler ever reached the floor.
    const Prober& p = *w.find<Prober>();
    EXPECT_EQ(p.freeAtFloor, (std::vector<bool>{false, true, true}));
    const Floor& f = *w.find<Floor>();
    EXPECT_DOUBLE_EQ(f.xprevious, 5000);  // its previous position followed it
}

// No collision is with dust: the collision phase does not read it, every
// query still does.
struct Dust : Object<Dust> {
    static void describe(TypeBuilder<Dust>& b) { b.name("ColDust").sprite("S_BLOCK"); }
};

TEST(Collision, AnInstanceNoCollisionIsWithIsFoundByEveryQuery) {
    World w = makeWorld();
    for (int k = 0; k < 20; ++k) w.create<Dust>(200 + k, 100);  // a crowd in one cell, as sparks are
    Dust& d = w.create<Dust>(100, 100);
    Spike& s = w.create<Spike>(101, 100);
    Cube& c = w.create<Cube>(0, 0);
    EXPECT_EQ(w.placeMeeting<Dust>(c, 110, 110), &d);
    EXPECT_EQ(w.instanceAt(100, 100, typeOf<Dust>()), &d);
    EXPECT_EQ(w.collisionRect(90, 90, 101, 101, typeOf<Dust>()), &d);
    // Taken out of the crowd's cells and put back, the spike still collides.
    w.deactivateRegion(90, 90, 20, 20, nullptr);
    EXPECT_EQ(w.instanceAt(100, 100, typeOf<Dust>()), nullptr);
    EXPECT_FALSE(s.active());
    w.activateRegion(90, 90, 20, 20);
    EXPECT_EQ(w.instanceAt(100, 100, typeOf<Dust>()), &d);
    w.cullRegions({World::Region{80, 80, 40, 40}}, nullptr, World::Region{1000, 1000, 10, 10});
    EXPECT_FALSE(d.active());
    w.cullRegions({}, nullptr, World::Region{80, 80, 40, 40});
    EXPECT_TRUE(d.active());
    c.x = 105;
    c.y = 110;
    w.step();
    EXPECT_EQ(c.spikeHits, 1);
}

// Registered only once dust lies in the room: from then on dust is
// something a collision is with.
struct DustEater : Object<DustEater> {
    static void describe(TypeBuilder<DustEater>& b) {
        b.name("ColDustEater").sprite("S_CUBE").collision(&DustEater::onDust);
    }
    int eaten = 0;
    void onDust(Dust&) { ++eaten; }
};

TEST(Collision, ATypeRegisteredLaterMeetsInstancesFiledBeforeIt) {
    World w = makeWorld();
    w.create<Dust>(100, 100);
    w.create<Dust>(300, 300);
    w.step();
    DustEater& e = w.create<DustEater>(110, 110);
    w.step();
    EXPECT_EQ(e.eaten, 1);
}

// A mask scaled or turned since it was filed is tested as it is now.
TEST(Collision, AScaledOrTurnedMaskIsTestedAsItIsNow) {
    World w = makeWorld();
    Floor& f = w.create<Floor>(100, 100);
    Cube& c = w.create<Cube>(60, 116);  // its right edge at 75
    EXPECT_EQ(w.placeMeeting<Floor>(c, c.x, c.y), nullptr);
    c.xscale = 3;  // now 45 px either side
    EXPECT_EQ(w.placeMeeting<Floor>(c, c.x, c.y), &f);
    c.xscale = 1;
    EXPECT_EQ(w.placeMeeting<Floor>(c, c.x, c.y), nullptr);
    f.angle = 270;  // a quarter turn clockwise about its top-left corner: out to the left
    EXPECT_EQ(w.placeMeeting<Floor>(c, c.x, c.y), &f);
}

TEST(Collision, ContactMoves) {
    struct Case {
        double startY, direction, maxDistance, wantY;
    };
    // A floor top at y 400; the cube's bottom is y + 15.
    const Case cases[] = {
        {300, 270, 0, 385},      // down until touching (default 1000 px)
        {300, 270, 50, 350},     // stopped by the distance
        {380.5, 270, 0, 384.5},  // 1 px steps: stops short of the last fraction
        {390, 270, 0, 390},      // starts stuck: no move at all
        {300, 90, 20, 280},      // up, nothing in the way
    };
    for (const Case& k : cases) {
        World w = makeWorld();
        w.create<Floor>(0, 400);
        Cube& c = w.create<Cube>(16, k.startY);
        w.moveContactSolid(c, k.direction, k.maxDistance);
        EXPECT_DOUBLE_EQ(c.y, k.wantY) << k.startY << " dir " << k.direction;
    }
}

}  // namespace

// The index's quick same-cells answer never differs from working the cells
// out, and gives it for ordinary boxes: cell edges, either side of them,
// negatives, zeros, tiny, huge and not-a-number edges.
TEST(SpatialIndexCells, QuickSameCellsAnswerAgreesWithTheCells) {
    const double tiny = 4.9e-324, nan = std::nan("");
    const double values[] = {0.0,       -0.0,   1.0,  127.999, 128.0,   128.0 - 1e-9, -1e-9,  -128.0,
                             -128.0001, -255.5, 1e6,  -3e7,    tiny,    -tiny,        1e-310, 1e11,
                             -1e11,     1.3e11, 1e12, -1e12,   1.01e12, 1e300,        -1e300, nan};
    for (const double v : values) {
        const int c = SpatialIndex::range(v, v, v, v).cx1;
        for (const int other : {c - 1, c, c + 1}) {
            const CellRange r{other, other, other, other};
            const bool quick = SpatialIndex::inRange(r, v, v, v, v);
            if (quick) {
                EXPECT_EQ(SpatialIndex::range(v, v, v, v), r) << v << " in cell " << other;
            }
            const bool ordinary = std::isfinite(v) && std::fabs(v) < 1e11 && (v == 0 || std::fabs(v) > 1e-300);
            if (ordinary && other == c) {
                EXPECT_TRUE(quick) << v;
            }
        }
    }
    // Each edge is asked of its own cell.
    EXPECT_TRUE(SpatialIndex::inRange(CellRange{0, 1, 2, 3}, 5, 130, 300, 400));
    EXPECT_FALSE(SpatialIndex::inRange(CellRange{0, 1, 2, 3}, 5, 130, 300, 520));
}
