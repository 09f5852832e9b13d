// The level backdrop: player-colour and level-colour tile tints, the far
// layer's parallax, and the animated background.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "effects/O_FONDOS_ANIMADOS.h"
#include "effects/O_TILES_FONDOS.h"
#include "effects/O_TILES_TEMATICOS.h"
#include "effects/effects_fixture.h"

namespace {

// Starts small code-built rooms, steps them and compares what the tile layers and animated
// backgrounds show with values worked out by hand. The tile tests share a room with one tile per
// layer and read tint and shift back by layer depth. Starting colours, speed and direction go in
// through the setup callback, so they are in place before the creation code makes the tile
// objects. The background tests place two instances and check where they stand and which picture
// they show.
constexpr double kTileX = 300;
// Layers are looked up by these values. 2000 takes the tint of color[1] and 3000 that of color[2];
// 1000, 5000 and 150000 share the level colour, and only 150000 slides.
const double kDepths[] = {1000, 2000, 3000, 5000, 150000};

// A room with one tile on each of the five tile layers, and the level room's
// two tile objects.
fx::Level tiledLevel() {
    fx::Level lvl;
    lvl.def().addSprite(fx::stubSprite("S_FX_TILE", 1, 64, 64));
    for (double d : kDepths) {
        eng::TileLayer layer;
        layer.depth = d;
        layer.tiles.push_back({"S_FX_TILE", 0, kTileX, 200});
        lvl.room.tileLayers.push_back(layer);
    }
    lvl.creation = [](eng::World& w) {
        w.create<game::O_TILES_TEMATICOS>(0, 0);
        w.create<game::O_TILES_FONDOS>(0, 0);
    };
    return lvl;
}

std::uint32_t blendOf(const eng::World& w, double depth) {
    const auto layer = w.tileLayer(depth);
    // ASSERT needs a function that returns nothing, so a missing layer is recorded here and the
    // test goes on with 0, a tint no case expects.
    EXPECT_TRUE(layer) << "no layer at " << depth;
    return layer ? layer->blend : 0;
}
double shiftOf(const eng::World& w, double depth) {
    const auto layer = w.tileLayer(depth);
    EXPECT_TRUE(layer) << "no layer at " << depth;
    return layer ? layer->shiftX : -1;
}

TEST(TileTints, LayersTakeThePlayersTwoColours) {
    struct Case {
        double colour1, colour2;
        std::uint32_t blend2000, blend3000;
    };
    // Index 48 and -1 have no entry: the room's own colour (white) stays.
    const Case cases[] = {
        {2, 6, 16711808, 8192125}, {0, 46, 16777215, 255}, {46, 20, 255, 16711680}, {48, -1, 16777215, 16777215}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "colours " << c.colour1 << ", " << c.colour2);
        fx::Level lvl = tiledLevel();
        eng::World& w = lvl.start([&](game::GameState& s) {
            fx::playing(s);
            s.color[1] = c.colour1;
            s.color[2] = c.colour2;
        });
        w.step();
        EXPECT_EQ(blendOf(w, 2000), c.blend2000);
        EXPECT_EQ(blendOf(w, 3000), c.blend3000);
        EXPECT_EQ(blendOf(w, 5000), eng::kWhite);
    }
}

TEST(TileTints, LevelColourReachesTheThreeThemedLayersThroughTheHandle) {
    fx::Level lvl = tiledLevel();
    eng::World& w = lvl.start(fx::playing);
    game::tintLevelColourLayers(w, eng::Value(3));
    w.step();
    for (double d : {1000.0, 5000.0, 150000.0}) EXPECT_EQ(blendOf(w, d), 255u);
    // This is the tint of player colour 2, set by fx::playing, so the level colour must not spill
    // onto this layer.
    EXPECT_EQ(blendOf(w, 2000), 16711808u);
    // Without an active handle no tile changes.
    w.destroyAll<game::O_TILES_TEMATICOS>();
    game::tintLevelColourLayers(w, eng::Value(12));
    w.step();
    // Still the tint of index 3: a tint already applied outlives the handle object that passed it
    // on.
    EXPECT_EQ(blendOf(w, 5000), 255u);
}

TEST(Parallax, FarLayerMovesThreeTenthsOfTheRunSpeedInTheRunDirection) {
    struct Case {
        double speedCode;
        int dimension;
        int juego;
        double perStep;
    };
    // 3 per step is three tenths of a run speed of 10, so codes 5, 0.25 and 4 mean speeds of 20, 5
    // and 17.5, and dimension 1 flips the sign. With juego 2 or 3 the layer stands still although
    // the speed code is 1.
    const Case cases[] = {{1, 0, 1, 3},     {5, 1, 1, -6}, {0, 0, 1, 0}, {0.25, 0, 1, 1.5},
                          {4, 1, 1, -5.25}, {1, 0, 2, 0},  {1, 0, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speedCode << " dimension " << c.dimension << " juego "
                                        << c.juego);
        fx::Level lvl = tiledLevel();
        eng::World& w = lvl.start([&](game::GameState& s) {
            fx::playing(s);
            s.velocidad = c.speedCode;
            s.dimension = c.dimension;
            s.juego = c.juego;
        });
        lvl.steps(10);
        EXPECT_NEAR(shiftOf(w, 150000), 10 * c.perStep, 1e-9);
        for (double d : {1000.0, 2000.0, 3000.0, 5000.0}) EXPECT_EQ(shiftOf(w, d), 0);  // no other layer moves
    }
}

TEST(Parallax, TurnsWithTheRunAndKeepsItsSpeedForACodeOutsideTheTable) {
    fx::Level lvl = tiledLevel();
    eng::World& w = lvl.start(fx::playing);
    lvl.steps(4);
    lvl.state().dimension = 1;
    lvl.steps(2);
    // Four steps forward make 12 and two back leave 6, so a turn continues from the current shift
    // and does not reset it.
    EXPECT_NEAR(shiftOf(w, 150000), 4 * 3 - 2 * 3, 1e-9);
    lvl.state().velocidad = 7;
    lvl.steps(2);
    // The last known 3 per step stays in force, taking the shift from 6 to 0; a code read as speed
    // zero would leave it at 6.
    EXPECT_NEAR(shiftOf(w, 150000), 4 * 3 - 4 * 3, 1e-9);
}

fx::Level animatedLevel() {
    fx::Level lvl;
    for (int n = 481; n <= 490; ++n) lvl.def().addSprite(fx::stubSprite("S_FONDO_ANIMADO_" + std::to_string(n), 3));
    lvl.room.instances.push_back(fx::placed("O_FONDOS_ANIMADOS", 40, 40));
    lvl.room.instances.push_back(fx::placed("O_FONDOS_ANIMADOS", 80, 80));
    lvl.room.view = fx::viewAt(500, 300);
    return lvl;
}

TEST(AnimatedBackground, ShownPinnedAndRepickedOrRemovedByTheMenusChoice) {
    for (double choice : {0.0, 1.0, 5.0}) {
        SCOPED_TRACE(testing::Message() << "fondoanimado " << choice);
        fx::Level lvl = animatedLevel();
        eng::World& w = lvl.start([&](game::GameState& s) {
            fx::playing(s);
            s.fondoanimado = choice;
        });
        w.step();
        if (choice == 1) {
            EXPECT_FALSE(w.exists<game::O_FONDOS_ANIMADOS>());
            continue;
        }
        ASSERT_EQ(w.count<game::O_FONDOS_ANIMADOS>(), 2);
        w.forEach<game::O_FONDOS_ANIMADOS>([&](game::O_FONDOS_ANIMADOS& b) {
            // The view's corner (500, 300) plus one each way, for both instances, wherever they
            // were placed.
            EXPECT_EQ(b.x, 501);
            EXPECT_EQ(b.y, 301);
            EXPECT_EQ(b.xscale, choice == 0 ? 2.1 : 1);
            // Any other value keeps the picture it was placed with.
            if (choice != 0) {
                EXPECT_EQ(b.sprite, w.sprite("S_FONDO_ANIMADO_481"));
            }
        });
    }
}

TEST(AnimatedBackground, PicksComeFromTheTenBackdropsAtRandom) {
    fx::Level lvl = animatedLevel();
    eng::World& w = lvl.start([](game::GameState& s) {
        fx::playing(s);
        s.fondoanimado = 0;
    });
    std::set<eng::SpriteId> allowed, picked;
    for (int n = 481; n <= 490; ++n) allowed.insert(w.sprite("S_FONDO_ANIMADO_" + std::to_string(n)));
    // 200 rounds over two instances make 400 picks, so at even odds one of the ten pictures is
    // hardly ever missed, and the fixed seed repeats the same picks each run.
    for (int i = 0; i < 200; ++i) {
        game::repickAnimatedBackgrounds(w);
        w.forEach<game::O_FONDOS_ANIMADOS>([&](auto& b) {
            EXPECT_TRUE(allowed.count(b.sprite));
            picked.insert(b.sprite);
            EXPECT_EQ(b.xscale, 2.1);  // a re-pick changes only the picture
        });
    }
    EXPECT_EQ(picked, allowed);
}

}  // namespace
