// Test helper: a PNG decoded by SDL_image, to check what the game will load.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>
#include <vector>

// Decodes PNG files or bytes into tightly packed RGBA rows; a failed load gives a 0 by 0 Image, so
// callers check w before at(), which has no bounds check.
struct Image {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
};

// Takes ownership of raw and frees it.
inline Image toImage(SDL_Surface* raw) {
    Image img;
    if (!raw) return img;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return img;
    img.w = s->w;
    img.h = s->h;
    img.rgba.resize(static_cast<size_t>(s->w) * s->h * 4);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Rows are copied singly because pitch may exceed w * 4.
        auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        std::copy(row, row + s->w * 4, img.rgba.begin() + static_cast<long>(y) * s->w * 4);
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return img;
}

inline Image loadPng(const std::string& path) { return toImage(IMG_Load(path.c_str())); }

inline Image decodePng(const std::vector<std::uint8_t>& bytes) {
    // The final 1 makes SDL_image close the stream.
    return toImage(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
}
