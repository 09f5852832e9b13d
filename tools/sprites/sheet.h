// The sprite list: every group file adds its sprites here, with the frame
// size, origin, collision mask and a function that paints one frame.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "canvas.h"

namespace art {

// Collision mask in frame pixels, half-open [l, r) x [t, b).
struct MaskBox {
    int l = 0, t = 0, r = 0, b = 0;
};

struct SpriteDef {
    std::string name;
    int frames = 1;
    int w = 0, h = 0;
    int xorigin = 0, yorigin = 0;
    std::optional<MaskBox> mask;
    // Paints frame `frame` (0-based) on a clear canvas of w by h.
    std::function<void(Canvas&, int frame)> paint;
};

class Registry {
public:
    void add(SpriteDef d) { defs_.push_back(std::move(d)); }
    const std::vector<SpriteDef>& all() const { return defs_; }

private:
    std::vector<SpriteDef> defs_;
};

// A small deterministic random source for decoration (not std distributions,
// whose results differ between standard libraries).
class Rng {
public:
    explicit Rng(std::uint32_t seed) : s_(seed * 2654435761u + 0x9E3779B9u) {
        if (s_ == 0) s_ = 1;  // xorshift never leaves zero
    }
    std::uint32_t next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    float uniform(float lo = 0, float hi = 1) { return lo + (hi - lo) * (next() >> 8) / 16777216.f; }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint32_t s_;
};

// A family member's name: the stem, n in two digits, the tail
// ("S_ARANA_", 7, "_new" gives S_ARANA_07_new).
inline std::string numbered(const char* stem, int n, const char* tail = "") {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s%02d%s", stem, n, tail);
    return buf;
}

// The groups, one file each.
void addStartup(Registry& r);
void addMenus(Registry& r);
void addBrowsers(Registry& r);
void addLevel(Registry& r);
void addIcons(Registry& r);
void addDeaths(Registry& r);
void addPause(Registry& r);
void addEffects(Registry& r);
void addBackdrops(Registry& r);
void addTiles(Registry& r);
void addPieces(Registry& r);
void addVehicles(Registry& r);
// The vehicles that draw their own sprite, and the dragon's follower.
void addSelfDrawn(Registry& r);
// After the icons, vehicles and deaths: it paints from their sprites.
void addGarage(Registry& r);
void addDecor(Registry& r);

}  // namespace art
