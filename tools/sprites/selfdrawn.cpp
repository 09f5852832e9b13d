// The vehicles that draw their own sprite (beat, rei, meteor, star, dragon)
// and the dragon's follower. The game never mirrors or turns these, so each
// sprite is drawn to read right in every case that shows it:
// - the beat's and rei's NORMAL sprite serves a rightward run with the
//   ground below and a leftward run with it above, their GRAV sprite the
//   other two; so each is symmetric under a half turn (a body leaning into
//   the run reads the same both ways), and GRAV is NORMAL mirrored;
// - the meteor dives toward its ground in either run direction: it is
//   symmetric left to right, its tail away from the ground;
// - the star's and the dragon's two sprites are the two run directions.
// Frames are 128 px with the origin at the centre, like the cube's, and the
// mask is the player's, so the size 0.5 flies a body one grid cell big.
#include <cmath>

#include "sheet.h"
#include "style.h"

namespace art {

namespace {

using namespace style;

constexpr int kSize = 128;
constexpr float kMid = 64;
constexpr float kPi = 3.14159265f;
constexpr int kFrames = 8;
const MaskBox kPlayerMask{8, 8, 120, 120};

// Mirrors a point across the frame's vertical or horizontal middle.
Vec flipX(Vec p, bool on) { return on ? Vec{kSize - p.x, p.y} : p; }
Vec flipY(Vec p, bool on) { return on ? Vec{p.x, kSize - p.y} : p; }

float phase(int f) { return static_cast<float>(f) / kFrames; }

// A parallelogram leaning into the run ("/"; mirrored "\"), squashed by k
// toward the middle.
ShapeP leaningBody(bool mirrored, float k) {
    auto p = [&](float x, float y) { return flipX({x, kMid + (y - kMid) * k}, mirrored); };
    return polygon({p(20, 100), p(84, 100), p(108, 28), p(44, 28)});
}

// The beat: a leaning block that throbs to the beat. Frame 0 is the ground
// pose: squat and still, with no ring.
void paintBeat(Canvas& c, int f, bool mirrored) {
    const float t = phase(f);
    const float k = f == 0 ? 0.82f : 0.9f + 0.1f * std::sin(t * 2 * kPi);
    ShapeP body = leaningBody(mirrored, k);
    if (f > 0) {
        const float r = 34 + 26 * t;
        c.fill(outline(circle(kMid, kMid, r), 3), withAlpha(kMagenta, 0.7f * (1 - t)));
    }
    c.glow(body, 9, withAlpha(kMagenta, 0.8f));
    c.fill(body, Paint::linear({0, 28}, hex(0xFF7BE8), {0, 100}, hex(0x8A1070)));
    // A band across the middle and an eye at each far corner: half-turn
    // symmetric, so the picture leans the same way upside down.
    ShapeP band = intersect(offset(body, -6), rect(0, kMid - 7 * k, kSize, kMid + 7 * k));
    c.fill(band, withAlpha(kWhite, 0.85f));
    const Vec e1 = flipX({84, kMid - 22 * k}, mirrored), e2 = flipX({44, kMid + 22 * k}, mirrored);
    for (Vec e : {e1, e2}) {
        c.fill(circle(e.x, e.y, 6), kInk);
        c.fill(circle(e.x + 1.5f, e.y - 1.5f, 2.2f), kWhite);
    }
    c.fill(outline(body, 3), kInk);
}

// The rei: a leaning kite with a fin at each end that beats as it glides.
void paintRei(Canvas& c, int f, bool mirrored) {
    const float flap = std::sin(phase(f) * 2 * kPi);
    auto p = [&](float x, float y) { return flipX({x, y}, mirrored); };
    ShapeP body = polygon({p(18, 96), p(58, 84), p(110, 32), p(70, 44)});
    const float spread = 14 + 8 * flap;
    ShapeP fins = unite(polygon({p(96, 40), p(112, 40 + spread), p(84, 60)}),
                        polygon({p(32, 88), p(16, 88 - spread), p(44, 68)}));
    c.glow(unite(body, fins), 9, withAlpha(kCyan, 0.8f));
    c.fill(fins, Paint::linear({0, 20}, hex(0x9CFBFF), {0, 108}, hex(0x0C7C90)));
    c.fill(body, Paint::linear({0, 30}, hex(0xE8FFFF), {0, 100}, hex(0x19A9C2)));
    c.fill(capsule(p(36, 86), p(92, 42), 4), withAlpha(kWhite, 0.9f));
    c.fill(circle(p(78, 50).x, p(78, 50).y, 5), kInk);
    c.fill(circle(p(50, 78).x, p(50, 78).y, 5), kInk);
    c.fill(outline(body, 3), kInk);
    c.fill(outline(fins, 2.5f), kInk);
}

// The meteor: a burning rock with its flames streaming away from the ground
// (up under normal gravity; the GRAV sprite is it upside down).
void paintMeteor(Canvas& c, int f, bool flipped) {
    const float t = phase(f);
    auto p = [&](float x, float y) { return flipY({x, y}, flipped); };
    for (int k = 0; k < 3; ++k) {
        const float sway = 5 * std::sin((t + k / 3.f) * 2 * kPi);
        const float len = 40 + 8 * std::sin((t * 2 + k / 3.f) * 2 * kPi);
        const float x = kMid + (k - 1) * 14 + sway;
        ShapeP tongue = polygon({p(x - 12, 78), p(x + sway * 0.5f, 78 - len - 10), p(x + 12, 78)});
        c.fill(tongue, withAlpha(k == 1 ? kYellow : kOrange, 0.85f));
    }
    const Vec centre = p(kMid, 80);
    ShapeP rock = regular(centre.x, centre.y, 30, 7, t * 360 / 7);
    c.glow(rock, 10, withAlpha(kOrange, 0.9f));
    c.fill(rock, Paint::radial(p(kMid - 8, 72), 40, hex(0xFFD27A), hex(0x8A2A08)));
    c.fill(circle(p(kMid + 10, 88).x, p(kMid + 10, 88).y, 6), withAlpha(kInk, 0.6f));
    c.fill(circle(p(kMid - 12, 84).x, p(kMid - 12, 84).y, 4), withAlpha(kInk, 0.6f));
    c.fill(outline(rock, 3), kInk);
}

// The star: a spinning five-point star with sparks trailing behind the run.
void paintStar(Canvas& c, int f, bool left) {
    const float t = phase(f);
    for (int k = 0; k < 4; ++k) {
        const float d = 26 + k * 9;
        const Vec s = flipX({kMid - d, kMid + (k % 2 ? 8.f : -8.f)}, left);
        c.fill(star(s.x, s.y, 7 - k, 2.5f, 4, t * 90), withAlpha(kYellow, 0.8f - k * 0.17f));
    }
    ShapeP body = star(kMid, kMid, 46, 20, 5, -90 + t * 72);
    c.glow(body, 10, withAlpha(kYellow, 0.9f));
    c.fill(body, Paint::radial({kMid, kMid}, 46, hex(0xFFFBD0), hex(0xE0A000)));
    c.fill(circle(kMid, kMid, 10), withAlpha(kWhite, 0.9f));
    c.fill(outline(body, 3), kInk);
}

// The dragon, seen from the side, head toward the run and wings beating.
void paintDragon(Canvas& c, int f, bool left) {
    const float flap = std::sin(phase(f) * 2 * kPi);
    auto p = [&](float x, float y) { return flipX({x, y}, left); };
    ShapeP wing = polygon({p(54, 56), p(30, 56 - 34 * flap - 8), p(78, 52)});
    ShapeP tail = capsule(p(14, 72 + 6 * flap), p(42, 70), 6);
    ShapeP body = unite(ellipse(p(58, 70).x, p(58, 70).y, 26, 15), tail);
    ShapeP head = unite(roundRect(p(96, 60).x, p(96, 60).y, 18, 12, 6), capsule(p(74, 68), p(88, 62), 9));
    ShapeP horn = polygon({p(90, 50), p(84, 34), p(98, 48)});
    ShapeP all = unite(unite(body, head), unite(wing, horn));
    c.glow(all, 9, withAlpha(kLime, 0.75f));
    c.fill(wing, Paint::linear({0, 14}, hex(0xD8FF9C), {0, 60}, hex(0x3E8A10)));
    c.fill(unite(body, head), Paint::linear({0, 44}, hex(0xB8FF6A), {0, 90}, hex(0x2E7A0C)));
    c.fill(horn, hex(0xF2FFE0));
    for (int k = 0; k < 3; ++k) {
        const Vec s = p(44 + k * 11, 58);
        c.fill(regular(s.x, s.y, 4, 3), withAlpha(kWhite, 0.8f));
    }
    c.fill(circle(p(100, 57).x, p(100, 57).y, 4), kInk);
    c.fill(circle(p(101, 56).x, p(101, 56).y, 1.5f), kWhite);
    c.fill(capsule(p(104, 67), p(113, 66), 1.5f), kInk);
    c.fill(outline(all, 3), kInk);
}

// The follower: a halo of embers that rides with the dragon, the same both
// ways, upright and untinted.
void paintFollower(Canvas& c, int f) {
    const float t = phase(f);
    c.fill(outline(circle(kMid, kMid, 50), 4), withAlpha(kLime, 0.5f));
    for (int k = 0; k < 6; ++k) {
        const float a = (k / 6.f + t / 6) * 2 * kPi;
        const float r = 50;
        ShapeP ember = circle(kMid + r * std::cos(a), kMid + r * std::sin(a), 7 - (k % 2) * 2.5f);
        c.glow(ember, 6, withAlpha(kYellow, 0.7f));
        c.fill(ember, k % 2 ? kYellow : kLime);
    }
}

SpriteDef own(const char* name, std::function<void(Canvas&, int)> paint) {
    return {name, kFrames, kSize, kSize, kSize / 2, kSize / 2, kPlayerMask, std::move(paint)};
}

}  // namespace

void addSelfDrawn(Registry& r) {
    r.add(own("S_BEAT_NORMAL_01", [](Canvas& c, int f) { paintBeat(c, f, false); }));
    r.add(own("S_BEAT_GRAV_01", [](Canvas& c, int f) { paintBeat(c, f, true); }));
    r.add(own("S_REI_NORMAL_01", [](Canvas& c, int f) { paintRei(c, f, false); }));
    r.add(own("S_REI_GRAV_01", [](Canvas& c, int f) { paintRei(c, f, true); }));
    r.add(own("S_METEOR_NORMAL_01", [](Canvas& c, int f) { paintMeteor(c, f, false); }));
    r.add(own("S_METEOR_GRAV_01", [](Canvas& c, int f) { paintMeteor(c, f, true); }));
    r.add(own("S_ESTRELLA_NORMAL_01", [](Canvas& c, int f) { paintStar(c, f, false); }));
    r.add(own("S_ESTRELLA_NORMAL_02", [](Canvas& c, int f) { paintStar(c, f, true); }));
    r.add(own("S_DRAGON_NORMAL_01", [](Canvas& c, int f) { paintDragon(c, f, false); }));
    r.add(own("S_DRAGON_GRAV_01", [](Canvas& c, int f) { paintDragon(c, f, true); }));
    r.add(own("S_DRAGON_PRIMARIO", paintFollower));
}

}  // namespace art
