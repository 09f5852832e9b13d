// The engine's built-in firework burst: a dozen small squares thrown out
// from a point, slowing and fading within half a second. It is not an
// instance: no handler, query, count, cull or collision sees it, and it
// plays out whatever is active, a pause included. The world owns its
// particles (so a snapshot copies them), seeds them from its random source
// and draws them behind every instance but the backdrops.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw_list.h"
#include "engine/random.h"

namespace eng {

// Small, medium and large: the reach and the squares' size.
enum class BurstSize : std::uint8_t { Small = 0, Medium = 1, Large = 2 };

struct BurstParticle {
    double x = 0, y = 0;
    double hspeed = 0, vspeed = 0;
    double side = 0;  // the square's side in px
    int age = 0, life = 0;
    Rgb colour;
};

class Bursts {
public:
    static constexpr int kParticles = 12;
    static constexpr int kMaxLife = 30;  // steps: half a second
    // Instances this deep or deeper are backdrops: a full-screen picture there
    // would hide the bursts, so they are drawn over it.
    static constexpr double kBackdropDepth = 100000;

    // A burst at (x, y), its directions, speeds and lives drawn from rng.
    void add(Random& rng, double x, double y, BurstSize size, Rgb colour);
    // One step: each particle moves, slows and ages; spent ones go.
    void advance();
    // The squares that can reach the rectangle, as draw commands at depth.
    void draw(double x1, double y1, double x2, double y2, double depth, std::vector<DrawCmd>& out) const;
    void clear() { particles_.clear(); }
    const std::vector<BurstParticle>& particles() const { return particles_; }

private:
    std::vector<BurstParticle> particles_;
};

}  // namespace eng
