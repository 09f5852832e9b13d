// Screenshots: the frame drawn by SDL's software renderer into a memory
// surface, which needs no display, no GPU and no video subsystem, and saved as
// PNG.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/draw_list.h"
#include "platform/renderer.h"

namespace platform {

class SoftwareCanvas {
public:
    // A canvas the size of a window of w by h pixels.
    SoftwareCanvas(int w, int h, RenderAssets assets);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    // Draws the frame; the result stays in surface() until the next draw.
    void draw(const eng::DrawList& frame);
    // ARGB8888 pixels of the last frame.
    SDL_Surface* surface() const { return surface_; }
    // Writes the last frame as PNG; false with a message in error on failure.
    bool savePng(const std::string& file, std::string& error) const;
    const Renderer& renderer() const { return *renderer_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace platform
