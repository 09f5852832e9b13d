// The packed picture store: parts cut by whole frames within the widest
// texture, pixels unpacked as they were drawn in the file, opaque files made
// opaque, a missing file told once and never drawn; with and without the
// preloading thread.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_game.h"
#include "platform/picture_store.h"

namespace {

using platform::PictureStore;

// Frame f of a strip is filled with colour (f * 20, 100, 255 - f * 20).
std::string writeStrip(const std::string& name, int frames, int w, int h, Uint32 format) {
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, frames * w, h, 32, format);
    for (int f = 0; f < frames; ++f) {
        const SDL_Rect r{f * w, 0, w, h};
        SDL_FillRect(sheet, &r, SDL_MapRGBA(sheet->format, f * 20, 100, 255 - f * 20, 200));
    }
    SDL_Surface* saved =
        format == SDL_PIXELFORMAT_RGB888 ? SDL_ConvertSurfaceFormat(sheet, SDL_PIXELFORMAT_RGB24, 0) : sheet;
    const std::string file = fixture::scratchDir() + "/" + name + ".png";
    EXPECT_EQ(IMG_SavePNG(saved, file.c_str()), 0);
    if (saved != sheet) SDL_FreeSurface(saved);
    SDL_FreeSurface(sheet);
    return file;
}

Uint32 pixel(const std::vector<unsigned char>& px, int rowWidth, int x, int y) {
    const unsigned char* p = px.data() + (static_cast<std::size_t>(y) * rowWidth + x) * 4;
    return Uint32{p[0]} | Uint32{p[1]} << 8 | Uint32{p[2]} << 16 | Uint32{p[3]} << 24;  // ARGB8888 in memory
}

TEST(PictureStore, PartsHoldWholeFramesAndUnpackToTheFilesPixels) {
    constexpr int kFrames = 10, kW = 300, kH = 20;
    const std::map<eng::SpriteId, PictureStore::Source> sources{
        {0, {writeStrip("store-wide", kFrames, kW, kH, SDL_PIXELFORMAT_ARGB8888), kFrames, kW}},
        {1, {writeStrip("store-opaque", 2, 16, 16, SDL_PIXELFORMAT_RGB888), 2, 16}},
        {2, {fixture::scratchDir() + "/store-missing.png", 1, 16}},
    };
    for (bool preload : {false, true}) {
        SCOPED_TRACE(preload ? "preloaded" : "on demand");
        PictureStore store(sources, 1000, preload, {2, 1});
        EXPECT_EQ(store.get(7), nullptr) << "no such sprite";
        ASSERT_NE(store.get(2), nullptr);
        EXPECT_TRUE(store.get(2)->parts.empty()) << "a missing file draws nothing";

        // Three 300 px frames fit a 1000 px texture: parts of 3, 3, 3 and 1.
        const PictureStore::Picture* wide = store.get(0);
        ASSERT_NE(wide, nullptr);
        EXPECT_EQ(wide->framesPerPart, 3);
        ASSERT_EQ(wide->parts.size(), 4u);
        EXPECT_EQ(wide->parts.back().frames, 1);
        std::vector<unsigned char> px;
        for (const PictureStore::Part& part : wide->parts) {
            ASSERT_TRUE(PictureStore::unpack(part, px));
            EXPECT_EQ(part.w, part.frames * kW);
            for (int k = 0; k < part.frames; ++k) {
                const Uint32 f = static_cast<Uint32>(part.first + k);
                const Uint32 want = 200u << 24 | (f * 20) << 16 | 100u << 8 | (255 - f * 20);
                EXPECT_EQ(pixel(px, part.w, k * kW + kW / 2, kH / 2), want) << "frame " << f;
                EXPECT_EQ(pixel(px, part.w, k * kW, 0), want) << "frame " << f << " left edge";
            }
        }
        const PictureStore::Picture* opaque = store.get(1);
        ASSERT_EQ(opaque->parts.size(), 1u);
        ASSERT_TRUE(PictureStore::unpack(opaque->parts[0], px));
        EXPECT_EQ(pixel(px, 32, 20, 3) >> 24, 255u) << "a file without alpha is opaque";
        EXPECT_TRUE(store.allDecoded());
        EXPECT_GT(store.packedBytes(), 0u);
    }
}

}  // namespace
