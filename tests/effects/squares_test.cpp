// Trail squares and drifting view squares: caps, one new square per kind per
// step, their random sizes, speeds and lifetimes, tints, and low detail.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "effects/TrailSquare.h"
#include "effects/ViewSquare.h"
#include "effects/effects_fixture.h"
#include "effects/o_cuadrado_blanco_2.h"
#include "effects/o_cuadrado_blanco_xddd.h"
#include "effects/particula_view_xdd.h"
#include "effects/particula_view_xdd2.h"

namespace {

// Stands in for a mode object: leaves its trail first thing in its begin step.
class FxTrailMaker : public game::GameObject<FxTrailMaker> {
public:
    static void describe(eng::TypeBuilder<FxTrailMaker>& t) { t.name("FxTrailMaker"); }
    void onBeginStep() override { game::leaveTrail(*this, cap1, cap2); }
    int cap1 = 6, cap2 = 6;
};

// Stands in for the runner: scatters view squares each step.
class FxSquareMaker : public game::GameObject<FxSquareMaker> {
public:
    static void describe(eng::TypeBuilder<FxSquareMaker>& t) { t.name("FxSquareMaker"); }
    void onStep() override { game::spawnViewSquares(world()); }
};

struct Seen {
    double scale = 0;
    double firstX = 0;
    double hspeed = 0, vspeed = 0;
    std::int64_t firstStep = 0;
    int steps = 0;  // ends of steps it was alive at
};

// Every instance of T ever seen, by id index and generation, with the number
// of steps after which it was alive.
template <class T>
void track(eng::World& w, std::map<std::pair<std::uint32_t, std::uint32_t>, Seen>& seen) {
    w.forEach<T>([&](T& s) {
        auto [it, fresh] = seen.try_emplace({s.id().index, s.id().generation});
        if (fresh) it->second = {s.xscale, s.x, s.hspeed(), s.vspeed(), w.stepCount(), 0};
        ++it->second.steps;
    });
}

fx::Level trailLevel() {
    fx::Level lvl;
    lvl.def().addSprite(fx::stubSprite("S_CUADRADO_BLANCO"));
    lvl.def().addType<FxTrailMaker>();
    lvl.room.instances.push_back(fx::placed("FxTrailMaker", 5000, 1000));
    return lvl;
}

TEST(TrailSquares, OnePerColourPerStepUpToTheCapsAndNeverMore) {
    struct Case {
        int cap1, cap2;
    };
    for (const Case c : {Case{6, 6}, Case{5, 5}, Case{15, 0}}) {
        SCOPED_TRACE(testing::Message() << "caps " << c.cap1 << "/" << c.cap2);
        fx::Level lvl = trailLevel();
        eng::World& w = lvl.start(fx::playing);
        w.find<FxTrailMaker>()->cap1 = c.cap1;
        w.find<FxTrailMaker>()->cap2 = c.cap2;
        int before1 = 0, before2 = 0, max1 = 0;
        for (int i = 0; i < 200; ++i) {
            w.step();
            const int n1 = w.count<game::o_cuadrado_blanco_xddd>();
            const int n2 = w.count<game::o_cuadrado_blanco_2>();
            ASSERT_LE(n1, c.cap1);
            ASSERT_LE(n2, c.cap2);
            ASSERT_LE(n1 - before1, 1);
            ASSERT_LE(n2 - before2, 1);
            before1 = n1;
            before2 = n2;
            max1 = std::max(max1, n1);
        }
        EXPECT_EQ(max1, c.cap1);
    }
}

TEST(TrailSquares, MoveAgainstTheRunAndLiveFortyStepsPerUnitOfScale) {
    for (int dimension : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "dimension " << dimension);
        fx::Level lvl = trailLevel();
        eng::World& w = lvl.start([&](game::GameState& s) {
            fx::playing(s);
            s.dimension = dimension;
        });
        std::map<std::pair<std::uint32_t, std::uint32_t>, Seen> seen;
        for (int i = 0; i < 300; ++i) {
            w.step();
            track<game::o_cuadrado_blanco_xddd>(w, seen);
            track<game::o_cuadrado_blanco_2>(w, seen);
        }
        std::set<double> scales;
        const double away = dimension == 0 ? -1 : 1;
        for (const auto& [id, s] : seen) {
            EXPECT_DOUBLE_EQ(s.hspeed, away * 12 * s.scale);
            EXPECT_EQ(s.vspeed, 0);
            if (s.firstStep + 40 > w.stepCount()) continue;  // still alive at the end
            scales.insert(s.scale);
            // Made in the begin step, its timer counts in that step already:
            // gone in the timer phase of its 40 x scale-th step.
            EXPECT_EQ(s.steps, std::lround(40 * s.scale) - 1) << "scale " << s.scale;
        }
        EXPECT_EQ(scales, (std::set<double>{0.2, 0.4, 0.6, 0.8}));
    }
}

TEST(TrailSquares, TintedByThePlayersColoursEveryStep) {
    fx::Level lvl = trailLevel();
    eng::World& w = lvl.start([](game::GameState& s) {
        fx::playing(s);
        s.color[1] = 0;
        s.color[2] = 46;
    });
    lvl.steps(3);
    w.forEach<game::o_cuadrado_blanco_xddd>([](auto& s) { EXPECT_EQ(s.blend, 16777215u); });
    w.forEach<game::o_cuadrado_blanco_2>([](auto& s) { EXPECT_EQ(s.blend, 255u); });
    // The trail follows a colour change at once, also in squares made before.
    lvl.state().color[2] = 20;
    lvl.steps(1);
    w.forEach<game::o_cuadrado_blanco_2>([](auto& s) { EXPECT_EQ(s.blend, 16711680u); });
    // No palette entry: a new square stays untinted.
    lvl.state().color[1] = 48;
    lvl.steps(40);
    w.forEach<game::o_cuadrado_blanco_xddd>([](auto& s) { EXPECT_EQ(s.blend, 16777215u); });
}

fx::Level viewSquareLevel() {
    fx::Level lvl;
    lvl.def().addSprite(fx::stubSprite("S_CUADRADO_BLANCO"));
    lvl.def().addType<FxSquareMaker>();
    lvl.room.instances.push_back(fx::placed("FxSquareMaker", 0, 0));
    lvl.room.view = fx::viewAt(3000, 500);
    return lvl;
}

TEST(ViewSquares, FiveOfEachColourAtMostOneNewPerStep) {
    fx::Level lvl = viewSquareLevel();
    eng::World& w = lvl.start(fx::playing);
    int before1 = 0, before2 = 0;
    for (int i = 0; i < 300; ++i) {
        w.step();
        const int n1 = w.count<game::particula_view_xdd>();
        const int n2 = w.count<game::particula_view_xdd2>();
        ASSERT_LE(n1, game::kViewSquareCap);
        ASSERT_LE(n2, game::kViewSquareCap);
        ASSERT_LE(n1 - before1, 1);
        ASSERT_LE(n2 - before2, 1);
        if (i == 4) {
            EXPECT_EQ(n1, 5);
            EXPECT_EQ(n2, 5);
        }
        before1 = n1;
        before2 = n2;
    }
}

TEST(ViewSquares, DriftTurnAndEndInsideTheView) {
    fx::Level lvl = viewSquareLevel();
    eng::World& w = lvl.start([](game::GameState& s) {
        fx::playing(s);
        s.color[1] = 0;
        s.color[2] = 46;
    });
    std::map<std::pair<std::uint32_t, std::uint32_t>, Seen> seen;
    std::map<std::pair<std::uint32_t, std::uint32_t>, double> lastAngle;
    std::set<double> scales;
    for (int i = 0; i < 400; ++i) {
        w.step();
        track<game::particula_view_xdd>(w, seen);
        w.forEach<game::particula_view_xdd>([&](auto& s) {
            EXPECT_EQ(s.blend, 16777215u);
            auto key = std::make_pair(s.id().index, s.id().generation);
            if (lastAngle.count(key)) {
                EXPECT_DOUBLE_EQ(s.angle - lastAngle[key], -4.5);
            }
            lastAngle[key] = s.angle;
        });
        w.forEach<game::particula_view_xdd2>([](auto& s) { EXPECT_EQ(s.blend, 255u); });
    }
    for (const auto& [id, s] : seen) {
        EXPECT_NEAR(std::hypot(s.hspeed, s.vspeed), 0.3, 1e-9);
        const double dir = std::atan2(-s.vspeed, s.hspeed) * 180 / 3.141592653589793;
        EXPECT_NEAR(std::remainder(dir, 45), 0, 1e-6);
        EXPECT_GE(s.firstX, 3000 - 1);
        EXPECT_LE(s.firstX, 3000 + 1024 + 1);
        if (s.firstStep + 70 > w.stepCount()) continue;  // still alive at the end
        scales.insert(s.scale);
        // Made in the runner's step, after the timers: seen at the end of
        // 40 x scale steps.
        EXPECT_EQ(s.steps, std::lround(40 * s.scale)) << "scale " << s.scale;
    }
    EXPECT_EQ(scales, (std::set<double>{0.7, 0.8, 0.9, 1.5}));
}

TEST(LowDetail, NoSquareOfEitherKindEverLives) {
    fx::Level lvl = viewSquareLevel();
    lvl.def().addType<FxTrailMaker>();
    lvl.room.instances.push_back(fx::placed("FxTrailMaker", 3500, 700));
    eng::World& w = lvl.start([](game::GameState& s) {
        fx::playing(s);
        s.pobre = 1;
    });
    const std::size_t placed = w.instanceCount();
    for (int i = 0; i < 60; ++i) {
        w.step();
        ASSERT_EQ(w.instanceCount(), placed);
        ASSERT_TRUE(w.drawList().room.empty());
    }
    // A view square made anyway removes itself at its creation.
    w.create<game::particula_view_xdd>(3500, 700);
    EXPECT_FALSE(w.exists<game::particula_view_xdd>());
}

}  // namespace
