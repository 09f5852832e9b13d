// Screenshots drawn by the software renderer: the fixture picture against its
// expected image, the places where the tint, the mirror, the sprite's turn
// and the view's turn must put the arrow, and an overlay that stays put in
// windows of other sizes.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "fixture_game.h"
#include "picture_compare.h"
#include "platform/screen_mapping.h"
#include "platform/screenshot.h"

namespace {

using platform::Point;
using platform::SoftwareCanvas;

struct Rgb {
    int r, g, b;
};

Rgb pixelAt(SDL_Surface* s, int x, int y) {
    const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

void expectColour(SDL_Surface* s, Point at, Rgb want, const char* what) {
    const Rgb got = pixelAt(s, static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_NEAR(got.r, want.r, 12) << what << " at " << at.x << "," << at.y;
    EXPECT_NEAR(got.g, want.g, 12) << what << " at " << at.x << "," << at.y;
    EXPECT_NEAR(got.b, want.b, 12) << what << " at " << at.x << "," << at.y;
}

// A strip file of frames side by side, frame f one grey all over.
template <class Grey>
platform::RenderAssets::Sprite stripOfGreys(const std::string& name, int frames, int w, int h, Grey grey) {
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, frames * w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_NE(sheet, nullptr);
    for (int f = 0; f < frames; ++f) {
        const SDL_Rect r{f * w, 0, w, h};
        const Uint8 g = static_cast<Uint8>(grey(f));
        SDL_FillRect(sheet, &r, SDL_MapRGBA(sheet->format, g, g, g, 255));
    }
    const std::string file = fixture::scratchDir() + "/" + name + ".png";
    EXPECT_EQ(IMG_SavePNG(sheet, file.c_str()), 0);
    SDL_FreeSurface(sheet);
    return {file, frames, static_cast<double>(w), static_cast<double>(h), 0, 0};
}

class Screenshot : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<eng::World>(fixture::definition(), 0);
        world->start("FX_PICTURE");
        world->step();
    }
    std::unique_ptr<SoftwareCanvas> canvas(int w, int h) {
        auto c = std::make_unique<SoftwareCanvas>(w, h, platform::RenderAssets::fromDefinition(*fixture::definition()));
        c->draw(world->drawList());
        return c;
    }
    // Screen pixel (1024 by 575 window) of a point in the arrow's own frame,
    // relative to its origin, through the arrow's scale and turn and the view.
    Point arrowPixel(double lx, double ly) const {
        const double a = fixture::kArrowAngle * std::numbers::pi / 180;
        const double sx = lx * fixture::kArrowXScale, sy = ly * fixture::kArrowYScale;
        const Point room{fixture::kArrowX + sx * std::cos(a) + sy * std::sin(a),
                         fixture::kArrowY - sx * std::sin(a) + sy * std::cos(a)};
        return platform::roomToOverlay(world->drawList(), room);
    }
    std::unique_ptr<eng::World> world;
};

TEST_F(Screenshot, TintMirrorAndTurnsPutTheArrowWhereExpected) {
    auto c = canvas(1024, 575);
    SDL_Surface* s = c->surface();
    // Blend 0x30C0FF (engine colour) is R FF, G C0, B 30.
    const Rgb tint{0xFF, 0xC0, 0x30};
    const Rgb tintedGrey{0x80, 0x60, 0x18};
    // Frame-left is the white half; the negative x scale shows it on the other side.
    expectColour(s, arrowPixel(-8, 0), tint, "white half, tinted");
    expectColour(s, arrowPixel(8, 0), tintedGrey, "grey half, tinted");
    expectColour(s, arrowPixel(-14, -6), tint, "white corner");
    // Just outside the arrow: the room's clear colour 0x402010 (R 10, G 20, B 40).
    expectColour(s, arrowPixel(0, 12), Rgb{0x10, 0x20, 0x40}, "background");
    // The renderer and the engine's input mapping agree on where a room point is.
    double ox = 0, oy = 0;
    world->roomToOverlay(fixture::kArrowX, fixture::kArrowY, ox, oy);
    const Point mine = platform::roomToOverlay(world->drawList(), {fixture::kArrowX, fixture::kArrowY});
    EXPECT_NEAR(ox, mine.x, 1e-6);
    EXPECT_NEAR(oy, mine.y, 1e-6);
}

TEST_F(Screenshot, MatchesTheExpectedPicture) {
    auto c = canvas(1024, 575);
    const std::string expectedFile = std::string(KALVORIN_TEST_DIR) + "/platform/expected/fixture_picture.png";
    if (std::getenv("KALVORIN_UPDATE_EXPECTED")) {
        std::string e;
        ASSERT_TRUE(c->savePng(expectedFile, e)) << e;
    }
    // Small differences at anti-aliased text edges are allowed; a moved, recoloured or missing shape is not.
    picture::expectMatches(c->surface(), expectedFile);
}

// The marker's extent in overlay units, found from its pixels.
struct Extent {
    double l, t, r, b;
};
Extent markerExtent(SDL_Surface* s) {
    int l = s->w, t = s->h, r = -1, b = -1;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const Rgb p = pixelAt(s, x, y);
            if (p.g > 200 && p.r < 60 && p.b < 60) {
                l = std::min(l, x), r = std::max(r, x + 1);
                t = std::min(t, y), b = std::max(b, y + 1);
            }
        }
    const platform::Letterbox box = platform::Letterbox::fit(s->w, s->h);
    const Point tl = box.windowToOverlay({double(l), double(t)}, 1024, 575);
    const Point br = box.windowToOverlay({double(r), double(b)}, 1024, 575);
    return {tl.x, tl.y, br.x, br.y};
}

TEST_F(Screenshot, OverlayStaysPutWhenTheWindowIsResized) {
    for (auto [w, h] : {std::pair{1024, 575}, std::pair{1600, 900}, std::pair{800, 600}}) {
        auto c = canvas(w, h);
        const Extent m = markerExtent(c->surface());
        EXPECT_NEAR(m.l, fixture::kMarkL, 1.5) << w << "x" << h;
        EXPECT_NEAR(m.t, fixture::kMarkT, 1.5) << w << "x" << h;
        EXPECT_NEAR(m.r, fixture::kMarkR, 1.5) << w << "x" << h;
        EXPECT_NEAR(m.b, fixture::kMarkB, 1.5) << w << "x" << h;
        // The bars of a taller window stay black; the picture starts below them.
        const platform::Letterbox box = platform::Letterbox::fit(w, h);
        if (box.y >= 2) {
            const Rgb bar = pixelAt(c->surface(), w / 2, 0);
            EXPECT_EQ(bar.r + bar.g + bar.b, 0) << w << "x" << h;
        }
        // The text is drawn near the overlay's top-left corner.
        const Point text = box.overlayToWindow({30, 32}, 1024, 575);
        bool lit = false;
        for (int dy = -8; dy <= 8 && !lit; ++dy)
            for (int dx = -10; dx <= 40 && !lit; ++dx) {
                const Rgb p = pixelAt(c->surface(), static_cast<int>(text.x) + dx, static_cast<int>(text.y) + dy);
                lit = p.r > 200 && p.g > 200 && p.b > 200;
            }
        EXPECT_TRUE(lit) << "overlay text missing at " << w << "x" << h;
    }
}

TEST(ScreenshotFold, FoldSqueezesAndMirrorsTheRoomButNeverTheOverlay) {
    // A red room square left of the screen's centre, a green overlay square at the left edge.
    eng::DrawList frame;
    eng::DrawCmd room;
    room.kind = eng::DrawKind::Rect;
    room.x = 112, room.y = 200, room.x2 = 212, room.y2 = 300;  // centre x 162: 350 left of 512
    room.blend = eng::Rgb{255, 0, 0};
    frame.room.push_back(room);
    eng::DrawCmd mark = room;
    mark.x = 0, mark.y = 400, mark.x2 = 50, mark.y2 = 450;
    mark.blend = eng::Rgb{0, 255, 0};
    frame.overlay.push_back(mark);
    SoftwareCanvas canvas(1024, 575, platform::RenderAssets{});
    const struct {
        double fold;
        int redCentreX;  // where the room square's centre lands
    } cases[] = {{1, 162}, {0.5, 337}, {-1, 862}};
    for (const auto& c : cases) {
        frame.foldScale = c.fold;
        canvas.draw(frame);
        SDL_Surface* s = canvas.surface();
        const Rgb red = pixelAt(s, c.redCentreX, 250);
        EXPECT_GT(red.r, 200) << "fold " << c.fold;
        EXPECT_LT(red.g, 50) << "fold " << c.fold;
        // Squeezed to half, the square is 50 wide: 30 px off its centre is background.
        if (c.fold == 0.5) {
            EXPECT_LT(pixelAt(s, c.redCentreX + 30, 250).r, 50);
        }
        const Rgb green = pixelAt(s, 25, 425);
        EXPECT_GT(green.g, 200) << "the overlay moved with fold " << c.fold;
        EXPECT_LT(pixelAt(s, 1024 - 25, 425).g, 50) << "the overlay was mirrored with fold " << c.fold;
    }
}

TEST(ScreenshotShapes, LinesRectsAndAlphaDrawAsAsked) {
    eng::DrawList frame;
    auto cmd = [](eng::DrawKind k, double x, double y, double x2, double y2) {
        eng::DrawCmd c;
        c.kind = k;
        c.x = x, c.y = y, c.x2 = x2, c.y2 = y2;
        return c;
    };
    eng::DrawCmd line = cmd(eng::DrawKind::Line, 100, 100, 300, 100);
    line.width = 10;
    frame.room.push_back(line);
    eng::DrawCmd outline = cmd(eng::DrawKind::Rect, 400, 50, 500, 150);
    outline.filled = false;
    frame.room.push_back(outline);
    eng::DrawCmd half = cmd(eng::DrawKind::Rect, 600, 50, 700, 150);
    half.alpha = 0.5;
    frame.room.push_back(half);
    SoftwareCanvas canvas(1024, 575, platform::RenderAssets{});
    canvas.draw(frame);
    SDL_Surface* s = canvas.surface();
    const struct {
        int x, y, grey;  // expected grey level (white drawn on black)
        const char* what;
    } probes[] = {
        {200, 100, 255, "line centre"},           {200, 96, 255, "inside a width-10 line"},
        {200, 108, 0, "beyond the line's width"}, {400, 100, 255, "outline's left edge"},
        {450, 100, 0, "outline's inside"},        {650, 100, 128, "half alpha"},
    };
    for (const auto& p : probes) EXPECT_NEAR(pixelAt(s, p.x, p.y).r, p.grey, 3) << p.what;
}

TEST(ScreenshotStrips, FramesOfAStripWiderThanOneTextureDrawRight) {
    // 70 frames of 128 px: 8960 px, more than two 4096 px textures hold.
    constexpr int kFrames = 70, kW = 128, kH = 8;
    platform::RenderAssets assets;
    assets.sprites[0] = stripOfGreys("wide", kFrames, kW, kH, [](int f) { return f * 3 + 40; });
    SoftwareCanvas canvas(1024, 575, assets);
    for (int frame : {0, 31, 32, 33, 63, 64, 69}) {
        eng::DrawList list;
        eng::DrawCmd c;
        c.sprite = 0;
        c.frame = frame;
        c.x = 100;
        c.y = 100;
        list.room.push_back(c);
        canvas.draw(list);
        for (int x : {101, 164, 227})
            EXPECT_EQ(pixelAt(canvas.surface(), x, 104).r, frame * 3 + 40) << "frame " << frame;
    }
}

TEST(ScreenshotStrips, PicturesLeftUndrawnGiveBackTheirTexturesAndDrawAgainWhenAsked) {
    // Two one-colour pictures: 0 drawn in every frame, 1 only now and then.
    platform::RenderAssets assets;
    for (int id : {0, 1}) {
        SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(sheet, nullptr);
        SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 100 + id * 100, 0, 0, 255));
        const std::string file = fixture::scratchDir() + "/held" + std::to_string(id) + ".png";
        ASSERT_EQ(IMG_SavePNG(sheet, file.c_str()), 0);
        SDL_FreeSurface(sheet);
        assets.sprites[id] = platform::RenderAssets::Sprite{file, 1, 16, 16, 0, 0};
    }
    SoftwareCanvas canvas(1024, 575, assets);
    auto frame = [&](bool withOne) {
        eng::DrawList list;
        eng::DrawCmd c;
        c.sprite = 0;
        c.x = c.y = 100;
        list.room.push_back(c);
        if (withOne) {
            c.sprite = 1;
            c.x = 300;
            list.room.push_back(c);
        }
        canvas.draw(list);
    };
    frame(true);
    EXPECT_EQ(canvas.renderer().picturesHeld(), 2u);
    for (int i = 0; i < 1000; ++i) frame(false);  // far longer than any room change takes
    EXPECT_EQ(canvas.renderer().picturesHeld(), 1u) << "the undrawn picture is still held";
    frame(true);
    EXPECT_EQ(canvas.renderer().picturesHeld(), 2u);
    EXPECT_EQ(pixelAt(canvas.surface(), 308, 108).r, 200) << "reloaded picture";
    EXPECT_EQ(pixelAt(canvas.surface(), 108, 108).r, 100) << "picture drawn all along";
}

// A backdrop of 16 large frames, one a step: each frame draws right, and the
// textures held stay a few frames' worth, not the whole strip's.
TEST(ScreenshotStrips, AnAnimatedBackdropHoldsOnlyItsLatestFrames) {
    constexpr int kFrames = 16, kW = 500, kH = 280;
    platform::RenderAssets assets;
    assets.sprites[0] = stripOfGreys("backdrop", kFrames, kW, kH, [](int f) { return f * 10 + 50; });
    SoftwareCanvas canvas(1024, 575, assets);
    const std::size_t wholeStrip = std::size_t{kFrames} * kW * kH * 4;
    std::size_t most = 0;
    for (int step = 0; step < 3 * kFrames; ++step) {
        eng::DrawList list;
        eng::DrawCmd c;
        c.sprite = 0;
        c.frame = step % kFrames;
        list.room.push_back(c);
        canvas.draw(list);
        EXPECT_EQ(pixelAt(canvas.surface(), 250, 140).g, c.frame * 10 + 50) << "step " << step;
        most = std::max(most, canvas.renderer().textureBytesHeld());
    }
    EXPECT_LE(most, wholeStrip / 4);
}

TEST(ScreenshotText, CentredLinesEachCentreOnTheAnchor) {
    eng::DrawList frame;
    eng::DrawCmd c;
    c.kind = eng::DrawKind::Text;
    c.font = 0;
    c.x = 512;
    c.y = 200;
    c.halign = eng::HAlign::Center;
    c.text = "I\nWWWWWWWWWW";  // a narrow line over a wide one
    frame.overlay.push_back(c);
    platform::RenderAssets assets;
    assets.fonts[0] = platform::RenderAssets::Font{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 22};
    SoftwareCanvas canvas(1024, 575, assets);
    canvas.draw(frame);
    // The lit columns of each line: the narrow one must sit over the middle of the wide one.
    auto litSpan = [&](int y0, int y1) {
        int l = 1024, r = -1;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < 1024; ++x)
                if (pixelAt(canvas.surface(), x, y).r > 128) l = std::min(l, x), r = std::max(r, x);
        return std::pair{l, r};
    };
    const auto [l1, r1] = litSpan(200, 222);
    const auto [l2, r2] = litSpan(230, 256);
    ASSERT_LT(l1, r1);
    ASSERT_LT(l2, r2);
    EXPECT_NEAR((l1 + r1) / 2.0, 512, 4);
    EXPECT_NEAR((l2 + r2) / 2.0, 512, 4);
}

}  // namespace
