// Glow, spawn flash and the one-shot animation: low detail, the flash's tint
// from the effect palette, and a life as long as the sprite's animation.
#include <gtest/gtest.h>

#include "effects/O_RAYITO_XD.h"
#include "effects/O_RESPLANDOR_XD.h"
#include "effects/effects_fixture.h"
#include "effects/object527.h"

namespace {

constexpr int kGlowFrames = 7;
constexpr int kFlashFrames = 5;
constexpr int kOneShotFrames = 4;

fx::Level flashLevel() {
    fx::Level lvl;
    lvl.def().addSprite(fx::stubSprite("S_RESPLANDOR_XD", kGlowFrames));
    lvl.def().addSprite(fx::stubSprite("S_RAYITO_XD", kFlashFrames));
    lvl.def().addSprite(fx::stubSprite("S_OBJECT527", kOneShotFrames));
    return lvl;
}

TEST(Flashes, LowDetailDropsGlowAndFlashButNotTheOneShot) {
    for (int pobre : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "pobre " << pobre);
        fx::Level lvl = flashLevel();
        eng::World& w = lvl.start([&](game::GameState& s) {
            fx::playing(s);
            s.pobre = pobre;
        });
        w.create<game::O_RESPLANDOR_XD>(100, 100);
        w.create<game::O_RAYITO_XD>(100, 100);
        w.create<game::object527>(100, 100);
        // Checked with no step in between: under low detail the effect has to be gone by the time
        // create returns.
        EXPECT_EQ(w.exists<game::O_RESPLANDOR_XD>(), pobre == 0);
        EXPECT_EQ(w.exists<game::O_RAYITO_XD>(), pobre == 0);
        EXPECT_TRUE(w.exists<game::object527>());
    }
}

TEST(Flashes, EachPlaysItsAnimationOnceThenGoes) {
    fx::Level lvl = flashLevel();
    eng::World& w = lvl.start(fx::playing);
    w.create<game::O_RESPLANDOR_XD>(0, 0);
    w.create<game::O_RAYITO_XD>(0, 0);
    w.create<game::object527>(0, 0);
    // Read before the first step, because the pointer is of no use once the glow has ended.
    const game::O_RESPLANDOR_XD* glow = w.find<game::O_RESPLANDOR_XD>();
    EXPECT_EQ(glow->xscale, 20);
    EXPECT_EQ(glow->yscale, 10);
    for (int step = 1; step <= kGlowFrames; ++step) {
        w.step();
        // An effect of n frames is alive after steps 1 to n - 1 and gone after step n: the
        // one-shot with 4 frames is last seen after step 3.
        EXPECT_EQ(w.exists<game::object527>(), step < kOneShotFrames) << "step " << step;
        EXPECT_EQ(w.exists<game::O_RAYITO_XD>(), step < kFlashFrames) << "step " << step;
        EXPECT_EQ(w.exists<game::O_RESPLANDOR_XD>(), step < kGlowFrames) << "step " << step;
    }
}

TEST(Flashes, SpawnFlashTakesTheEffectPaletteEntryOfTheLevelColour) {
    struct Case {
        double levelColour;
        std::uint32_t blend;
    };
    // 12 shows the effect palette's entry, not the colour trigger's violet;
    // a value without an entry leaves the flash white.
    const Case cases[] = {{0, 16777215},  {3, 5898239},    {12, 8421631}, {24, 8421440},
                          {25, 16777215}, {2.5, 16777215}, {-1, 16777215}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "color[0] " << c.levelColour);
        fx::Level lvl = flashLevel();
        eng::World& w = lvl.start(fx::playing);
        // Set after the start but before the flash is made, since the flash takes its tint at
        // creation.
        lvl.state().color[0] = c.levelColour;
        const auto& flash = w.create<game::O_RAYITO_XD>(0, 0);
        EXPECT_EQ(flash.blend, c.blend);
        EXPECT_EQ(flash.alpha, 1);
    }
}

}  // namespace
