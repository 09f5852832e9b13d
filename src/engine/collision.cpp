// Collision masks, the spatial index, collision queries and the collision
// phase with the put-back of solid instances.
//
// A mask is the sprite's mask rectangle (or its whole frame) about its origin,
// scaled by the instance's signed scale and turned by its angle. Two masks
// meet only when their interiors intersect: an edge shared by two boxes is no
// contact, which is what keeps a run of adjacent floor blocks seamless.
#include <algorithm>
#include <cmath>

#include "engine/world_internal.h"

namespace eng {

// ---------------------------------------------------------------- masks

namespace {

// Whether the shape it is filed under was made from these numbers: its
// scale, angle, sprite and mask as they are, at (x, y).
bool filedAt(const Instance& i, double x, double y) {
    const auto& p = priv(i);
    return p.keyX == x && p.keyY == y && p.keyXs == i.xscale && p.keyYs == i.yscale && p.keyAngle == i.angle &&
           p.keySprite == i.sprite && p.keyMask == i.mask;
}

}  // namespace

MaskShape World::Impl::shapeAt(const Instance& i, double x, double y) const {
    // The shape it is filed under, when made from the same numbers.
    const auto& p = priv(i);
    if (p.indexed != 0 && filedAt(i, x, y)) return filedShapes[p.id.index];
    return computeShape(i, x, y);
}

MaskShape World::Impl::computeShape(const Instance& i, double x, double y) const {
    MaskShape s;
    computeShapeInto(i, x, y, s);
    return s;
}

void World::Impl::computeShapeInto(const Instance& i, double x, double y, MaskShape& s) const {
    const SpriteId m = i.mask != kNoSprite ? i.mask : i.sprite;
    const SpriteInfo* info = spriteInfo(m);
    if (!info || !info->hasMask || info->maskRight <= info->maskLeft || info->maskBottom <= info->maskTop) {
        s = MaskShape{};
        s.box = Instance::Box{x, y, x, y};
        return;
    }
    s.none = false;
    const double l = (info->maskLeft - info->xorigin) * i.xscale;
    const double r = (info->maskRight - info->xorigin) * i.xscale;
    const double t = (info->maskTop - info->yorigin) * i.yscale;
    const double b = (info->maskBottom - info->yorigin) * i.yscale;
    // Most masks are not turned: the same numbers as dcos(0) and dsin(0), without the calls.
    const bool turned = i.angle != 0;
    const double c = turned ? dcos(i.angle) : 1.0, sn = turned ? dsin(i.angle) : 0.0;
    const double lx[4] = {l, r, r, l}, ly[4] = {t, t, b, b};
    // Counter-clockwise on screen, where y grows downward.
    for (int k = 0; k < 4; ++k) {
        s.cx[k] = x + lx[k] * c + ly[k] * sn;
        s.cy[k] = y - lx[k] * sn + ly[k] * c;
    }
    s.aligned = (c == 0 || sn == 0);
    s.box.left = std::min({s.cx[0], s.cx[1], s.cx[2], s.cx[3]});
    s.box.right = std::max({s.cx[0], s.cx[1], s.cx[2], s.cx[3]});
    s.box.top = std::min({s.cy[0], s.cy[1], s.cy[2], s.cy[3]});
    s.box.bottom = std::max({s.cy[0], s.cy[1], s.cy[2], s.cy[3]});
}

MaskShape World::Impl::shape(const Instance& i) const { return shapeAt(i, i.x, i.y); }

namespace {

// Separating-axis test with strict inequalities: touching is apart.
bool separatedOnAxes(const MaskShape& a, const MaskShape& b) {
    for (int k = 0; k < 2; ++k) {
        const double ex = a.cx[k + 1] - a.cx[k], ey = a.cy[k + 1] - a.cy[k];
        const double nx = -ey, ny = ex;  // an edge normal of a
        double amin = 1e300, amax = -1e300, bmin = 1e300, bmax = -1e300;
        for (int j = 0; j < 4; ++j) {
            const double pa = a.cx[j] * nx + a.cy[j] * ny;
            const double pb = b.cx[j] * nx + b.cy[j] * ny;
            amin = std::min(amin, pa);
            amax = std::max(amax, pa);
            bmin = std::min(bmin, pb);
            bmax = std::max(bmax, pb);
        }
        if (!(amin < bmax && bmin < amax)) return true;
    }
    return false;
}

bool boxesOverlap(const Instance::Box& a, const Instance::Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

bool World::Impl::shapesOverlap(const MaskShape& a, const MaskShape& b) {
    if (a.none || b.none) return false;
    if (!boxesOverlap(a.box, b.box)) return false;
    if (a.aligned && b.aligned) return true;
    return !separatedOnAxes(a, b) && !separatedOnAxes(b, a);
}

// Half-open like a pixel grid: the top and left edges are in, the others out.
bool World::Impl::pointIn(const MaskShape& s, double x, double y) {
    if (s.none) return false;
    if (s.aligned) return x >= s.box.left && x < s.box.right && y >= s.box.top && y < s.box.bottom;
    // Inside a convex quadrilateral: on the same side of every edge.
    int sign = 0;
    for (int k = 0; k < 4; ++k) {
        const int j = (k + 1) % 4;
        const double cross = (s.cx[j] - s.cx[k]) * (y - s.cy[k]) - (s.cy[j] - s.cy[k]) * (x - s.cx[k]);
        const int sg = cross > 0 ? 1 : cross < 0 ? -1 : 0;
        if (sg == 0) continue;
        if (sign == 0)
            sign = sg;
        else if (sg != sign)
            return false;
    }
    return true;
}

bool World::overlaps(const Instance& a, const Instance& b) const {
    return Impl::shapesOverlap(impl_->shape(a), impl_->shape(b));
}

// ---------------------------------------------------------------- index

namespace {

// Files the shape an instance's index entry answers for, with what it was
// made from, so a later look can tell whether the instance has changed since.
void fileShape(World::Impl& m, Instance& i, const MaskShape& s) {
    auto& p = priv(i);
    p.keyX = i.x;
    p.keyY = i.y;
    p.keyXs = i.xscale;
    p.keyYs = i.yscale;
    p.keyAngle = i.angle;
    p.keySprite = i.sprite;
    p.keyMask = i.mask;
    m.slots[p.id.index].filed = s.box;
    MaskShape& kept = m.filedShapeOf(p.id.index);
    if (&kept != &s) kept = s;
}

}  // namespace

void World::Impl::reindexInstance(Instance& i) {
    auto& p = priv(i);
    // Worked out where it is kept: nothing reads the old shape again.
    MaskShape& s = filedShapeOf(p.id.index);
    if (!(p.indexed != 0 && filedAt(i, i.x, i.y))) computeShapeInto(i, i.x, i.y, s);
    const Instance::Box& b = s.box;
    const CellRange filed{p.cx1, p.cy1, p.cx2, p.cy2};
    const bool same = SpatialIndex::inRange(filed, b.left, b.top, b.right, b.bottom);
    const CellRange r = same ? filed : SpatialIndex::range(b.left, b.top, b.right, b.bottom);
    if (p.indexed == (p.active ? 1 : 2) && r == filed) {
        // Same cells: only the filed shape and what it was made from change.
        fileShape(*this, i, s);
        (p.active ? activeIndex : inactiveIndex).widen(r, SpatialIndex::Box{b.left, b.top, b.right, b.bottom});
        return;
    }
    unindexInstance(i);
    indexUnder(i, s, r);
}

void World::Impl::indexInstance(Instance& i) {
    const MaskShape s = shape(i);
    indexUnder(i, s, SpatialIndex::range(s.box.left, s.box.top, s.box.right, s.box.bottom));
}

void World::Impl::indexUnder(Instance& i, const MaskShape& s, const CellRange& r) {
    auto& p = priv(i);
    const Instance::Box& b = s.box;
    fileShape(*this, i, s);
    p.cx1 = r.cx1;
    p.cy1 = r.cy1;
    p.cx2 = r.cx2;
    p.cy2 = r.cy2;
    p.indexed = p.active ? 1 : 2;
    const SpatialIndex::Box box{b.left, b.top, b.right, b.bottom};
    if (p.active)
        activeIndex.insert(p.id.index, r, box, filedAsTarget(p.type));
    else
        inactiveIndex.insert(p.id.index, r, box);
}

void World::Impl::unindexInstance(Instance& i) {
    auto& p = priv(i);
    if (p.indexed == 0) return;
    (p.indexed == 1 ? activeIndex : inactiveIndex).remove(p.id.index, CellRange{p.cx1, p.cy1, p.cx2, p.cy2});
    p.indexed = 0;
}

void World::Impl::refile(Instance& i) {
    if (!i.alive()) return;
    auto& p = priv(i);
    if (p.indexed == (p.active ? 1 : 2) && filedAt(i, i.x, i.y)) return;
    reindexInstance(i);
}

void World::Impl::syncIndex() {
    settle();
    for (std::uint32_t s : suspects)
        if (Instance* i = inst(s)) refile(*i);
    for (std::uint32_t s : pinned)
        if (Instance* i = inst(s)) refile(*i);
}

void World::Impl::anyOrderCandidates(const Rect& r, std::vector<std::uint32_t>& out) {
    out.clear();
    activeIndex.forEach(r.x1, r.y1, r.x2, r.y2, [&](std::uint32_t s) {
        const Instance::Box& b = slots[s].filed;
        if (boxApart(b, r)) return;
        out.push_back(s);
    });
}

void World::Impl::candidates(const Rect& r, bool active, std::vector<std::uint32_t>& out, const TypeInfo* wanted) {
    // Cells reach past the rectangle: drop what its filed box cannot touch
    // before sorting what is left into creation order.
    std::vector<ListEntry>& keep = keepScratch;
    keep.clear();
    // Many instances of a kind crowd one spot (an orb's sparks): leave out
    // those no collision wants before sorting.
    const std::uint8_t* wants = nullptr;
    if (wanted) {
        const TypeTables& tt = tables();
        if (wanted->id >= 0 && static_cast<std::size_t>(wanted->id) < tt.count &&
            !tt.wants[static_cast<std::size_t>(wanted->id)].empty())
            wants = tt.wants[static_cast<std::size_t>(wanted->id)].data();
    }
    auto visit = [&](std::uint32_t s) {
        const Slot& sl = slots[s];
        const Instance::Box& b = sl.filed;
        if (boxApart(b, r)) return;
        if (wanted && (wants ? !wants[static_cast<std::size_t>(sl.type)]
                             : std::none_of(wanted->collisions.begin(), wanted->collisions.end(),
                                            [&](const TypeInfo::Collision& c) { return isA(sl.type, c.other); })))
            return;
        keep.push_back(ListEntry{sl.serial, s});
    };
    // What no collision wants is filed behind the targets, and left unread.
    if (active && wants) {
        refileTargets();
        activeIndex.forEachTarget(r.x1, r.y1, r.x2, r.y2, visit);
    } else {
        (active ? activeIndex : inactiveIndex).forEach(r.x1, r.y1, r.x2, r.y2, visit);
    }
    std::sort(keep.begin(), keep.end(), [](const ListEntry& a, const ListEntry& b) { return a.serial < b.serial; });
    out.clear();
    for (std::size_t k = 0; k < keep.size(); ++k)
        if (k == 0 || keep[k].serial != keep[k - 1].serial) out.push_back(keep[k].slot);
}

// ---------------------------------------------------------------- queries

namespace {

Rect rectOf(const Instance::Box& b) { return Rect{b.left, b.top, b.right, b.bottom}; }

}  // namespace

bool World::placeFree(const Instance& self, double x, double y) const {
    auto& m = const_cast<Impl&>(*impl_);
    m.syncIndex();
    const MaskShape s = m.shapeAt(self, x, y);
    if (s.none) return true;
    std::vector<std::uint32_t>& c = m.placeScratch;
    m.anyOrderCandidates(rectOf(s.box), c);
    for (std::uint32_t k : c) {
        Instance* o = m.inst(k);
        if (o == &self || !o->solid || !o->alive()) continue;
        if (Impl::shapesOverlap(s, m.shape(*o))) return false;
    }
    return true;
}

Instance* World::placeMeeting(const Instance& self, double x, double y, TypeId other) {
    auto& m = *impl_;
    m.syncIndex();
    const MaskShape s = m.shapeAt(self, x, y);
    if (s.none) return nullptr;
    m.candidates(rectOf(s.box), true, m.scratch);
    for (std::uint32_t k : m.scratch) {
        Instance* o = m.inst(k);
        if (o == &self || !o->alive() || !o->isA(other)) continue;
        if (Impl::shapesOverlap(s, m.shape(*o))) {
            m.touch(o);
            return o;
        }
    }
    return nullptr;
}

Instance* World::instanceAt(double x, double y, TypeId type) {
    auto& m = *impl_;
    m.syncIndex();
    m.candidates(Rect{x, y, x, y}, true, m.scratch);
    for (std::uint32_t k : m.scratch) {
        Instance* o = m.inst(k);
        if (!o->alive() || !o->isA(type)) continue;
        const MaskShape s = m.shape(*o);
        if (s.none) continue;
        if (Impl::pointIn(s, x, y)) {
            m.touch(o);
            return o;
        }
    }
    return nullptr;
}

Instance* World::collisionRect(double x1, double y1, double x2, double y2, TypeId type, const Instance* except) {
    auto& m = *impl_;
    m.syncIndex();
    MaskShape r;
    r.none = false;
    const double l = std::min(x1, x2), t = std::min(y1, y2), rr = std::max(x1, x2), b = std::max(y1, y2);
    r.cx[0] = l;
    r.cy[0] = t;
    r.cx[1] = rr;
    r.cy[1] = t;
    r.cx[2] = rr;
    r.cy[2] = b;
    r.cx[3] = l;
    r.cy[3] = b;
    r.box = Instance::Box{l, t, rr, b};
    m.candidates(Rect{l, t, rr, b}, true, m.scratch);
    for (std::uint32_t k : m.scratch) {
        Instance* o = m.inst(k);
        if (o == except || !o->alive() || !o->isA(type)) continue;
        if (Impl::shapesOverlap(r, m.shape(*o))) {
            m.touch(o);
            return o;
        }
    }
    return nullptr;
}

void World::moveContactSolid(Instance& self, double direction, double maxDistance) {
    if (maxDistance <= 0) maxDistance = 1000;
    // A pixel at a time: an endless distance in open space must still end.
    if (!(maxDistance <= 100000)) maxDistance = 100000;
    if (!placeFree(self, self.x, self.y)) return;
    const double dx = dcos(direction), dy = -dsin(direction);
    double moved = 0;
    while (moved < maxDistance) {
        const double stepLen = std::min(1.0, maxDistance - moved);
        const double nx = self.x + dx * stepLen, ny = self.y + dy * stepLen;
        if (!placeFree(self, nx, ny)) break;
        self.x = nx;
        self.y = ny;
        moved += stepLen;
    }
    impl_->touch(&self);
}

// ---------------------------------------------------------------- the phase

void World::Impl::runCollisions() {
    syncIndex();
    DispatchList& walk = events[static_cast<std::size_t>(Event::Collision)];
    const auto& list = walk.refresh(listedFn());
    walk.beginWalk();
    // Instances created by a collision handler are first tested next step,
    // as either party.
    const std::uint64_t joinedBefore = nextSerial;
    std::vector<std::uint32_t> near;
    for (std::size_t n = 0; n < list.size(); ++n) {
        Instance* selfp = listedAt(list[n]);
        if (!selfp) continue;
        Instance& self = *selfp;
        const TypeInfo& info = typeInfo(priv(self).type);
        // Self's mask: worked out again only after a handler, which may change it.
        MaskShape mine = shape(self);
        if (mine.none) continue;
        // What lies near where self stands now; gathered again whenever a
        // handler moves it, so the rest of the phase tests it at its new place.
        Instance::Box nearFor;
        auto gather = [&] {
            syncIndex();
            nearFor = mine.box;
            candidates(rectOf(nearFor), true, near, &info);
        };
        auto moved = [&] {
            const Instance::Box& b = mine.box;
            return b.left != nearFor.left || b.top != nearFor.top || b.right != nearFor.right ||
                   b.bottom != nearFor.bottom;
        };
        gather();
        for (const TypeInfo::Collision& c : info.collisions) {
            for (std::size_t k = 0; k < near.size();) {
                Instance* o = inst(near[k++]);
                if (!self.alive() || !self.active()) break;
                if (o == &self || !o->alive() || o->serial() >= joinedBefore || !o->active() ||
                    !isA(priv(*o).type, c.other))
                    continue;
                if (!shapesOverlap(mine, shape(*o))) continue;
                const std::uint64_t handled = o->serial();
                call(self, [&] {
                    touch(o);
                    collide(self, *o, c);
                });
                mine = shape(self);
                if (self.alive() && moved()) {
                    // Resume after the one just handled, in creation order.
                    gather();
                    const auto next =
                        std::upper_bound(near.begin(), near.end(), handled,
                                         [&](std::uint64_t s, std::uint32_t slot) { return s < inst(slot)->serial(); });
                    k = static_cast<std::size_t>(next - near.begin());
                }
            }
        }
    }
    walk.endWalk();
}

void World::Impl::collide(Instance& self, Instance& o, const TypeInfo::Collision& c) {
    const bool solid = self.solid || o.solid;
    const double sx = preMotionX(self), sy = preMotionY(self);
    const double ox = preMotionX(o), oy = preMotionY(o);
    if (solid) {
        // Both go back to where they stood before the motion.
        self.x = sx;
        self.y = sy;
        o.x = ox;
        o.y = oy;
    }
    c.handler(self, o);
    if (solid && self.alive() && o.alive()) {
        // Then move once more by the speed the handler left, and go back
        // again if that still overlaps.
        self.x += self.hspeed();
        self.y += self.vspeed();
        o.x += o.hspeed();
        o.y += o.vspeed();
        if (shapesOverlap(shape(self), shape(o))) {
            self.x = sx;
            self.y = sy;
            o.x = ox;
            o.y = oy;
        }
    }
}

}  // namespace eng
