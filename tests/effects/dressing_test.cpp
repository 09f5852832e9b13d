// The level's tile dressing: five layers at the game's depths, nothing drawn
// over a solid block's cell, a far layer wide enough for the parallax to
// slide over the whole run, the same tiles every time, and each block's face
// by its solid neighbours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "effects/effects_fixture.h"
#include "effects/level_dressing.h"

namespace {

// A 200-cell corridor: floor row 9, ceiling row 0, a step up at columns 50-59.
eng::RoomData corridor() {
    eng::RoomData room;
    room.name = "FX_CORRIDOR";
    room.width = 200 * 64;
    room.height = 10 * 64;
    for (int c = 0; c < 200; ++c) {
        room.instances.push_back(fx::placed("O_BLOQUE_SOLIDO", c * 64.0, 0));
        room.instances.push_back(fx::placed("O_BLOQUE_SOLIDO", c * 64.0, 9 * 64.0));
        if (c >= 50 && c < 60) room.instances.push_back(fx::placed("O_BLOQUE_SOLIDO", c * 64.0, 8 * 64.0));
    }
    room.instances.push_back(fx::placed("object294", 128, 8 * 64.0));
    return room;
}

TEST(LevelDressing, FiveLayersThatLeaveTheBlocksAndCoverTheParallaxSlide) {
    eng::RoomData room = corridor();
    std::set<std::pair<long, long>> solid;
    for (const auto& p : room.instances)
        if (p.type == "O_BLOQUE_SOLIDO") solid.insert({std::lround(p.x / 64), std::lround(p.y / 64)});
    game::dressLevelRoom(room);

    std::set<double> depths;
    for (const eng::TileLayer& l : room.tileLayers) {
        depths.insert(l.depth);
        EXPECT_FALSE(l.tiles.empty()) << "depth " << l.depth;
        // The level-colour layers show a colour of their own until a colour
        // trigger; the player-colour layers are white for their tint.
        const bool playerColour = l.depth == 2000 || l.depth == 3000;
        EXPECT_EQ(l.blend == eng::kWhite, playerColour) << "depth " << l.depth;
        if (l.depth == 150000) {
            double left = 1e18, right = -1e18;
            for (const eng::Tile& t : l.tiles) {
                left = std::min(left, t.x);
                right = std::max(right, t.x + 64 * t.xscale);
            }
            EXPECT_LE(left, -0.3 * room.width);
            EXPECT_GE(right, 1.3 * room.width);
            continue;
        }
        for (const eng::Tile& t : l.tiles)
            EXPECT_FALSE(solid.count({std::lround(t.x / 64), std::lround(t.y / 64)}))
                << "depth " << l.depth << " tile at " << t.x << "," << t.y;
    }
    EXPECT_EQ(depths, (std::set<double>{1000, 2000, 3000, 5000, 150000}));
}

TEST(LevelDressing, SameRoomSameTilesAndDressingTwiceAddsNothing) {
    eng::RoomData a = corridor(), b = corridor();
    game::dressLevelRoom(a);
    game::dressLevelRoom(b);
    game::dressLevelRoom(b);
    ASSERT_EQ(a.tileLayers.size(), b.tileLayers.size());
    // One animated background, placed before the runner so it pins itself
    // to the view before the runner culls.
    const auto backgrounds = std::count_if(b.instances.begin(), b.instances.end(),
                                           [](const eng::PlacedInstance& p) { return p.type == "O_FONDOS_ANIMADOS"; });
    EXPECT_EQ(backgrounds, 1);
    EXPECT_EQ(b.instances.front().type, "O_FONDOS_ANIMADOS");
    for (std::size_t i = 0; i < a.tileLayers.size(); ++i) {
        ASSERT_EQ(a.tileLayers[i].tiles.size(), b.tileLayers[i].tiles.size());
        for (std::size_t k = 0; k < a.tileLayers[i].tiles.size(); ++k) {
            EXPECT_EQ(a.tileLayers[i].tiles[k].x, b.tileLayers[i].tiles[k].x);
            EXPECT_EQ(a.tileLayers[i].tiles[k].frame, b.tileLayers[i].tiles[k].frame);
        }
    }
}

TEST(LevelDressing, EachBlockShowsTheFaceOfItsSolidSides) {
    eng::RoomData room = corridor();
    eng::PlacedInstance wide = fx::placed("O_BLOQUE_SOLIDO", 100 * 64.0, 5 * 64.0);
    wide.xscale = 3;  // a stretched block keeps the face of a block alone
    room.instances.push_back(wide);
    game::dressLevelRoom(room);
    const auto frameAt = [&](double x, double y) {
        for (const eng::PlacedInstance& p : room.instances)
            if (p.type == "O_BLOQUE_SOLIDO" && p.x == x && p.y == y) return p.frame;
        ADD_FAILURE() << "no block at " << x << "," << y;
        return -1;
    };
    using game::kSolidAbove, game::kSolidRight, game::kSolidBelow, game::kSolidLeft;
    struct Case {
        const char* what;
        long column, row;
        int frame;
    } cases[] = {
        {"ceiling: beyond the room above", 10, 0, kSolidAbove | kSolidRight | kSolidLeft},
        {"ceiling's first block: beyond the room to its left", 0, 0, kSolidAbove | kSolidRight | kSolidLeft},
        {"floor", 10, 9, kSolidRight | kSolidBelow | kSolidLeft},
        {"floor under the step", 55, 9, kSolidAbove | kSolidRight | kSolidBelow | kSolidLeft},
        {"the step's first block", 50, 8, kSolidRight | kSolidBelow},
        {"the step's top", 55, 8, kSolidRight | kSolidBelow | kSolidLeft},
        {"the step's last block", 59, 8, kSolidBelow | kSolidLeft},
        {"stretched", 100, 5, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(frameAt(c.column * 64.0, c.row * 64.0), c.frame) << c.what;
}

}  // namespace
