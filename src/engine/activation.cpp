// Making instances inactive and active again, by region, by type or all.
//
// A level culls every step with two deactivations (the bands left and right
// of the view) and one activation (a window from the view's corner). Done one
// by one they would touch every instance between the view and the window's
// far edge twice a step. So deactivations wait until something looks at the
// instances; an activation that follows them is carried out together with
// them, with the same net effect as the three in order, touching only the
// instances whose state changes.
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

// Parts of band not inside window (closed, so they overlap its edges).
std::vector<Rect> minus(const Rect& band, const Rect& window) {
    std::vector<Rect> out;
    if (band.x2 < window.x1 || band.x1 > window.x2 || band.y2 < window.y1 || band.y1 > window.y2) {
        out.push_back(band);
        return out;
    }
    if (band.x1 < window.x1) out.push_back(Rect{band.x1, band.y1, window.x1, band.y2});
    if (band.x2 > window.x2) out.push_back(Rect{window.x2, band.y1, band.x2, band.y2});
    const double mx1 = std::max(band.x1, window.x1), mx2 = std::min(band.x2, window.x2);
    if (band.y1 < window.y1) out.push_back(Rect{mx1, band.y1, mx2, window.y1});
    if (band.y2 > window.y2) out.push_back(Rect{mx1, window.y2, mx2, band.y2});
    return out;
}

}  // namespace

void World::Impl::flushDeactivations() {
    if (pendingDeactivations.empty()) return;
    syncIndex();
    std::vector<PendingDeactivation> todo;
    todo.swap(pendingDeactivations);
    std::vector<std::uint32_t> c;
    for (const PendingDeactivation& d : todo) {
        candidates(d.rect, true, c);
        for (std::uint32_t k : c) {
            Instance* i = inst(k);
            if (i->id() == d.except || !priv(*i).active) continue;
            if (boxInRect(shape(*i).box, d.rect)) setActive(*i, false);
        }
    }
}

void World::deactivateRegion(double x, double y, double w, double h, const Instance* except) {
    impl_->pendingDeactivations.push_back(
        PendingDeactivation{normalised(x, y, w, h), except ? except->id() : kNoInstance});
}

void World::activateRegion(double x, double y, double w, double h) {
    auto& m = *impl_;
    const Rect window = normalised(x, y, w, h);
    m.syncIndex();
    std::vector<std::uint32_t> c, piece;
    if (!m.pendingDeactivations.empty()) {
        // Net effect of the waiting deactivations followed by this activation:
        // an instance in the window ends active whatever they did to it, so
        // only the parts of their regions outside the window need visiting.
        for (const PendingDeactivation& d : m.pendingDeactivations) {
            for (const Rect& r : minus(d.rect, window)) {
                m.candidates(r, true, piece);
                c.insert(c.end(), piece.begin(), piece.end());
            }
        }
        std::sort(c.begin(), c.end(),
                  [&](std::uint32_t a, std::uint32_t b) { return priv(*m.inst(a)).serial < priv(*m.inst(b)).serial; });
        c.erase(std::unique(c.begin(), c.end()), c.end());
        std::vector<Instance*> off;
        for (std::uint32_t k : c) {
            Instance* i = m.inst(k);
            const Instance::Box b = m.shape(*i).box;
            if (boxInRect(b, window)) continue;
            for (const PendingDeactivation& d : m.pendingDeactivations) {
                if (i->id() != d.except && boxInRect(b, d.rect)) {
                    off.push_back(i);
                    break;
                }
            }
        }
        m.pendingDeactivations.clear();
        for (Instance* i : off) m.setActive(*i, false);
    }
    m.candidates(window, false, c);
    for (std::uint32_t k : c) {
        Instance* i = m.inst(k);
        if (!priv(*i).active && boxInRect(m.shape(*i).box, window)) m.setActive(*i, true);
    }
}

void World::deactivateType(TypeId type, const Instance* except) {
    for (Instance* i : instancesOf(type))
        if (i != except) impl_->setActive(*i, false);
}

void World::activateAll() {
    auto& m = *impl_;
    m.flushDeactivations();
    for (auto& s : m.slots) {
        Instance* i = s.inst.p.get();
        if (i && i->alive() && !priv(*i).active) m.setActive(*i, true);
    }
}

}  // namespace eng
