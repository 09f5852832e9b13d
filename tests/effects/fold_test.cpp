// The mirror fold: `xxx` steps to -1.04 and back to exactly 1 in 34 frames
// each, and the room picture (never the overlay) is mirrored in between.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "effects/effects_fixture.h"
#include "effects/mirror_fold.h"
#include "platform/screenshot.h"

namespace {

// Stands in for the player: folds in its draw-begin, and draws a red block
// in the left part of the room and a green block in the overlay's corner.
class FxFolder : public game::GameObject<FxFolder> {
public:
    // The room places this type by name, so the string must match the one in foldLevel.
    static void describe(eng::TypeBuilder<FxFolder>& t) { t.name("FxFolder"); }
    void onDrawBegin() override { game::drawMirrorFold(world()); }
    void onDraw() override {
        // Draw colours keep red in the low byte, so this value reads back from the canvas as kRed,
        // 0xFF0000.
        world().setDrawColor(0x0000FF);
        world().drawRect(150, 200, 250, 400);
    }
    void onDrawOverlay() override {
        world().setDrawColor(0x00FF00);
        world().drawRect(900, 20, 1000, 60);
    }
};

// The way from 1 to -1.04 is 2.04, which at 0.06 a frame takes 34 frames.
constexpr int kFoldFrames = 34;

fx::Level foldLevel() {
    fx::Level lvl;
    lvl.def().addType<FxFolder>();
    lvl.room.instances.push_back(fx::placed("FxFolder", 0, 0));
    return lvl;
}

TEST(MirrorFold, ThirtyFourFramesEachWayLandingExactlyOnOne) {
    fx::Level lvl = foldLevel();
    eng::World& w = lvl.start([](game::GameState& s) {
        fx::playing(s);
        s.flip = 0;
        s.xxx = 1;
    });
    w.step();
    EXPECT_EQ(w.drawList().foldScale, 1);
    lvl.state().flip = 1;
    for (int i = 1; i <= kFoldFrames; ++i) {
        w.step();
        ASSERT_EQ(w.drawList().foldScale, lvl.state().xxx.real());
        if (i < kFoldFrames) {
            // Frame 33 stands at 1 - 33 x 0.06 = -0.98, so only the last frame passes -1.
            ASSERT_GT(lvl.state().xxx.real(), -1) << "frame " << i;
        }
    }
    EXPECT_NEAR(lvl.state().xxx.real(), -1.04, 1e-9);
    lvl.steps(20);
    EXPECT_NEAR(lvl.state().xxx.real(), -1.04, 1e-9);
    lvl.state().flip = 0;
    lvl.steps(kFoldFrames - 1);
    EXPECT_LT(lvl.state().xxx.real(), 1);
    lvl.steps(1);
    // Compared exactly, because adding 0.06 over and over in floating point may end slightly off
    // 1, and the room would then stay a little scaled at rest.
    EXPECT_EQ(lvl.state().xxx.real(), 1);
    lvl.steps(20);
    EXPECT_EQ(lvl.state().xxx.real(), 1);
    EXPECT_EQ(w.drawList().foldScale, 1);
}

TEST(MirrorFold, TurnsBackMidwayAndNeedsTheFoldersDrawBegin) {
    fx::Level lvl = foldLevel();
    eng::World& w = lvl.start([](game::GameState& s) {
        fx::playing(s);
        s.flip = 1;
        s.xxx = 1;
    });
    lvl.steps(10);
    // 1 - 10 x 0.06 = 0.4; the way back starts from here and again takes ten frames.
    EXPECT_NEAR(lvl.state().xxx.real(), 0.4, 1e-9);
    lvl.state().flip = 0;
    lvl.steps(10);
    EXPECT_EQ(lvl.state().xxx.real(), 1);
    // No player: nothing folds this frame, whatever `flip` says.
    lvl.state().flip = 1;
    lvl.steps(5);
    w.destroyAll<FxFolder>();
    lvl.steps(1);
    // Five frames had brought the fold to about 0.7, yet the draw list goes back to 1 as soon as
    // nobody calls drawMirrorFold.
    EXPECT_EQ(w.drawList().foldScale, 1);
}

std::vector<std::uint32_t> pixels(SDL_Surface* s) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(s->w * s->h));
    for (int y = 0; y < s->h; ++y) {
        // The pitch counts bytes and may be larger than the row's pixels, so the row is found in
        // bytes before the cast. The mask drops the top byte, leaving only the colour to compare.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) out[static_cast<std::size_t>(y * s->w + x)] = row[x] & 0xFFFFFF;
    }
    return out;
}

constexpr int kW = 1024, kH = 575;
std::uint32_t at(const std::vector<std::uint32_t>& p, int x, int y) { return p[static_cast<std::size_t>(y * kW + x)]; }
constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00;

TEST(MirrorFoldScreenshot, RoomMirrorsAndComesBackWhileTheOverlayStays) {
    fx::Level lvl = foldLevel();
    eng::World& w = lvl.start([](game::GameState& s) {
        fx::playing(s);
        s.flip = 0;
        s.xxx = 1;
    });
    platform::SoftwareCanvas canvas(kW, kH, platform::RenderAssets{});
    w.step();
    canvas.draw(w.drawList());
    // A copy, since the next draw reuses the same surface.
    const std::vector<std::uint32_t> plain = pixels(canvas.surface());
    ASSERT_EQ(at(plain, 200, 300), kRed);
    // 824 is 1024 - 200, the spot opposite the block, still black before the fold.
    ASSERT_EQ(at(plain, 824, 300), 0u);
    ASSERT_EQ(at(plain, 950, 40), kGreen);

    lvl.state().flip = 1;
    lvl.steps(kFoldFrames);
    canvas.draw(w.drawList());
    const std::vector<std::uint32_t> folded = pixels(canvas.surface());
    // The block at 150..250 mirrors about the centre 512, widened by 1.04:
    // 784.5..888.5.
    EXPECT_EQ(at(folded, 200, 300), 0u);
    // The block's middle: 512 + (512 - 200) x 1.04 = 836.48.
    EXPECT_EQ(at(folded, 836, 300), kRed);
    EXPECT_EQ(at(folded, 790, 300), kRed);
    // Without the widening the block's edge would lie at 1024 - 250 = 774 and this pixel would be
    // red.
    EXPECT_EQ(at(folded, 780, 300), 0u);
    // This corner holds the green overlay block and nothing of the room, whose red block starts at
    // y 200, so it must not change at all.
    for (int y = 0; y < 80; ++y) {
        for (int x = 880; x < kW; ++x) ASSERT_EQ(at(folded, x, y), at(plain, x, y)) << x << "," << y;
    }

    lvl.state().flip = 0;
    lvl.steps(kFoldFrames);
    canvas.draw(w.drawList());
    // The scale is back at exactly 1, so the whole picture has to match pixel for pixel.
    EXPECT_EQ(pixels(canvas.surface()), plain);
}

}  // namespace
