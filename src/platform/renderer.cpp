// The draw-list renderer.
#include "platform/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>

namespace platform {

namespace {

// Tiled backgrounds of tiny pictures are capped so a bad sprite cannot stall a frame.
constexpr int kMaxTiles = 4096;
// Text textures are kept while the same texts are drawn; a counter that
// changes every step would otherwise grow the cache without end.
constexpr std::size_t kMaxCachedTexts = 512;
// Widest texture made from a sprite strip; wider strips are cut by frames.
constexpr int kMaxPartWidth = 4096;
// A part not drawn for this many frames gives its texture back. Rooms pick
// among large pictures (a level's random backdrop), so holding every one ever
// drawn would grow the program by a backdrop per new pick.
constexpr std::uint64_t kKeepUnusedFrames = 30;
// A picture may hold this much texture beyond the parts drawn in the last
// few frames: the frames of an animated backdrop are made as they come up
// rather than all kept (a part is made again in about a millisecond).
constexpr std::size_t kHeldBytesPerPicture = 512u << 10;
// A part drawn in either of the last two frames is spared by the size limit. The test runs after
// frames_ has gone up: in frame 10, parts last drawn in 8 or 9 stay, and one last drawn in 7 may
// go.
constexpr std::uint64_t kRecentFrames = 2;
// Largest size text is set at; beyond it a zoomed text is stretched.
constexpr int kMaxPointSize = 400;

// Alpha is clamped before scaling because a value past 1 would not fit in the 8-bit channel. An
// alpha of 0.5 becomes 127.5, rounded to 128.
SDL_Color colourOf(const eng::DrawCmd& cmd) {
    const double a = std::clamp(cmd.alpha, 0.0, 1.0);
    return SDL_Color{cmd.blend.r, cmd.blend.g, cmd.blend.b, static_cast<Uint8>(std::lround(a * 255))};
}

// A picture's local corners (origin at the anchor, y down), scaled and turned
// counter-clockwise by angle degrees, then placed at (x, y).
void placeCorners(Point out[4], double left, double top, double right, double bottom, double xscale, double yscale,
                  double angle, double x, double y) {
    const double rad = angle * std::numbers::pi / 180;
    const double cs = std::cos(rad), sn = std::sin(rad);
    // The order runs top left, top right, bottom right, bottom left. quad() pairs texture corners
    // by the same order, so changing one means changing the other.
    const Point local[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    for (int i = 0; i < 4; ++i) {
        const double lx = local[i].x * xscale, ly = local[i].y * yscale;
        // The sine signs suit a y axis that points down. At 90 degrees the local point (10, 0)
        // lands at (x, y - 10), which is upwards on screen. Scaling came first, so it stretches
        // along the picture's own axes and not the screen's.
        out[i] = {x + lx * cs + ly * sn, y - lx * sn + ly * cs};
    }
}

}  // namespace

RenderAssets RenderAssets::fromDefinition(const eng::GameDefinition& def) {
    RenderAssets a;
    const std::filesystem::path folder = def.spriteFolder();
    for (const eng::SpriteInfo& info : def.sprites()) {
        const eng::SpriteId id = def.spriteId(info.name);
        // A sprite without an id or a file gets no entry here, and so none in the store; drawing
        // it later does nothing.
        if (id == eng::kNoSprite || info.file.empty()) continue;
        std::filesystem::path file(info.file);
        if (file.is_relative()) file = folder / file;
        a.sprites[id] =
            Sprite{file.string(), std::max(1, info.frames), info.width, info.height, info.xorigin, info.yorigin};
    }
    // Font ids are positions in the definition's list, so the count must go up for each font,
    // without skipping one.
    eng::FontId id = 0;
    for (const eng::FontInfo& f : def.fonts()) a.fonts[id++] = Font{f.file, f.size};
    return a;
}

namespace {

// The store cuts strips at whole pixels, so the frame width is rounded and kept at 1 or more.
// Drawing still uses the unrounded size from the assets.
std::map<eng::SpriteId, PictureStore::Source> sourcesOf(const RenderAssets& assets) {
    std::map<eng::SpriteId, PictureStore::Source> out;
    for (const auto& [id, s] : assets.sprites)
        out[id] = PictureStore::Source{s.file, s.frames, std::max(1, static_cast<int>(std::lround(s.width)))};
    return out;
}

// info starts zeroed, so a failed query or a renderer that reports no limit falls back to 4096. A
// limit of 2048 gives 2048, and one of 16384 is held to 4096.
int maxPartWidth(SDL_Renderer* sdl) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl, &info);
    return info.max_texture_width > 0 ? std::min(info.max_texture_width, kMaxPartWidth) : kMaxPartWidth;
}

}  // namespace

// store_ is built from assets_, not from the parameter that was moved away. Members are
// initialised in the order the class declares them, so assets_ must be declared before store_. The
// SDL renderer is borrowed: the destructor does not destroy it.
Renderer::Renderer(SDL_Renderer* sdl, RenderAssets assets, bool smooth, bool preload,
                   const std::vector<eng::SpriteId>& preloadFirst)
    : sdl_(sdl),
      assets_(std::move(assets)),
      smooth_(smooth),
      store_(sourcesOf(assets_), maxPartWidth(sdl), preload, preloadFirst) {
    TTF_Init();  // counted: each renderer holds one reference
}

// Must run while the SDL renderer still exists, since the textures belong to it. Fonts are closed
// before TTF_Quit gives up this renderer's hold on the font library. Part slots and font entries
// may be null; cached texts hold a texture by the time they are stored.
Renderer::~Renderer() {
    for (auto& [id, st] : strips_)
        for (SDL_Texture* t : st.parts)
            if (t) SDL_DestroyTexture(t);
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
    for (auto& [id, f] : fonts_)
        if (f) TTF_CloseFont(f);
    TTF_Quit();
}

// Waits until the store has decoded each named strip, so that drawing one later costs an unpack
// and not a PNG load. It makes no textures.
void Renderer::prepare(const std::vector<eng::SpriteId>& sprites) {
    for (eng::SpriteId id : sprites) store_.get(id);
}

// Entries stay in strips_ after their textures are dropped, so the map's size would count too
// many.
std::size_t Renderer::picturesHeld() const {
    return static_cast<std::size_t>(
        std::count_if(strips_.begin(), strips_.end(), [](const auto& e) { return e.second.bytesHeld > 0; }));
}

// Sums sprite textures at four bytes a pixel; text textures are not included.
std::size_t Renderer::textureBytesHeld() const {
    std::size_t n = 0;

    for (const auto& [id, st] : strips_) n += st.bytesHeld;
    return n;
}

// The part must hold a texture, or the unsigned bytesHeld would wrap below zero. The amount taken
// off must match what frameTexture() added. No queued quad may still use the texture.
void Renderer::dropPart(Strip& st, std::size_t part) {
    const PictureStore::Part& p = st.picture->parts[part];
    SDL_DestroyTexture(st.parts[part]);
    st.parts[part] = nullptr;
    st.bytesHeld -= static_cast<std::size_t>(p.w) * p.h * 4;
}

// Two passes over each strip: first by age, then by size. A part last drawn in frame 10 survives
// the age test up to frame 40 and goes in frame 41. The parts dropped here are made again by
// frameTexture() when next drawn.
void Renderer::dropUnusedParts() {
    for (auto& [id, st] : strips_) {
        if (st.bytesHeld == 0) continue;
        for (std::size_t i = 0; i < st.parts.size(); ++i)
            if (st.parts[i] && frames_ - st.lastDrawn[i] > kKeepUnusedFrames) dropPart(st, i);
        // Over its share: the parts not drawn lately go, oldest first.
        while (st.bytesHeld > kHeldBytesPerPicture) {
            // The list's size stands for "none found yet".
            std::size_t oldest = st.parts.size();
            for (std::size_t i = 0; i < st.parts.size(); ++i)
                if (st.parts[i] && st.lastDrawn[i] + kRecentFrames < frames_ &&
                    (oldest == st.parts.size() || st.lastDrawn[i] < st.lastDrawn[oldest]))
                    oldest = i;
            // What is left was drawn lately, so the strip may stay over its share. Without this
            // exit the loop would not end. A 1024 by 575 part takes 2,355,200 bytes, far over 512
            // KB, yet stays while it is being drawn.
            if (oldest == st.parts.size()) break;
            dropPart(st, oldest);
        }
    }
}

// Finds or makes the strip's entry. The first use may wait for the store to decode the picture. An
// id without a picture gets an entry with a null picture, so it is not looked up in the store
// again. parts and lastDrawn run parallel to the picture's own parts.
Renderer::Strip& Renderer::strip(eng::SpriteId id) {
    auto found = strips_.find(id);
    if (found != strips_.end()) return found->second;
    Strip st;
    st.picture = store_.get(id);
    if (st.picture) {
        st.parts.assign(st.picture->parts.size(), nullptr);
        st.lastDrawn.assign(st.picture->parts.size(), 0);
    }
    return strips_.emplace(id, std::move(st)).first->second;
}

// Gives the texture holding a frame and the frame's left and right edges in it, making the texture
// if need be. With 10 frames at 4 a part, frame 9 falls in part 2, which starts at 8 and holds 2
// frames, so u runs from 0.5 to 1. False means there is nothing to draw, and the outputs are
// untouched.
bool Renderer::frameTexture(eng::SpriteId id, int frame, SDL_Texture*& tex, float& u0, float& u1) {
    Strip& st = strip(id);
    if (!st.picture || st.picture->parts.empty()) return false;
    // at() cannot throw here: the store was filled from assets_.sprites, so an id with a picture
    // is in both.
    const int frames = assets_.sprites.at(id).frames;
    frame = std::clamp(frame, 0, frames - 1);
    const std::size_t part = static_cast<std::size_t>(frame / st.picture->framesPerPart);
    if (part >= st.parts.size()) return false;
    const PictureStore::Part& p = st.picture->parts[part];
    if (!st.parts[part]) {
        // unpacked_ is a member so that its memory is reused from one part to the next.
        if (!PictureStore::unpack(p, unpacked_)) return false;
        SDL_Texture* made = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, p.w, p.h);
        if (!made) return false;
        // On a failed upload the slot stays null and bytesHeld unchanged, so the next draw tries
        // again.
        if (SDL_UpdateTexture(made, nullptr, unpacked_.data(), p.w * 4) != 0) {
            SDL_DestroyTexture(made);
            return false;
        }
        SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(made, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        st.parts[part] = made;
        st.bytesHeld += static_cast<std::size_t>(p.w) * p.h * 4;
    }
    // Stamped on each use, not just when made; this is what keeps a part in use from being
    // dropped.
    st.lastDrawn[part] = frames_;
    const int k = frame - p.first;
    tex = st.parts[part];
    // Divides by this part's own frame count, since the last part may hold fewer than
    // framesPerPart.
    u0 = static_cast<float>(k) / p.frames;
    u1 = static_cast<float>(k + 1) / p.frames;
    return true;
}

// Opens a font once per id and size and keeps it until the destructor. A failure is stored as
// null, so the message is printed once and the file is not tried again for that size.
TTF_Font* Renderer::font(eng::FontId id, int pointSize) {
    const auto key = std::make_pair(id, pointSize);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    TTF_Font* f = nullptr;
    auto entry = assets_.fonts.find(id);
    if (entry != assets_.fonts.end()) {
        f = TTF_OpenFont(entry->second.file.c_str(), pointSize);
        if (!f) std::fprintf(stderr, "kalvorin: cannot open font %s: %s\n", entry->second.file.c_str(), TTF_GetError());
    }
    fonts_[key] = f;
    return f;
}

// Returns a cached texture of the text or makes one; null for an empty text, a missing font or a
// failed step, none of which is cached. The pointer holds until a later call empties the cache, so
// use it before asking for another text.
const Renderer::Text* Renderer::text(eng::FontId id, int pointSize, eng::HAlign align, const std::string& s) {
    auto key = std::make_tuple(id, pointSize, align, s);
    auto found = texts_.find(key);
    if (found != texts_.end()) return &found->second;
    TTF_Font* f = font(id, pointSize);
    if (!f || s.empty()) return nullptr;
    // Alignment is a setting of the font object, which texts of the same size share, so it is set
    // before each rendering. It is also part of the cache key, because it changes how the lines of
    // a multi-line text sit in the bitmap.
    TTF_SetFontWrappedAlign(f, align == eng::HAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                               : align == eng::HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                             : TTF_WRAPPED_ALIGN_LEFT);
    // White, so the drawing colour tints it; wrap length 0 breaks only at newlines.
    SDL_Surface* surf = TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!surf) return nullptr;
    Text t;
    t.texture = SDL_CreateTextureFromSurface(sdl_, surf);
    t.w = surf->w;
    t.h = surf->h;
    SDL_FreeSurface(surf);
    if (!t.texture) return nullptr;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.texture, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // A full cache is emptied whole: the 513th text drops the 512 before it, and those still shown
    // are made again when next drawn.
    if (texts_.size() >= kMaxCachedTexts) {
        flush();  // a queued quad may still use a cached texture
        for (auto& [k, old] : texts_) SDL_DestroyTexture(old.texture);
        texts_.clear();
    }
    return &texts_.emplace(std::move(key), t).first->second;
}

// Draws one frame: black over the window, the background colour in the letterbox, then the room
// and the overlay on top of it. frames_ goes up first because the drop tests and the lastDrawn
// stamps both compare against the current frame. Presenting the result is left to the caller.
void Renderer::render(const eng::DrawList& frame, int outW, int outH) {
    ++frames_;
    dropUnusedParts();  // nothing is queued between frames
    const Letterbox box = Letterbox::fit(outW, outH);
    const SDL_Rect clip{static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)),
                        static_cast<int>(std::lround(box.w)), static_cast<int>(std::lround(box.h))};
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    SDL_SetRenderDrawColor(sdl_, frame.background.r, frame.background.g, frame.background.b, 255);
    SDL_RenderFillRect(sdl_, &clip);

    // Picture units to window pixels.
    const Affine toWindow{box.w / kPictureW, 0, 0, box.h / kPictureH, box.x, box.y};
    // Joins the steps into one transform, room to picture to window, so each corner is transformed
    // once.
    drawLayer(frame.room, toWindow.after(roomToPicture(frame.view, frame.foldScale)), clip);
    drawLayer(frame.overlay, toWindow.after(pictureToOverlay(frame.overlayW, frame.overlayH).inverse()), clip);
    SDL_RenderSetClipRect(sdl_, nullptr);
}

void Renderer::drawLayer(const std::vector<eng::DrawCmd>& cmds, const Affine& toPixels, const SDL_Rect& clip) {
    // The room may reach past the picture; the bars stay black.
    SDL_RenderSetClipRect(sdl_, &clip);
    // Quads without a texture take their blend mode from the renderer, and render() left that at
    // none, which would make translucent lines and rectangles solid.
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    for (const auto& cmd : cmds) drawCommand(cmd, toPixels, clip);
    // Queued quads are clipped by the rectangle in force when they are submitted, so they must go
    // out before the caller changes it.
    flush();
}

// Commands are drawn in list order, later ones over earlier ones; nothing is sorted.
void Renderer::drawCommand(const eng::DrawCmd& cmd, const Affine& toPixels, const SDL_Rect& clip) {
    switch (cmd.kind) {
        case eng::DrawKind::Sprite:
            drawSprite(cmd, toPixels);
            break;
        case eng::DrawKind::Tiled:
            drawTiled(cmd, toPixels, clip);
            break;
        case eng::DrawKind::Line:
            drawLine(cmd, toPixels, cmd.x, cmd.y, cmd.x2, cmd.y2, cmd.width);
            break;
        case eng::DrawKind::Rect:
            drawRect(cmd, toPixels);
            break;
        case eng::DrawKind::Text:
            drawText(cmd, toPixels);
            break;
    }
}

void Renderer::drawSprite(const eng::DrawCmd& cmd, const Affine& toPixels) {
    SDL_Texture* tex = nullptr;
    float u0 = 0, u1 = 1;
    if (!frameTexture(cmd.sprite, cmd.frame, tex, u0, u1)) return;
    const RenderAssets::Sprite& s = assets_.sprites.at(cmd.sprite);
    Point c[4];
    // Edges are measured from the origin: a 64 by 32 sprite with origin (32, 16) runs from -32 to
    // 32 and from -16 to 16. A negative scale swaps the corners while the texture edges stay put,
    // which mirrors the picture.
    placeCorners(c, -s.xorigin, -s.yorigin, s.width - s.xorigin, s.height - s.yorigin, cmd.xscale, cmd.yscale,
                 cmd.angle, cmd.x, cmd.y);
    quad(tex, toPixels, c, colourOf(cmd), u0, 0, u1, 1);
}

// Covers the visible area with copies of one frame, lined up so that a tile's top left corner
// falls on (x, y). The sprite's origin and the command's angle play no part.
void Renderer::drawTiled(const eng::DrawCmd& cmd, const Affine& toPixels, const SDL_Rect& clip) {
    SDL_Texture* tex = nullptr;
    float u0 = 0, u1 = 1;
    if (!frameTexture(cmd.sprite, cmd.frame, tex, u0, u1)) return;
    const RenderAssets::Sprite& s = assets_.sprites.at(cmd.sprite);
    const double tw = s.width * std::abs(cmd.xscale), th = s.height * std::abs(cmd.yscale);
    // A tile of almost no size would divide by zero below and keep the loops from advancing.
    if (tw < 1e-6 || th < 1e-6) return;
    // The layer area that the clip rectangle shows.
    const Affine back = toPixels.inverse();
    // Takes the bounds of the four clip corners after turning them back into layer units. If the
    // transform turns the layer, two opposite corners would not be enough to bound it.
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    const Point corners[4] = {{double(clip.x), double(clip.y)},
                              {double(clip.x + clip.w), double(clip.y)},
                              {double(clip.x + clip.w), double(clip.y + clip.h)},
                              {double(clip.x), double(clip.y + clip.h)}};
    for (const Point& p : corners) {
        const Point q = back.apply(p);
        minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
    }
    // Steps back by whole tiles to the first one that reaches the visible edge. With x 10, tile
    // width 64 and left edge -100, floor(-110 / 64) is -2, so tiling starts at -118.
    const double startX = cmd.x + std::floor((minX - cmd.x) / tw) * tw;
    const double startY = cmd.y + std::floor((minY - cmd.y) / th) * th;
    // Over the cap the whole background is left out, not cut short. An area of 1024 by 576 takes
    // 2304 tiles of 16 by 16 and is drawn; with 1 by 1 tiles it would take 589,824 and is skipped.
    if ((maxX - startX) / tw * (maxY - startY) / th > kMaxTiles) return;
    const SDL_Color colour = colourOf(cmd);
    for (double ty = startY; ty < maxY; ty += th)
        for (double tx = startX; tx < maxX; tx += tw) {
            const Point c[4] = {{tx, ty}, {tx + tw, ty}, {tx + tw, ty + th}, {tx, ty + th}};
            // Tile sizes are positive here, so a negative scale mirrors by swapping texture edges
            // instead of corners.
            quad(tex, toPixels, c, colour, cmd.xscale < 0 ? u1 : u0, cmd.yscale < 0 ? 1.f : 0.f,
                 cmd.xscale < 0 ? u0 : u1, cmd.yscale < 0 ? 0.f : 1.f);
        }
}

// Draws the line as a thin rectangle, half its width to either side. A line of no length has no
// direction and draws nothing.
void Renderer::drawLine(const eng::DrawCmd& cmd, const Affine& toPixels, double x1, double y1, double x2, double y2,
                        double width) {
    const double len = std::hypot(x2 - x1, y2 - y1);
    if (len <= 0) return;
    // Never thinner than one pixel, or a thin line vanishes in a small window.
    const double pixelsPerUnit = std::sqrt(std::abs(toPixels.det()));
    // At half a pixel per unit the width becomes at least 2 units, which is one pixel on screen.
    if (pixelsPerUnit > 0) width = std::max(width, 1 / pixelsPerUnit);
    const double nx = -(y2 - y1) / len * width / 2, ny = (x2 - x1) / len * width / 2;
    const Point c[4] = {{x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}, {x2 - nx, y2 - ny}, {x1 - nx, y1 - ny}};
    quad(nullptr, toPixels, c, colourOf(cmd));
}

void Renderer::drawRect(const eng::DrawCmd& cmd, const Affine& toPixels) {
    // The two corners may come in any order, so they are sorted first; the insets of the outline
    // rely on it.
    const double l = std::min(cmd.x, cmd.x2), r = std::max(cmd.x, cmd.x2);
    const double t = std::min(cmd.y, cmd.y2), b = std::max(cmd.y, cmd.y2);
    if (cmd.filled) {
        const Point c[4] = {{l, t}, {r, t}, {r, b}, {l, b}};
        quad(nullptr, toPixels, c, colourOf(cmd));
        return;
    }
    // Outline: one-unit edges drawn inside the rectangle.
    drawLine(cmd, toPixels, l, t + 0.5, r, t + 0.5, 1);
    drawLine(cmd, toPixels, l, b - 0.5, r, b - 0.5, 1);
    // The sides start and end one unit in, where the top and bottom edges stop. Overlapping
    // corners would be blended twice and show darker in a translucent outline.
    drawLine(cmd, toPixels, l + 0.5, t + 1, l + 0.5, b - 1, 1);
    drawLine(cmd, toPixels, r - 0.5, t + 1, r - 0.5, b - 1, 1);
}

void Renderer::drawText(const eng::DrawCmd& cmd, const Affine& toPixels) {
    auto entry = assets_.fonts.find(cmd.font);
    if (entry == assets_.fonts.end()) return;
    // Set the text at the size it will cover on screen, then draw it back
    // down by the same ratio, so glyphs are never stretched from a small bitmap.
    const double pixelsPerUnit =
        std::sqrt(std::abs(toPixels.det())) * std::max(std::abs(cmd.xscale), std::abs(cmd.yscale));
    const int base = entry->second.size;
    // A size 24 font at 1.5 pixels a unit is set at 36 points, and a bitmap 150 pixels wide then
    // counts as 100 units. At 20 pixels a unit the size stops at 400 instead of 480, and the
    // drawing stretches the rest.
    const int pointSize = std::clamp(static_cast<int>(std::lround(base * pixelsPerUnit)), 1, kMaxPointSize);
    const Text* t = text(cmd.font, pointSize, cmd.halign, cmd.text);
    if (!t) return;
    const double ratio = static_cast<double>(pointSize) / base;
    const double w = t->w / ratio, h = t->h / ratio;
    double left = 0, top = 0;
    // Moves the whole block relative to the anchor; the alignment of lines inside the block was
    // done when the text was rendered. Left and top need no shift.
    if (cmd.halign == eng::HAlign::Center) left = -w / 2;
    if (cmd.halign == eng::HAlign::Right) left = -w;
    if (cmd.valign == eng::VAlign::Middle) top = -h / 2;
    if (cmd.valign == eng::VAlign::Bottom) top = -h;
    Point c[4];
    placeCorners(c, left, top, left + w, top + h, cmd.xscale, cmd.yscale, cmd.angle, cmd.x, cmd.y);
    quad(t->texture, toPixels, c, colourOf(cmd));
}

// Queues a quad instead of drawing it, so that neighbours with the same texture share one SDL
// call. A change of texture flushes first, which keeps the drawing order. A null texture means
// plain colour and batches in the same way.
void Renderer::quad(SDL_Texture* tex, const Affine& toPixels, const Point corners[4], SDL_Color colour, float u0,
                    float v0, float u1, float v1) {
    if (tex != batchTexture_) flush();
    batchTexture_ = tex;
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    // Indices count from the start of the batch: the second quad has base 4 and adds 4, 5, 6 and
    // 4, 6, 7, two triangles that share a diagonal.
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        const Point p = toPixels.apply(corners[i]);
        vertices_.push_back(SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)}, colour, uv[i]});
    }
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

// Submits the batch and resets it; with nothing queued it draws nothing. It must run before a
// texture in the batch is destroyed or the clip changes.
void Renderer::flush() {
    if (!vertices_.empty())
        SDL_RenderGeometry(sdl_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
}

}  // namespace platform
