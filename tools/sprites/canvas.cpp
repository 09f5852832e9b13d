// The painter behind every sprite: distance-field shapes, paints and text.
#include "canvas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace art {

namespace {

// Paints anti-aliased vector shapes and text into a float pixel buffer. The small factory
// functions wrap immutable distance-field objects in shared pointers, and combining or
// transforming shapes builds a tree whose dist calls run down to the leaves. Painting clips a
// shape's bounds to the canvas, samples the distance at each pixel centre, turns it into coverage
// and blends a paint colour by that amount. Colours are straight in Rgba and Paint but
// premultiplied in the buffer, and toRgba8 converts back at the end. Text becomes a coverage mask
// under a global lock that guards the font cache, and initText has to run first.
constexpr float kPi = 3.14159265358979f;

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
float len(float x, float y) { return std::sqrt(x * x + y * y); }

class Circle final : public Shape {
public:
    Circle(float cx, float cy, float r) : cx_(cx), cy_(cy), r_(r) {}
    float dist(float x, float y) const override { return len(x - cx_, y - cy_) - r_; }
    Box bounds() const override { return {cx_ - r_, cy_ - r_, cx_ + r_, cy_ + r_}; }

private:
    float cx_, cy_, r_;
};

// Ellipse distance by scaling: good enough for anti-aliasing when the radii are close.
class Ellipse final : public Shape {
public:
    Ellipse(float cx, float cy, float rx, float ry) : cx_(cx), cy_(cy), rx_(rx), ry_(ry) {}
    // Divides the implicit value k - 1 by the length of its gradient, a first-order estimate of
    // the distance. It is exact for equal radii and along the axes: with rx 20, ry 10 and a point
    // 22 to the right, nx is 1.1, gx is 0.055 and the result is 0.1 * 1.1 / 0.055 = 2.
    float dist(float x, float y) const override {
        float nx = (x - cx_) / rx_, ny = (y - cy_) / ry_;
        float k = len(nx, ny);
        // The gradient vanishes at the centre, and the formula below would give 0 there, which
        // reads as lying on the edge. The shorter radius is the true depth.
        if (k < 1e-6f) return -std::min(rx_, ry_);
        // distance along the gradient of the implicit function
        float gx = nx / rx_, gy = ny / ry_;
        return (k - 1) * k / std::max(1e-6f, len(gx, gy));
    }
    Box bounds() const override { return {cx_ - rx_, cy_ - ry_, cx_ + rx_, cy_ + ry_}; }

private:
    float cx_, cy_, rx_, ry_;
};

class RoundRect final : public Shape {
public:
    // The corner radius is capped at the smaller half size so that the inner box used by dist
    // never gets a negative size. Half sizes 9 and 3 with radius 5 give radius 3, a bar with fully
    // round ends.
    RoundRect(float cx, float cy, float hw, float hh, float r, float angleDeg)
        : cx_(cx), cy_(cy), hw_(hw), hh_(hh), r_(std::min({r, hw, hh})) {
        float a = angleDeg * kPi / 180;
        c_ = std::cos(a);
        s_ = std::sin(a);
    }
    float dist(float x, float y) const override {
        float dx = x - cx_, dy = y - cy_;
        // screen y grows downward, so a counter-clockwise turn on screen is -a here
        float lx = c_ * dx - s_ * dy, ly = s_ * dx + c_ * dy;
        // Symmetry folds the point into one quadrant, measured from the box left after taking r_
        // off each side. For half sizes 9 and 3, radius 1.5 and a point 12 to the right, qx is 4.5
        // and qy is -1.5.
        float qx = std::fabs(lx) - (hw_ - r_), qy = std::fabs(ly) - (hh_ - r_);
        // The first term is the distance outside the inner box, the second the negative depth
        // inside it; one of them is always zero. Taking r_ off rounds the corners, so the point
        // above gives 4.5 - 1.5 = 3.
        return len(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r_;
    }
    Box bounds() const override {
        // Half the diagonal reaches the corners at every angle, so the box needs no knowledge of
        // the rotation.
        float e = len(hw_, hh_);
        return {cx_ - e, cy_ - e, cx_ + e, cy_ + e};
    }

private:
    float cx_, cy_, hw_, hh_, r_, c_ = 1, s_ = 0;
};

class Polygon final : public Shape {
public:
    explicit Polygon(std::vector<Vec> p) : p_(std::move(p)) {
        // Starts inside out so that the first point sets all four sides. With no points it stays
        // inverted and forBox visits no pixels.
        b_ = {1e9f, 1e9f, -1e9f, -1e9f};
        for (auto& v : p_) {
            b_.x0 = std::min(b_.x0, v.x);
            b_.y0 = std::min(b_.y0, v.y);
            b_.x1 = std::max(b_.x1, v.x);
            b_.y1 = std::max(b_.y1, v.y);
        }
    }
    float dist(float x, float y) const override {
        size_t n = p_.size();
        float d = 1e9f;
        bool inside = false;
        // j trails i and starts at the last point, so the closing edge is covered without
        // repeating the first point in the list.
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            Vec a = p_[j], b = p_[i];
            float ex = b.x - a.x, ey = b.y - a.y;
            float wx = x - a.x, wy = y - a.y;
            // Projects the point onto the edge and clamps to its ends. The floor keeps the
            // division defined when two neighbouring points coincide; t is then 0 and the distance
            // is to that point.
            float t = clamp01((wx * ex + wy * ey) / std::max(1e-9f, ex * ex + ey * ey));
            d = std::min(d, len(wx - ex * t, wy - ey * t));
            // Even-odd test: each edge crossed by a ray to the right flips inside, so the winding
            // direction does not matter. The strict comparison on both ends counts a shared vertex
            // once and skips horizontal edges, which keeps b.y - a.y from being zero.
            if (((a.y > y) != (b.y > y)) && (x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)) inside = !inside;
        }
        return inside ? -d : d;
    }
    Box bounds() const override { return b_; }

private:
    std::vector<Vec> p_;
    Box b_;
};

class Capsule final : public Shape {
public:
    Capsule(Vec a, Vec b, float r) : a_(a), b_(b), r_(r) {}
    float dist(float x, float y) const override {
        float ex = b_.x - a_.x, ey = b_.y - a_.y;
        float wx = x - a_.x, wy = y - a_.y;
        // Same clamped projection as in Polygon; equal end points give t = 0, and the capsule
        // becomes a circle.
        float t = clamp01((wx * ex + wy * ey) / std::max(1e-9f, ex * ex + ey * ey));
        return len(wx - ex * t, wy - ey * t) - r_;
    }
    Box bounds() const override {
        return {std::min(a_.x, b_.x) - r_, std::min(a_.y, b_.y) - r_, std::max(a_.x, b_.x) + r_,
                std::max(a_.y, b_.y) + r_};
    }

private:
    Vec a_, b_;
    float r_;
};

enum class Op : std::uint8_t { Unite, Subtract, Intersect };

class Combine final : public Shape {
public:
    Combine(ShapeP a, ShapeP b, Op op) : a_(std::move(a)), b_(std::move(b)), op_(op) {}
    // Negating db turns b inside out, so Subtract is an intersection with everything outside b. A
    // point 5 deep in a and 2 deep in b gives max(-5, 2) = 2, which is outside.
    float dist(float x, float y) const override {
        float da = a_->dist(x, y), db = b_->dist(x, y);
        switch (op_) {
            case Op::Unite:
                return std::min(da, db);
            case Op::Subtract:
                return std::max(da, -db);
            case Op::Intersect:
                return std::max(da, db);
        }
        return da;
    }
    Box bounds() const override {
        Box p = a_->bounds(), q = b_->bounds();
        if (op_ == Op::Unite)
            return {std::min(p.x0, q.x0), std::min(p.y0, q.y0), std::max(p.x1, q.x1), std::max(p.y1, q.y1)};
        // Subtract and Intersect can only remove parts of a, so its box still covers the result. A
        // loose box costs time, whereas a tight one that missed pixels would cut the shape.
        return p;
    }

private:
    ShapeP a_, b_;
    Op op_;
};

class Offset final : public Shape {
public:
    Offset(ShapeP s, float d, bool band) : s_(std::move(s)), d_(d), band_(band) {}
    float dist(float x, float y) const override {
        float v = s_->dist(x, y);
        // Taking d_ off moves the edge outward by d_. With band_ the sign is dropped first, so
        // both sides of the edge count: for d_ 1.5 a point 1 inside gives -0.5 and a point 2
        // outside gives 0.5.
        return band_ ? std::fabs(v) - d_ : v - d_;
    }
    // A negative d_ shrinks the shape, and the original box is kept because it still covers it.
    Box bounds() const override { return s_->bounds().grown(std::max(d_, 0.f)); }

private:
    ShapeP s_;
    float d_;
    bool band_;
};

class Transformed final : public Shape {
public:
    // k must be positive, since dist divides by it and bounds uses it as a length factor.
    Transformed(ShapeP s, float px, float py, float angleDeg, float k) : s_(std::move(s)), px_(px), py_(py), k_(k) {
        float a = angleDeg * kPi / 180;
        c_ = std::cos(a);
        s2_ = std::sin(a);
    }
    float dist(float x, float y) const override {
        // The sample is moved back into the untransformed shape's space instead of moving the
        // shape.
        float dx = (x - px_) / k_, dy = (y - py_) / k_;
        // inverse of a counter-clockwise (on screen) turn
        float lx = c_ * dx - s2_ * dy, ly = s2_ * dx + c_ * dy;
        // Multiplying by k_ returns to canvas pixels and keeps the soft edge one pixel wide. For a
        // circle of radius 10 at the pivot and k 2, a sample 24 away is looked up at 12, gives 2
        // and returns 4, matching the scaled radius of 20.
        return s_->dist(px_ + lx, py_ + ly) * k_;
    }
    Box bounds() const override {
        Box b = s_->bounds();
        // The corner farthest from the pivot sets the radius of a circle that holds the shape at
        // any angle.
        float e = 0;
        for (float x : {b.x0, b.x1})
            for (float y : {b.y0, b.y1}) e = std::max(e, len(x - px_, y - py_));
        e *= k_;
        return {px_ - e, py_ - e, px_ + e, py_ + e};
    }

private:
    ShapeP s_;
    float px_, py_, k_, c_ = 1, s2_ = 0;
};

}  // namespace

Rgba hex(std::uint32_t rgb, float a) {
    return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, a};
}
Rgba grey(float v, float a) { return {v, v, v, a}; }
// t is not clamped, so values outside 0..1 run past the end colours; callers limit it themselves.
Rgba mix(const Rgba& p, const Rgba& q, float t) {
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
}
Rgba withAlpha(Rgba c, float a) {
    c.a = a;
    return c;
}

Paint Paint::solid(Rgba c) {
    Paint p;
    p.c0 = p.c1 = c;
    return p;
}
Paint Paint::linear(Vec from, Rgba c0, Vec to, Rgba c1) {
    Paint p;
    p.kind = Kind::Linear;
    p.p0 = from;
    p.p1 = to;
    p.c0 = c0;
    p.c1 = c1;
    return p;
}
Paint Paint::radial(Vec centre, float radius, Rgba inner, Rgba outer) {
    Paint p;
    p.kind = Kind::Radial;
    p.p0 = centre;
    p.radius = radius;
    p.c0 = inner;
    p.c1 = outer;
    return p;
}
Rgba Paint::at(float x, float y) const {
    switch (kind) {
        case Kind::Solid:
            return c0;
        case Kind::Linear: {
            float ex = p1.x - p0.x, ey = p1.y - p0.y;
            // Position along the line from p0 to p1 as a fraction. From y 10 to y 30, a sample at
            // y 25 gives 15 * 20 / 400 = 0.75. Beyond the ends the end colours continue, and equal
            // end points give c0 everywhere.
            float t = ((x - p0.x) * ex + (y - p0.y) * ey) / std::max(1e-9f, ex * ex + ey * ey);
            return mix(c0, c1, clamp01(t));
        }
        case Kind::Radial:
            return mix(c0, c1, clamp01(len(x - p0.x, y - p0.y) / radius));
    }
    return c0;
}

ShapeP circle(float cx, float cy, float r) { return std::make_shared<Circle>(cx, cy, r); }
ShapeP ellipse(float cx, float cy, float rx, float ry) { return std::make_shared<Ellipse>(cx, cy, rx, ry); }
ShapeP roundRect(float cx, float cy, float hw, float hh, float radius, float angleDeg) {
    return std::make_shared<RoundRect>(cx, cy, hw, hh, radius, angleDeg);
}
ShapeP rect(float x0, float y0, float x1, float y1) {
    return roundRect((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2, 0);
}
ShapeP polygon(std::vector<Vec> pts) { return std::make_shared<Polygon>(std::move(pts)); }
// r reaches the vertices, not the sides. Because y grows downward, angles here and in star turn
// clockwise on screen, the opposite of roundRect and transformed; the default of -90 puts the
// first vertex at the top.
ShapeP regular(float cx, float cy, float r, int sides, float angleDeg) {
    std::vector<Vec> p;
    for (int i = 0; i < sides; ++i) {
        float a = (angleDeg + 360.f * i / sides) * kPi / 180;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return polygon(std::move(p));
}
ShapeP star(float cx, float cy, float rOuter, float rInner, int points, float angleDeg) {
    std::vector<Vec> p;
    // Outer and inner vertices alternate, so five points make ten vertices 36 degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        float r = (i % 2) ? rInner : rOuter;
        float a = (angleDeg + 180.f * i / points) * kPi / 180;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return polygon(std::move(p));
}
ShapeP capsule(Vec a, Vec b, float r) { return std::make_shared<Capsule>(a, b, r); }
ShapeP unite(ShapeP a, ShapeP b) { return std::make_shared<Combine>(a, b, Op::Unite); }
ShapeP subtract(ShapeP a, ShapeP b) { return std::make_shared<Combine>(a, b, Op::Subtract); }
ShapeP intersect(ShapeP a, ShapeP b) { return std::make_shared<Combine>(a, b, Op::Intersect); }
ShapeP offset(ShapeP s, float d) { return std::make_shared<Offset>(s, d, false); }
// The offset takes a distance to each side of the edge, hence half the width.
ShapeP outline(ShapeP s, float width) { return std::make_shared<Offset>(s, width / 2, true); }
ShapeP transformed(ShapeP s, float px, float py, float angleDeg, float k) {
    return std::make_shared<Transformed>(s, px, py, angleDeg, k);
}

// All zeros is fully transparent. Widening w first keeps the product from overflowing int.
Canvas::Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h * 4, 0.f) {}

// Overwrites the pixels without blending, and multiplies by alpha because the buffer is
// premultiplied.
void Canvas::clear(Rgba c) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            float* p = at(x, y);
            p[0] = c.r * c.a;
            p[1] = c.g * c.a;
            p[2] = c.b * c.a;
            p[3] = c.a;
        }
}

// Takes a straight colour and premultiplies it while blending. Coordinates off the canvas are
// ignored, which drawText relies on near the borders. White at alpha 0.5 and coverage 0.5 over
// opaque black gives a = 0.25, so the colour becomes 0.25 and alpha stays 1.
void Canvas::blendPixel(int x, int y, Rgba c, float coverage) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    float a = clamp01(c.a * coverage);
    if (a <= 0) return;
    float* p = at(x, y);
    float k = 1 - a;
    p[0] = c.r * a + p[0] * k;
    p[1] = c.g * a + p[1] * k;
    p[2] = c.b * a + p[2] * k;
    p[3] = a + p[3] * k;
}

namespace {
// Calls f with the pixel index and its centre for each pixel of the box that is on the canvas. The
// extra pixel on each side leaves room for the soft edge: bounds of 118..138 visit 117..139. A box
// wholly off the canvas gives an empty range.
template <class F>
void forBox(int w, int h, Box b, F f) {
    int x0 = std::max(0, static_cast<int>(std::floor(b.x0)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(b.y0)) - 1);
    int x1 = std::min(w - 1, static_cast<int>(std::ceil(b.x1)) + 1);
    int y1 = std::min(h - 1, static_cast<int>(std::ceil(b.y1)) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) f(x, y, x + 0.5f, y + 0.5f);
}
}  // namespace

void Canvas::fill(const Shape& s, const Paint& p, float opacity) {
    forBox(w_, h_, s.bounds(), [&](int x, int y, float fx, float fy) {
        // Coverage falls from 1 half a pixel inside the edge to 0 half a pixel outside; a distance
        // of -0.2 gives 0.7.
        float cov = clamp01(0.5f - s.dist(fx, fy));
        if (cov > 0) blendPixel(x, y, p.at(fx, fy), cov * opacity);
    });
}

void Canvas::stroke(const ShapeP& s, float width, Rgba c, float opacity) { fill(outline(s, width), c, opacity); }

void Canvas::glow(const ShapeP& s, float radius, Rgba c, float strength) {
    forBox(w_, h_, s->bounds().grown(radius), [&](int x, int y, float fx, float fy) {
        float d = s->dist(fx, fy);
        // The whole inside gets full strength, so a glow also tints the shape's interior. Squaring
        // t below softens the tail: with radius 40, a pixel 20 outside has t = 0.5 and a quarter
        // of the strength.
        float t = d <= 0 ? 1 : clamp01(1 - d / radius);
        if (t > 0) blendPixel(x, y, c, t * t * strength);
    });
}

void Canvas::draw(const Canvas& src, int dx, int dy, float opacity) {
    for (int y = 0; y < src.h_; ++y)
        for (int x = 0; x < src.w_; ++x) {
            int tx = x + dx, ty = y + dy;
            if (tx < 0 || ty < 0 || tx >= w_ || ty >= h_) continue;
            const float* s = src.at(x, y);
            float a = s[3] * opacity;
            if (a <= 0) continue;
            float* p = at(tx, ty);
            float k = 1 - a;
            // The source is already premultiplied, so its colour is scaled by opacity alone;
            // blendPixel would multiply by alpha a second time.
            p[0] = s[0] * opacity + p[0] * k;
            p[1] = s[1] * opacity + p[1] * k;
            p[2] = s[2] * opacity + p[2] * k;
            p[3] = a + p[3] * k;
        }
}

void Canvas::erase(const ShapeP& s, float amount) {
    forBox(w_, h_, s->bounds(), [&](int x, int y, float fx, float fy) {
        float cov = clamp01(0.5f - s->dist(fx, fy)) * amount;
        if (cov <= 0) return;
        float* p = at(x, y);
        // All four channels shrink together, because lowering alpha alone would leave the
        // premultiplied colour too bright for it.
        for (int i = 0; i < 4; ++i) p[i] *= 1 - cov;
    });
}

std::vector<std::uint8_t> Canvas::toRgba8() const {
    std::vector<std::uint8_t> out(static_cast<size_t>(w_) * h_ * 4);
    for (size_t i = 0; i < static_cast<size_t>(w_) * h_; ++i) {
        const float* p = &px_[i * 4];
        float a = clamp01(p[3]);
        auto q = [](float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255)); };
        // Avoids dividing by a tiny alpha. Nothing visible is lost, as alpha below 1/512 would
        // round to 0 in eight bits anyway.
        if (a < 1.f / 512) {
            out[i * 4 + 0] = out[i * 4 + 1] = out[i * 4 + 2] = out[i * 4 + 3] = 0;
            continue;
        }
        // Dividing by alpha restores the straight colour: red 0.25 at alpha 0.5 becomes 0.5 and is
        // stored as 128.
        out[i * 4 + 0] = q(p[0] / a);
        out[i * 4 + 1] = q(p[1] / a);
        out[i * 4 + 2] = q(p[2] / a);
        out[i * 4 + 3] = q(a);
    }
    return out;
}

// ---- text ----

namespace {
std::mutex gTextMutex;  // FreeType is not safe to use from several threads at once
std::string gFontFolder;
// Keyed by file and size. The fonts stay in the map, so pointers handed out by font remain usable.
std::map<std::pair<std::string, int>, TTF_Font*> gFonts;

// The caller must hold gTextMutex. A failed open is stored as null too, so the same file and size
// are not tried again.
TTF_Font* font(const std::string& file, int size) {
    auto key = std::make_pair(file, size);
    auto it = gFonts.find(key);
    if (it != gFonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont((gFontFolder + "/" + file).c_str(), size);
    gFonts[key] = f;
    return f;
}

// Coverage mask of a text line, with a margin for glow and outline.
struct Mask {
    int w = 0, h = 0;
    std::vector<float> a;
    float& at(int x, int y) { return a[static_cast<size_t>(y) * w + x]; }
    // Reading outside gives 0, which lets the filters below run their windows over the border; at
    // has no such check.
    float get(int x, int y) const {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        return a[static_cast<size_t>(y) * w + x];
    }
};

// Three rounds of a horizontal and then a vertical box average come close to a Gaussian blur. Each
// round spreads by r, so the mask needs an empty margin of 3 * r. Using tmp keeps each direction
// from reading values it has just written.
Mask blurred(const Mask& m, int r) {
    Mask out = m;
    for (int pass = 0; pass < 3; ++pass) {
        Mask tmp = out;
        for (int y = 0; y < m.h; ++y)
            for (int x = 0; x < m.w; ++x) {
                float s = 0;
                for (int k = -r; k <= r; ++k) s += out.get(x + k, y);
                tmp.at(x, y) = s / (2 * r + 1);
            }
        for (int y = 0; y < m.h; ++y)
            for (int x = 0; x < m.w; ++x) {
                float s = 0;
                for (int k = -r; k <= r; ++k) s += tmp.get(x, y + k);
                out.at(x, y) = s / (2 * r + 1);
            }
    }
    return out;
}

Mask dilated(const Mask& m, float r) {
    Mask out = m;
    int ri = static_cast<int>(std::ceil(r));
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            float best = 0;
            for (int dy = -ri; dy <= ri; ++dy)
                for (int dx = -ri; dx <= ri; ++dx) {
                    float d = len(static_cast<float>(dx), static_cast<float>(dy));
                    // Weights fall off over the last pixel of the disc, giving the outline a soft
                    // edge. For r 2, an offset of 1 counts fully and an offset of 2 counts half.
                    if (d > r + 0.5f) continue;
                    float v = m.get(x + dx, y + dy) * clamp01(r + 0.5f - d);
                    best = std::max(best, v);
                }
            out.at(x, y) = best;
        }
    return out;
}
}  // namespace

bool initText(const std::string& fontFolder) {
    gFontFolder = fontFolder;
    return TTF_Init() == 0;
}

// Builds the mask under the lock and paints after releasing it, so the slow filters do not hold up
// other threads. If a font or surface cannot be had, it paints nothing and returns a zero size.
Vec drawText(Canvas& c, const std::string& utf8, float cx, float cy, const TextStyle& st) {
    Mask m;
    {
        std::lock_guard<std::mutex> lock(gTextMutex);
        int size = st.size;
        TTF_Font* f = font(st.font, size);
        if (!f) return {};
        if (st.maxWidth > 0) {
            int tw = 0, th = 0;
            // Steps down one size at a time and stops at 6, so very long text may still be wider
            // than maxWidth. A failed measurement also ends the loop.
            while (size > 6 && TTF_SizeUTF8(f, utf8.c_str(), &tw, &th) == 0 && tw > st.maxWidth) {
                --size;
                f = font(st.font, size);
                if (!f) return {};
            }
        }
        // White is only a carrier: the alpha channel holds the coverage, and the style's colours
        // are applied in paintMask.
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) return {};
        // This format has the bytes in R, G, B, A order on any machine, so byte 3 below is alpha.
        SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        if (!conv) return {};
        // Must hold the full reach of the glow and outline. With glowRadius 10 and outline 2 it is
        // 24, while the blur runs at radius 5 and spreads 15.
        int margin = static_cast<int>(std::ceil(st.glowRadius * 2 + st.outline + 2));
        m.w = conv->w + margin * 2;
        m.h = conv->h + margin * 2;
        m.a.assign(static_cast<size_t>(m.w) * m.h, 0.f);
        SDL_LockSurface(conv);
        for (int y = 0; y < conv->h; ++y) {
            // Rows are stepped by pitch, as they may be padded beyond four bytes per pixel.
            auto* row = static_cast<std::uint8_t*>(conv->pixels) + y * conv->pitch;
            for (int x = 0; x < conv->w; ++x) m.at(x + margin, y + margin) = row[x * 4 + 3] / 255.f;
        }
        SDL_UnlockSurface(conv);
        SDL_FreeSurface(conv);
    }
    int ox = static_cast<int>(std::lround(cx - m.w / 2.f));
    int oy = static_cast<int>(std::lround(cy - m.h / 2.f));
    auto paintMask = [&](const Mask& mk, Rgba col, float k) {
        for (int y = 0; y < mk.h; ++y)
            for (int x = 0; x < mk.w; ++x) c.blendPixel(x + ox, y + oy, col, clamp01(mk.get(x, y) * k));
    };
    // Painted from back to front: glow, outline, letters. Blurring thins the coverage, so the glow
    // is doubled, and paintMask clamps the result.
    if (st.glowRadius > 0) paintMask(blurred(m, std::max(1, static_cast<int>(st.glowRadius / 2))), st.glowColour, 2.0f);
    if (st.outline > 0) paintMask(dilated(m, st.outline), st.outlineColour, 1);
    paintMask(m, st.colour, 1);
    // Has to match the margin used to build the mask, or the returned text size would be wrong.
    int margin = static_cast<int>(std::ceil(st.glowRadius * 2 + st.outline + 2));
    return {static_cast<float>(m.w - margin * 2), static_cast<float>(m.h - margin * 2)};
}

}  // namespace art
