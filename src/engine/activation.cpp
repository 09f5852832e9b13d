// Making instances inactive and active again, by region, by type or all.
// Each call is carried out when it is made.
//
// A level culls every step with two deactivations (the bands left and right
// of the view) and one activation (a window from the view's corner). Done one
// by one they would touch every instance between the view and the window's
// far edge twice a step; cullRegions does the three in one, with the same
// result, touching only the instances whose state changes.
#include <algorithm>

#include "engine/world_internal.h"

namespace eng {

namespace {

Rect normalised(double x, double y, double w, double h) {
    Rect r{x, y, x + w, y + h};
    if (r.x2 < r.x1) std::swap(r.x1, r.x2);
    if (r.y2 < r.y1) std::swap(r.y1, r.y2);
    return r;
}

// Parts of band not inside window (closed, so they overlap its edges): at most four.
struct Pieces {
    Rect r[4];
    int n = 0;
    void add(const Rect& p) { r[n++] = p; }
};
Pieces minus(const Rect& band, const Rect& window) {
    Pieces out;
    if (band.x2 < window.x1 || band.x1 > window.x2 || band.y2 < window.y1 || band.y1 > window.y2) {
        out.add(band);
        return out;
    }
    if (band.x1 < window.x1) out.add(Rect{band.x1, band.y1, window.x1, band.y2});
    if (band.x2 > window.x2) out.add(Rect{window.x2, band.y1, band.x2, band.y2});
    const double mx1 = std::max(band.x1, window.x1), mx2 = std::min(band.x2, window.x2);
    if (band.y1 < window.y1) out.add(Rect{mx1, band.y1, mx2, window.y1});
    if (band.y2 > window.y2) out.add(Rect{mx1, window.y2, mx2, band.y2});
    return out;
}

// The box an instance's shape has, read from the index without visiting the
// instance: once the index is in step, the two are one.
const Instance::Box& filedBox(const World::Impl& m, std::uint32_t k) {
    m.checkUntouched(*m.inst(k));
    return m.slots[k].filed;
}

}  // namespace

void World::deactivateRegion(double x, double y, double w, double h, const Instance* except) {
    auto& m = *impl_;
    const Rect r = normalised(x, y, w, h);
    m.syncIndex();
    std::vector<std::uint32_t>& c = m.regionScratch;
    m.candidates(r, true, c);
    for (std::uint32_t k : c) {
        Instance* i = m.inst(k);
        if (i != except && boxInRect(filedBox(m, k), r)) m.setActive(*i, false);
    }
}

void World::activateRegion(double x, double y, double w, double h) {
    auto& m = *impl_;
    const Rect window = normalised(x, y, w, h);
    m.syncIndex();
    std::vector<std::uint32_t>& c = m.regionScratch;
    m.candidates(window, false, c);
    for (std::uint32_t k : c)
        if (!m.slots[k].active && boxInRect(filedBox(m, k), window)) m.setActive(*m.inst(k), true);
}

void World::cullRegions(const std::vector<Region>& bands, const Instance* except, const Region& window) {
    auto& m = *impl_;
    const Rect win = normalised(window.x, window.y, window.w, window.h);
    std::vector<Rect>& rects = m.cullRects;
    rects.clear();
    for (const Region& b : bands) rects.push_back(normalised(b.x, b.y, b.w, b.h));
    m.syncIndex();
    // An instance in the window ends active whatever the bands did to it, so
    // only the parts of the bands outside the window need visiting. Most of
    // what they meet reaches into the window (a floor row along its edge):
    // told by the box filed in the index, before anything else is looked at.
    // Cells whose every box lies in the window are passed over whole.
    const SpatialIndex::Box inside{win.x1, win.y1, win.x2, win.y2};
    std::vector<std::uint32_t>& off = m.cullOff;
    off.clear();
    for (const Rect& band : rects) {
        const Pieces pieces = minus(band, win);
        for (int n = 0; n < pieces.n; ++n) {
            const Rect& r = pieces.r[n];
            m.activeIndex.forEachReachingOut(r.x1, r.y1, r.x2, r.y2, inside, [&](std::uint32_t k) {
                const Instance::Box& b = m.slots[k].filed;
                if (boxApart(b, r) || boxInRect(b, win)) return;
                off.push_back(k);
            });
        }
    }
    std::sort(off.begin(), off.end());
    off.erase(std::unique(off.begin(), off.end()), off.end());
    std::erase_if(off, [&](std::uint32_t k) {
        const Instance::Box& b = filedBox(m, k);
        return m.inst(k) == except || boxInRect(b, win) ||
               std::none_of(rects.begin(), rects.end(), [&](const Rect& r) { return boxInRect(b, r); });
    });
    for (std::uint32_t k : off) m.setActive(*m.inst(k), false);
    activateRegion(window.x, window.y, window.w, window.h);
}

void World::deactivateType(TypeId type, const Instance* except) {
    for (Instance* i : instancesOf(type))
        if (i != except) impl_->setActive(*i, false);
}

void World::activateAll() {
    auto& m = *impl_;
    for (auto& s : m.slots) {
        Instance* i = s.inst.p.get();
        if (i && i->alive() && !priv(*i).active) m.setActive(*i, true);
    }
}

}  // namespace eng
