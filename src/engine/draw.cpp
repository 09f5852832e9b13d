// Drawing a frame into the draw list: backgrounds, then instances and tile
// layers by depth (highest first, so it lies behind; ties in creation order),
// through view 0; then the screen overlay. Colour, alpha, font and alignment
// persist between handlers and frames, as in the engine model.
#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>

#include "engine/floor_of.h"
#include "engine/world_internal.h"

namespace eng {

namespace {

using Impl = World::Impl;

// The room rectangle the view can show, whatever its angle.
Rect visibleRect(const View& v) {
    if (v.angle == 0) return Rect{v.x, v.y, v.x + v.w, v.y + v.h};
    const double r = std::hypot(v.w, v.h) / 2;
    const double cx = v.x + v.w / 2, cy = v.y + v.h / 2;
    return Rect{cx - r, cy - r, cx + r, cy + r};
}

// Painting order: deepest first; among equal depths the tile layers (in
// their order), then the instances in creation order. A depth that is not a
// number goes last. A strict order, so any sort gives the one answer.
bool paintsBefore(const Drawable& a, const Drawable& b) {
    if (a.depth != b.depth) {
        if (a.depth == a.depth && b.depth == b.depth) return a.depth > b.depth;  // two numbers
        auto key = [](double d) { return d == d ? d : -HUGE_VAL; };
        const double ka = key(a.depth), kb = key(b.depth);
        if (ka != kb) return ka > kb;
    }
    if (a.serial != b.serial) return a.serial < b.serial;
    return a.slot < b.slot;  // both tile layers: in their order
}

void drawTiles(Impl& m, TileLayerRt& l, const Rect& vis) {
    if (!l.visible) return;
    // Tiles are sorted by x: find the first that can reach the view.
    const double left = vis.x1 - l.shiftX - l.maxTileW;
    auto it = std::lower_bound(l.tiles.begin(), l.tiles.end(), left, [](const TileRt& t, double x) { return t.x < x; });
    for (; it != l.tiles.end() && it->x + l.shiftX <= vis.x2; ++it) {
        const SpriteInfo* s = m.spriteInfo(it->sprite);
        if (!s) continue;
        const double y = it->y + l.shiftY;
        if (y > vis.y2 || y + s->height * std::fabs(it->yscale) + s->height < vis.y1) continue;
        const int n = s->frames;
        const int frame = it->frame >= 0 && it->frame < n ? it->frame : n > 0 ? ((it->frame % n) + n) % n : 0;
        m.draw.room.emplace_back(it->sprite, frame, it->x + l.shiftX, y, it->xscale, it->yscale, 0.0,
                                 rgbFromEngine(l.blend), 1.0, l.depth, std::uint64_t{0});
    }
}

void drawBackgrounds(Impl& m, bool foreground) {
    for (const BackgroundRt& b : m.backgrounds) {
        if (b.foreground != foreground || !b.visible || b.sprite == kNoSprite) continue;
        DrawCmd c;
        c.kind = DrawKind::Tiled;
        c.sprite = b.sprite;
        c.x = b.x;
        c.y = b.y;
        m.draw.room.push_back(std::move(c));
    }
}

}  // namespace

double World::Impl::maxSpriteReach() const {
    if (drawMargin < 0 || drawMarginFor != def->sprites().size()) {
        drawMarginFor = def->sprites().size();
        drawMargin = 0;
        for (const SpriteInfo& s : def->sprites())
            if (const double reach = std::hypot(s.width, s.height); reach <= kNarrowReach)
                drawMargin = std::max(drawMargin, reach);
    }
    return drawMargin;
}

void World::Impl::addCmd(DrawCmd c) {
    c.depth = drawDepth;
    c.owner = drawOwner;
    (drawingOverlay ? draw.overlay : draw.room).push_back(std::move(c));
}

void World::Impl::drawFrame() {
    drawnBelow = nextSerial;
    draw.clear();
    draw.background = rgbFromEngine(background);
    draw.view = ViewRect{view.x, view.y, view.w, view.h, view.angle};
    fold = 1;  // each frame's draw-begin handlers set the fold anew
    drawingOverlay = false;
    drawBackgrounds(*this, false);

    walk(Event::DrawBegin, [&](Instance& i) {
        drawDepth = i.depth;
        i.onDrawBegin();
    });

    // Every visible active instance, and each tile layer, by depth. An
    // instance drawn with its sprite is looked up near the view only.
    // Each is looked at once (a slot met twice is skipped by its mark) and
    // kept, with what the painting order needs of it, if it is drawn.
    const Rect vis = visibleRect(view);
    std::vector<Drawable>& found = drawFound;
    found.clear();
    if (drawSeen.size() < slots.size()) drawSeen.resize(slots.size());
    if (++drawMark == 0) {
        std::fill(drawSeen.begin(), drawSeen.end(), DrawSeen{});
        std::fill(drawLayerSeen.begin(), drawLayerSeen.end(), 0);
        drawMark = 1;
    }
    const std::uint32_t drawBit = 1u << static_cast<unsigned>(Event::Draw);
    auto consider = [&](const ListEntry& e) {
        if (e.slot >= drawSeen.size() || drawSeen[e.slot].mark == drawMark) return;
        DrawSeen& seen = drawSeen[e.slot];
        seen = DrawSeen{drawMark, 0};
        Instance* i = listedAt(e);
        if (!i || !i->alive() || !i->active() || !i->visible) return;
        const bool handled = typeInfo(i->type()).handlers & drawBit;
        if (!handled) {
            if (i->sprite == kNoSprite) return;
            const Instance::Box b = pictureBox(*i);
            if (boxApart(b, vis)) return;
        }
        found.push_back(Drawable{i->depth, e.serial, i, e.slot, handled, false});
        seen.at = static_cast<std::uint32_t>(found.size());
    };
    syncIndex();  // settles the handlers' instances too, before the lists are read
    auto& drawList = events[static_cast<std::size_t>(Event::Draw)];
    for (const ListEntry& e : drawList.refresh(listedFn())) consider(e);
    const int wide = std::countr_zero(static_cast<unsigned>(kNeedWideDraw));
    for (const ListEntry& e : needLists[static_cast<std::size_t>(wide)].refresh(needFn(wide))) consider(e);
    const double margin = 2 * maxSpriteReach();
    const Rect nearView{vis.x1 - margin, vis.y1 - margin, vis.x2 + margin, vis.y2 + margin};
    activeIndex.forEach(nearView.x1, nearView.y1, nearView.x2, nearView.y2, [&](std::uint32_t s) {
        const Instance::Box& b = slots[s].filed;
        if (boxApart(b, nearView)) return;
        consider(ListEntry{slots[s].serial, s});
    });
    // Frame to frame the order barely changes: what was drawn last frame and
    // still is comes first, in last frame's order (sorted again only if a
    // depth changed), then what is new, sorted, merged in. The order is
    // strict, so the answer is the one a whole sort would give.
    // Written into arrays sized for the most each can take (they only grow),
    // then read up to the count written.
    std::vector<Drawable>& kept = drawOrder;
    std::vector<Drawable>& fresh = drawFresh;
    if (kept.size() < drawLast.size()) kept.resize(drawLast.size());
    if (fresh.size() < tileLayers.size() + found.size()) fresh.resize(tileLayers.size() + found.size());
    std::size_t nKept = 0, nFresh = 0;
    if (drawLayerSeen.size() != tileLayers.size()) drawLayerSeen.assign(tileLayers.size(), 0);
    for (const ListEntry& e : drawLast) {
        if (e.serial == 0) {
            if (e.slot < tileLayers.size() && drawLayerSeen[e.slot] != drawMark) {
                drawLayerSeen[e.slot] = drawMark;
                kept[nKept++] = Drawable{tileLayers[e.slot].depth, 0, nullptr, e.slot, false, false};
            }
        } else if (e.slot < drawSeen.size() && drawSeen[e.slot].mark == drawMark && drawSeen[e.slot].at != 0 &&
                   found[drawSeen[e.slot].at - 1].serial == e.serial) {
            Drawable& d = found[drawSeen[e.slot].at - 1];
            drawSeen[e.slot].at = 0;
            d.taken = true;
            kept[nKept++] = d;
        }
    }
    for (std::size_t n = 0; n < tileLayers.size(); ++n)
        if (drawLayerSeen[n] != drawMark)
            fresh[nFresh++] = Drawable{tileLayers[n].depth, 0, nullptr, static_cast<std::uint32_t>(n), false, false};
    for (const Drawable& d : found)
        if (!d.taken) fresh[nFresh++] = d;
    const auto keptEnd = kept.begin() + static_cast<std::ptrdiff_t>(nKept);
    if (!std::is_sorted(kept.begin(), keptEnd, paintsBefore)) std::sort(kept.begin(), keptEnd, paintsBefore);
    const Drawable* order = kept.data();
    std::size_t nOrder = nKept;
    if (nFresh > 0) {
        const auto freshEnd = fresh.begin() + static_cast<std::ptrdiff_t>(nFresh);
        std::sort(fresh.begin(), freshEnd, paintsBefore);
        drawSorted.resize(nKept + nFresh);
        std::merge(kept.begin(), keptEnd, fresh.begin(), freshEnd, drawSorted.begin(), paintsBefore);
        order = drawSorted.data();
        nOrder = drawSorted.size();
    }
    // Last frame's order stands as it is when nothing left it or joined it
    // and no depth moved.
    bool same = nFresh == 0 && nOrder == drawLast.size();
    for (std::size_t n = 0; same && n < nOrder; ++n)
        same = order[n].serial == drawLast[n].serial && order[n].slot == drawLast[n].slot;
    if (!same) {
        drawLast.resize(nOrder);
        for (std::size_t n = 0; n < nOrder; ++n) drawLast[n] = ListEntry{order[n].serial, order[n].slot};
    }
    // The bursts go just before the first instance above the backdrops:
    // behind every such instance, over the backdrops and the tile layers
    // that lie deeper than all of them.
    bool burstsDrawn = false;
    auto drawBursts = [&](double depth) {
        if (burstsDrawn) return;
        burstsDrawn = true;
        bursts.draw(vis.x1, vis.y1, vis.x2, vis.y2, depth, draw.room);
    };
    for (std::size_t n = 0; n < nOrder; ++n) {
        const Drawable& d = order[n];
        if (!d.inst) {
            drawTiles(*this, tileLayers[d.slot], vis);
            continue;
        }
        if (d.depth < Bursts::kBackdropDepth) drawBursts(d.depth);
        Instance* i = d.inst;
        if (!i->alive() || !i->active()) continue;
        drawDepth = i->depth;
        if (!d.handled) {
            // No draw handler: the engine draws the sprite, and no game code
            // runs that could change the instance, so it is not handed out.
            const std::uint64_t outer = drawOwner;
            drawOwner = i->serial();
            drawInstance(*i);
            drawOwner = outer;
            continue;
        }
        call(*i, [&] { i->onDraw(); });
    }
    drawBursts(0);
    drawBackgrounds(*this, true);
    draw.foldScale = fold;

    // The screen overlay: never turned, zoomed or folded.
    drawingOverlay = true;
    auto& overlayList = events[static_cast<std::size_t>(Event::DrawOverlay)];
    overlayList.refresh(listedFn());
    std::vector<Instance*> over;
    for (const ListEntry& e : overlayList.items())
        if (Instance* i = listedAt(e); i && i->visible) over.push_back(i);
    std::stable_sort(over.begin(), over.end(),
                     [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
    for (Instance* i : over) {
        if (!i->alive() || !i->active()) continue;
        drawDepth = i->depth;
        call(*i, [&] { i->onDrawOverlay(); });
    }
    drawingOverlay = false;
}

// ---------------------------------------------------------------- the API

void World::drawSelf(const Instance& inst) { impl_->drawInstance(inst); }

void World::Impl::drawInstance(const Instance& inst) {
    if (inst.sprite == kNoSprite) return;
    const SpriteFacts* facts = factsOf(inst.sprite);
    // Wrapped as a real first: game code may set any frame, and a huge one
    // must not overflow an int. One in [0, n) only needs its fraction dropped.
    const double n = facts ? facts->frames : 1;
    double f = inst.frame;
    if (!(f >= 0 && f < n)) {
        f = std::fmod(floorOf(f), n);
        if (f < 0) f += n;
        if (!std::isfinite(f)) f = 0;
    }
    spriteCmd(inst.sprite, static_cast<int>(f), inst.x, inst.y, inst.xscale, inst.yscale, inst.angle, inst.blend,
              inst.alpha);
}

void World::Impl::spriteCmd(SpriteId s, int frame, double x, double y, double xscale, double yscale, double angle,
                            std::uint32_t blend, double alpha) {
    (drawingOverlay ? draw.overlay : draw.room)
        .emplace_back(s, frame, x, y, xscale, yscale, angle, rgbFromEngine(blend), alpha, drawDepth, drawOwner);
}

void World::drawSprite(SpriteId s, int frame, double x, double y, double xscale, double yscale, double angle,
                       std::uint32_t blend, double alpha) {
    const int n = spriteFrames(s);
    impl_->spriteCmd(s, ((frame % n) + n) % n, x, y, xscale, yscale, angle, blend, alpha);
}

void World::drawLine(double x1, double y1, double x2, double y2, double width) {
    DrawCmd c;
    c.kind = DrawKind::Line;
    c.x = x1;
    c.y = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.width = width;
    c.blend = rgbFromEngine(impl_->drawColour);
    c.alpha = impl_->drawAlpha;
    impl_->addCmd(std::move(c));
}

void World::drawRect(double x1, double y1, double x2, double y2, bool outline) {
    DrawCmd c;
    c.kind = DrawKind::Rect;
    c.x = x1;
    c.y = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.filled = !outline;
    c.blend = rgbFromEngine(impl_->drawColour);
    c.alpha = impl_->drawAlpha;
    impl_->addCmd(std::move(c));
}

void World::drawText(double x, double y, std::string text) {
    DrawCmd c;
    c.kind = DrawKind::Text;
    c.x = x;
    c.y = y;
    c.text = std::move(text);
    c.font = impl_->font;
    c.halign = impl_->halign;
    c.valign = impl_->valign;
    c.blend = rgbFromEngine(impl_->drawColour);
    c.alpha = impl_->drawAlpha;
    impl_->addCmd(std::move(c));
}

void World::setDrawColor(std::uint32_t engineColour) { impl_->drawColour = engineColour; }
void World::setDrawAlpha(double a) { impl_->drawAlpha = a; }
void World::setFont(FontId f) { impl_->font = f; }
FontId World::font() const { return impl_->font; }
std::uint32_t World::drawColor() const { return impl_->drawColour; }
void World::setAlign(HAlign h, VAlign v) {
    impl_->halign = h;
    impl_->valign = v;
}
void World::setOverlaySize(double w, double h) {
    impl_->draw.overlayW = w;
    impl_->draw.overlayH = h;
}

void World::burst(double x, double y, BurstSize size, std::uint32_t engineColour) {
    impl_->bursts.add(impl_->rng, x, y, size, rgbFromEngine(engineColour));
}

const std::vector<BurstParticle>& World::burstParticles() const { return impl_->bursts.particles(); }

SpriteId World::sprite(std::string_view name) const { return impl_->def->spriteId(name); }

int World::spriteFrames(SpriteId s) const {
    const Impl::SpriteFacts* f = impl_->factsOf(s);
    return f ? f->frames : 1;
}

void World::spriteSize(SpriteId s, double& w, double& h) const {
    const SpriteInfo* info = impl_->spriteInfo(s);
    w = info ? info->width : 0;
    h = info ? info->height : 0;
}

}  // namespace eng
