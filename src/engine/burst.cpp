/*
 * Keeps short-lived square particles in one list: add appends a ring of them, advance moves, slows
 * and ages them, and draw turns those touching the given rectangle into filled rectangles. Age
 * over life drives both fading and shrinking.
 */
#include "engine/burst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

// Per size: the starting speed range (px a step) and the square's side.
struct BurstLook {
    double minSpeed, maxSpeed, side;
};
constexpr BurstLook kLooks[] = {{2.5, 4.5, 4}, {4, 7, 6}, {6, 10, 8}};
// Each step a particle keeps this share of its speed.
constexpr double kDrag = 0.88;
constexpr int kMinLife = 20;

}  // namespace

void Bursts::add(Random& rng, double x, double y, BurstSize size, Rgb colour) {
    // A size past the end of the table uses the last look.
    const BurstLook& look = kLooks[std::min<std::size_t>(static_cast<std::size_t>(size), std::size(kLooks) - 1)];
    // Evenly round the point, each one nudged, so a burst never clumps.
    const double slice = 2 * std::numbers::pi / kParticles;
    for (int n = 0; n < kParticles; ++n) {
        const double a = slice * (n + rng.unit() * 0.8);
        const double v = look.minSpeed + (look.maxSpeed - look.minSpeed) * rng.unit();
        BurstParticle p;
        p.x = x;
        p.y = y;
        p.hspeed = std::cos(a) * v;
        p.vspeed = -std::sin(a) * v;
        p.side = look.side;
        // With unit() below 1, the + 1 lets the cast reach kMaxLife itself.
        p.life = kMinLife + static_cast<int>(rng.unit() * (kMaxLife - kMinLife + 1));
        p.colour = colour;
        particles_.push_back(p);
    }
}

void Bursts::advance() {
    for (BurstParticle& p : particles_) {
        p.x += p.hspeed;
        p.y += p.vspeed;
        // Slowing after the move lets the first step run at full speed. Total travel stays under
        // speed / 0.12, so 6 px a step covers less than 50 px.
        p.hspeed *= kDrag;
        p.vspeed *= kDrag;
        ++p.age;
    }
    // Dropping a particle once age reaches life keeps the alpha in draw above zero.
    std::erase_if(particles_, [](const BurstParticle& p) { return p.age >= p.life; });
}

void Bursts::draw(double x1, double y1, double x2, double y2, double depth, std::vector<DrawCmd>& out) const {
    for (const BurstParticle& p : particles_) {
        const double left = 1 - static_cast<double>(p.age) / p.life;
        // Half the side: 6 px gives 3 when new, nearing 1.5 at the end.
        const double h = p.side * (0.5 + 0.5 * left) / 2;
        if (p.x + h < x1 || p.x - h > x2 || p.y + h < y1 || p.y - h > y2) continue;
        DrawCmd c;
        c.kind = DrawKind::Rect;
        c.x = p.x - h;
        c.y = p.y - h;
        c.x2 = p.x + h;
        c.y2 = p.y + h;
        c.filled = true;
        c.blend = p.colour;
        c.alpha = left;
        c.depth = depth;
        out.push_back(std::move(c));
    }
}

}  // namespace eng
