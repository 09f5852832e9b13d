// Comparing a drawn picture with an expected image, pixel by pixel, with room
// for small differences at anti-aliased edges.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace picture {

// How far `got` lies from the PNG `expectedFile`: the mean channel
// difference and the number of pixels off by more than 48.
struct Difference {
    double mean = 0;
    int far = 0;
};

inline Difference compare(SDL_Surface* got, const std::string& expectedFile) {
    Difference d;
    SDL_Surface* loaded = IMG_Load(expectedFile.c_str());
    EXPECT_NE(loaded, nullptr) << expectedFile << ": " << IMG_GetError();
    if (!loaded) return {255, got->w * got->h};
    SDL_Surface* expected = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(expected->w, got->w);
    EXPECT_EQ(expected->h, got->h);
    if (expected->w != got->w || expected->h != got->h) {
        SDL_FreeSurface(expected);
        return {255, got->w * got->h};
    }
    auto at = [](SDL_Surface* s, int x, int y) {
        return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    };
    long total = 0;
    for (int y = 0; y < got->h; ++y)
        for (int x = 0; x < got->w; ++x) {
            const Uint32 a = at(got, x, y), b = at(expected, x, y);
            int most = 0;
            for (int shift : {0, 8, 16})
                most = std::max(
                    most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
            total += most;
            if (most > 48) ++d.far;
        }
    SDL_FreeSurface(expected);
    d.mean = static_cast<double>(total) / (got->w * got->h);
    return d;
}

// The picture matches: a moved, recoloured or missing shape does not.
inline void expectMatches(SDL_Surface* got, const std::string& expectedFile) {
    const Difference d = compare(got, expectedFile);
    EXPECT_LT(d.mean, 1.0);
    EXPECT_LT(d.far, got->w * got->h / 500);
}

}  // namespace picture
