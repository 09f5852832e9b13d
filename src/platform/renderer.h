// Draws one frame's draw list with an SDL renderer: the accelerated one of a
// window or the software one of a screenshot surface, through the same code,
// so a screenshot shows exactly what the window shows.
//
// Every shape is drawn as textured triangles through one affine map per layer,
// which gives rotation, signed (mirroring) scale, a view of any size and angle
// and the fold in one place.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/draw_list.h"
#include "engine/game.h"
#include "platform/picture_store.h"
#include "platform/screen_mapping.h"

namespace platform {

// What the renderer draws with: the picture and font files behind the
// engine's sprite and font ids.
struct RenderAssets {
    struct Sprite {
        std::string file;  // full path of the PNG strip
        int frames = 1;
        double width = 0, height = 0, xorigin = 0, yorigin = 0;
    };
    struct Font {
        std::string file;
        int size = 12;
    };
    std::map<eng::SpriteId, Sprite> sprites;
    std::map<eng::FontId, Font> fonts;

    static RenderAssets fromDefinition(const eng::GameDefinition& def);
};

class Renderer {
public:
    // Does not own sdl. smooth: filter scaled pictures (the window), or take
    // nearest pixels (screenshots, exactly repeatable). preload: decode every
    // picture ahead on a thread, preloadFirst first (the window); else each
    // when first drawn.
    Renderer(SDL_Renderer* sdl, RenderAssets assets, bool smooth, bool preload = false,
             const std::vector<eng::SpriteId>& preloadFirst = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the whole frame over an output of outW by outH pixels: black bars,
    // the room through view 0 and the fold, then the overlay.
    void render(const eng::DrawList& frame, int outW, int outH);

    // Has the pictures decoded now (those a first frame will draw).
    void prepare(const std::vector<eng::SpriteId>& sprites);

    // Pictures with a texture held now (drawn within the last few seconds).
    std::size_t picturesHeld() const;
    // Bytes of the textures held now.
    std::size_t textureBytesHeld() const;
    PictureStore& store() { return store_; }

private:
    // The textures of one picture's parts, each made when a frame of it is
    // drawn and given back when none has been for a while.
    struct Strip {
        const PictureStore::Picture* picture = nullptr;  // nullptr or no parts: cannot be drawn
        std::vector<SDL_Texture*> parts;
        std::vector<std::uint64_t> lastDrawn;  // render() count of each part's last use
        std::size_t bytesHeld = 0;
    };
    struct Text {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };

    Strip& strip(eng::SpriteId id);
    // Drops the textures of parts not drawn for a while, and of a large
    // picture's parts not drawn lately (an animated backdrop's frames come
    // and go one by one).
    void dropUnusedParts();
    void dropPart(Strip& st, std::size_t part);
    // The texture and u range of one frame; false when it cannot be drawn.
    bool frameTexture(eng::SpriteId id, int frame, SDL_Texture*& tex, float& u0, float& u1);
    // Font id at a point size: text is set at the size it shows on screen,
    // so it stays sharp in a large window.
    TTF_Font* font(eng::FontId id, int pointSize);
    // Lines of a text of several lines line up by align.
    const Text* text(eng::FontId f, int pointSize, eng::HAlign align, const std::string& s);

    void drawLayer(const std::vector<eng::DrawCmd>& cmds, const Affine& toPixels, const SDL_Rect& clip);
    void drawCommand(const eng::DrawCmd& cmd, const Affine& toPixels, const SDL_Rect& clip);
    void drawSprite(const eng::DrawCmd& cmd, const Affine& toPixels);
    void drawTiled(const eng::DrawCmd& cmd, const Affine& toPixels, const SDL_Rect& clip);
    void drawLine(const eng::DrawCmd& cmd, const Affine& toPixels, double x1, double y1, double x2, double y2,
                  double width);
    void drawRect(const eng::DrawCmd& cmd, const Affine& toPixels);
    void drawText(const eng::DrawCmd& cmd, const Affine& toPixels);

    // Queues a quad (corners in layer units, clockwise from top-left) with
    // texture coordinates u0..u1, v0..v1; flushes when the texture changes.
    void quad(SDL_Texture* tex, const Affine& toPixels, const Point corners[4], SDL_Color colour, float u0 = 0,
              float v0 = 0, float u1 = 1, float v1 = 1);
    void flush();

    SDL_Renderer* sdl_;
    RenderAssets assets_;
    bool smooth_;
    PictureStore store_;
    std::map<eng::SpriteId, Strip> strips_;
    std::vector<unsigned char> unpacked_;  // one part's pixels on their way to a texture
    std::map<std::pair<eng::FontId, int>, TTF_Font*> fonts_;
    std::map<std::tuple<eng::FontId, int, eng::HAlign, std::string>, Text> texts_;
    std::uint64_t frames_ = 0;
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform
