// The software canvas.
#include "platform/screenshot.h"

#include <SDL_image.h>

#include <stdexcept>

namespace platform {

SoftwareCanvas::SoftwareCanvas(int w, int h, RenderAssets assets) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) throw std::runtime_error(std::string("cannot make a screenshot surface: ") + SDL_GetError());
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) {
        // The destructor does not run for an object whose constructor throws, so the surface is
        // freed by hand.
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    }
    renderer_ = std::make_unique<Renderer>(sdl_, std::move(assets), false);
}

SoftwareCanvas::~SoftwareCanvas() {
    renderer_.reset();  // its textures belong to sdl_
    SDL_DestroyRenderer(sdl_);
    // Goes last, because the software renderer draws into this surface.
    SDL_FreeSurface(surface_);
}

void SoftwareCanvas::draw(const eng::DrawList& frame) {
    // The surface's own size stands in for the window size, so the frame is letterboxed as in a
    // window that large.
    renderer_->render(frame, surface_->w, surface_->h);
    // SDL may hold drawing commands back until now; presenting puts them into the surface that
    // surface() and savePng read.
    SDL_RenderPresent(sdl_);
}

bool SoftwareCanvas::savePng(const std::string& file, std::string& error) const {
    if (IMG_SavePNG(surface_, file.c_str()) != 0) {
        error = "cannot write " + file + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace platform
