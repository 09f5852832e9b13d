// The PNG writer and the painter's edges.
#include <gtest/gtest.h>

#include "canvas.h"
#include "decode.h"
#include "png.h"
#include "sheet.h"

namespace {

// Rows that exercise every filter: flat runs, ramps, noise and clear pixels.
TEST(Png, DecodesToTheSamePixels) {
    const int w = 37, h = 23;
    std::vector<std::uint8_t> px(static_cast<size_t>(w) * h * 4);
    art::Rng rng(3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            switch (y % 4) {
                case 0:
                    p[0] = p[1] = p[2] = 200, p[3] = 255;
                    break;
                case 1:
                    p[0] = static_cast<std::uint8_t>(x * 7), p[1] = static_cast<std::uint8_t>(y * 11), p[2] = 3,
                    p[3] = static_cast<std::uint8_t>(x * 6);
                    break;
                case 2:
                    for (int k = 0; k < 4; ++k) p[k] = static_cast<std::uint8_t>(rng.next());
                    break;
                default:
                    p[0] = p[1] = p[2] = p[3] = 0;
                    break;
            }
        }
    Image img = decodePng(art::encodePng(w, h, px));
    ASSERT_EQ(img.w, w);
    ASSERT_EQ(img.h, h);
    EXPECT_EQ(img.rgba, px);
}

// A white shape must stay white at its soft edge: a darker rim would show
// as a dark halo once the game tints the sprite.
TEST(Canvas, SoftEdgesKeepTheirColour) {
    art::Canvas c(40, 40);
    c.fill(art::circle(20, 20, 13.3f), art::hex(0xFFFFFF));
    auto px = c.toRgba8();
    int partial = 0;
    for (size_t i = 0; i < px.size(); i += 4) {
        if (px[i + 3] == 0) continue;
        EXPECT_GE(px[i], 254);
        EXPECT_EQ(px[i], px[i + 1]);
        EXPECT_EQ(px[i], px[i + 2]);
        if (px[i + 3] < 255) ++partial;
    }
    EXPECT_GT(partial, 40);  // the edge is anti-aliased, not stair-stepped
}

TEST(Canvas, CoverageFollowsTheEdge) {
    art::Canvas c(10, 4);
    c.fill(art::rect(0, 0, 4.5f, 4), art::hex(0xFFFFFF));
    auto alpha = [&](int x) { return c.at(x, 1)[3]; };
    EXPECT_FLOAT_EQ(alpha(3), 1);
    EXPECT_NEAR(alpha(4), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(alpha(5), 0);
}

}  // namespace
