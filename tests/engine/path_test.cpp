// Paths: files read and checked, an instance carried along at its speed from
// where it stood, looping without a jump, its hit area moving with it, and
// the path kept in snapshots.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/instance.h"
#include "fixtures.h"

namespace {

// Walks an instance along a named path and checks its place, its hit area and its copy in a second
// world. The walker starts the path in its own create handler, so the path must be in the
// definition before the world starts. Points count from where the instance stood, so the placement
// at (100, 200) is the path's (0, 0).
struct Walker : eng::Object<Walker> {
    static void describe(eng::TypeBuilder<Walker>& b) { b.name("PathWalker").sprite("S_BLOCK"); }
    void onCreate() override { world().startPath(*this, "square", 2); }
};

// A closed 40 px square: 160 px a lap.
eng::Path square() {
    eng::Path p;
    p.name = "square";
    // Closing adds the fourth side, from (0, 40) back to (0, 0); the points alone make only 120
    // px.
    p.closed = true;
    p.points = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    return p;
}

std::shared_ptr<eng::World> walkerWorld() {
    auto def = fixture::makeDefinition();
    def->addType<Walker>();
    def->addPath(square());
    def->addRoom(fixture::room("r", {fixture::at("PathWalker", 100, 200)}));
    auto w = std::make_shared<eng::World>(def, 1);
    w->start();
    return w;
}

TEST(Paths, AnInstanceGoesRoundFromWhereItStoodAndLoopsWithoutAJump) {
    auto w = walkerWorld();
    Walker* i = w->find<Walker>();
    ASSERT_NE(i, nullptr);
    struct At {
        int step;
        double x, y;
    };
    // 2 px a step: the corners at steps 20, 40, 60, back at the start at 80.
    const At want[] = {{1, 102, 200}, {20, 140, 200}, {30, 140, 220}, {60, 100, 240}, {80, 100, 200}, {81, 102, 200}};
    // Steps are counted on across the entries, so these must be in rising order. Step 30 is 60 px:
    // 40 to the right, then 20 down, which gives (140, 220). Step 81 is 162 px, 2 px into the
    // second lap.
    int step = 0;
    for (const At& a : want) {
        while (step < a.step) {
            w->step();
            ++step;
        }
        EXPECT_NEAR(i->x, a.x, 1e-9) << a.step;
        EXPECT_NEAR(i->y, a.y, 1e-9) << a.step;
    }
    // Its hit area went with it.
    EXPECT_EQ(w->instanceAt(i->x + 16, i->y + 16, eng::typeOf<Walker>()), i);
    // After step 81 the block spans x 102 to 134, so a point at x 80 must miss it.
    EXPECT_EQ(w->instanceAt(100 - 20, 200 + 16, eng::typeOf<Walker>()), nullptr);
}

TEST(Paths, ASnapshotCarriesThePathAndEndingItStops) {
    auto w = walkerWorld();
    for (int k = 0; k < 13; ++k) w->step();
    // Copied 26 px along, in the middle of a side, so the copy must carry the progress too. Thirty
    // more steps take both to 86 px, past two corners.
    eng::World copy(*w);
    for (int k = 0; k < 30; ++k) {
        w->step();
        copy.step();
    }
    EXPECT_EQ(w->hash(), copy.hash());
    Walker* i = w->find<Walker>();
    w->endPath(*i);
    const double x = i->x, y = i->y;
    w->step();
    EXPECT_EQ(i->x, x);
    EXPECT_EQ(i->y, y);
}

TEST(Paths, BadFilesAddNoPathAndSayWhy) {
    const auto dir = std::filesystem::temp_directory_path() / ("kalvorin_paths_test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    struct Case {
        const char* text;
        const char* error;  // part of the message; nullptr: loads
    };
    // The first case has no name, so the path is called "p" after its file.
    const Case cases[] = {
        {R"({"closed": true, "points": [{"x": 0, "y": 0}, {"x": 5, "y": 0}]})", nullptr},
        {"{", "not a JSON object"},
        {R"({"points": []})", "at least one point"},
        {R"({"points": [{"x": 0}]})", "points[0]"},
        {R"({"points": [{"x": 0, "y": "a"}]})", "points[0]"},
        {R"({"closed": 1, "points": [{"x": 0, "y": 0}]})", "closed"},
        {R"({"name": 3, "points": [{"x": 0, "y": 0}]})", "name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto file = dir / "p.json";
        std::ofstream(file) << c.text;
        // A fresh definition for each case keeps the error count at one.
        eng::GameDefinition def;
        const bool ok = def.loadPathFile(file.string());
        EXPECT_EQ(ok, c.error == nullptr);
        EXPECT_EQ(def.path("p") != nullptr, c.error == nullptr);
        if (c.error) {
            ASSERT_EQ(def.errors().size(), 1u);
            EXPECT_NE(def.errors()[0].find(c.error), std::string::npos) << def.errors()[0];
        }
    }
    std::filesystem::remove_all(dir);
}

TEST(Paths, AnUnknownPathLeavesTheInstanceWhereItIs) {
    auto def = fixture::makeDefinition();
    def->addType<Walker>();  // no path named "square"
    def->addRoom(fixture::room("r", {fixture::at("PathWalker", 100, 200)}));
    eng::World w(def, 1);
    w.start();
    w.step();
    Walker* i = w.find<Walker>();
    // Starting a path that does not exist leaves the instance with no path, and the step runs on
    // as usual.
    EXPECT_FALSE(i->path.on());
    EXPECT_EQ(i->x, 100);
}

}  // namespace
