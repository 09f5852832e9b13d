// The icons of every vehicle but the cube, layer by layer, in the same
// three-layer scheme as the cube's: layer 1 (colour 1) the body and layer 2
// (colour 2) its pattern, both in white and greys; layer 3 (never tinted) the
// dark outline, windows and gloss. The robot, spider and swing have no layer
// 3, so their layer 2 carries the dark lines itself, in greys that stay dark
// under any tint.
//
// Every frame is 128 px with its origin at the centre, like the cube's, so
// the player's size 0.5 draws a vehicle one grid cell big. Icon n takes a
// body shape and a motif from two small families, picked so that
// neighbouring icons differ in both.
#include <cmath>
#include <cstdio>
#include <string>

#include "sheet.h"
#include "style.h"

namespace art {

namespace {

using namespace style;

constexpr int kSize = 128;
constexpr float kMid = 64;
constexpr float kPi = 3.14159265f;

// Greys only in tinted layers: a hue would shift the player's colour.
const Rgba kDark = grey(0.07f);
const Paint kBodyPaint = Paint::linear({0, 10}, grey(1), {0, 118}, grey(0.78f));
const Paint kPatternPaint = Paint::linear({0, 10}, grey(1), {0, 118}, grey(0.86f));

// Twelve motifs laid over an area centred on (cx, cy), s pixels across;
// the layer clips them to its body.
ShapeP motif(int k, float cx, float cy, float s) {
    const float h = s / 2;
    switch (k % 12) {
        case 0:
            return roundRect(cx, cy, h * 0.45f, h * 0.45f, 4);
        case 1:
            return outline(circle(cx, cy, h * 0.55f), h * 0.22f);
        case 2:
            return roundRect(cx, cy, h * 0.28f, s, 0, -45);
        case 3:
            return unite(rect(cx - s, cy - h * 0.55f, cx + s, cy - h * 0.25f),
                         rect(cx - s, cy + h * 0.15f, cx + s, cy + h * 0.45f));
        case 4:
            return unite(circle(cx - h * 0.45f, cy, h * 0.25f), circle(cx + h * 0.45f, cy, h * 0.25f));
        case 5:
            return unite(rect(cx - h * 0.18f, cy - s, cx + h * 0.18f, cy + s),
                         rect(cx - s, cy - h * 0.18f, cx + s, cy + h * 0.18f));
        case 6:
            return roundRect(cx, cy, h * 0.42f, h * 0.42f, 3, 45);
        case 7:
            return star(cx, cy, h * 0.6f, h * 0.26f, 5);
        case 8:
            return polygon({{cx - s, cy - h * 0.5f},
                            {cx, cy + h * 0.1f},
                            {cx + s, cy - h * 0.5f},
                            {cx + s, cy},
                            {cx, cy + h * 0.6f},
                            {cx - s, cy}});
        case 9:
            return rect(cx - s, cy, cx + s, cy + s);  // the lower half
        case 10:
            return regular(cx, cy, h * 0.55f, 3, 0);
        default:
            return unite(roundRect(cx, cy, h * 0.12f, h * 0.7f, 2, 45), roundRect(cx, cy, h * 0.12f, h * 0.7f, 2, -45));
    }
}

// The layer 3 that most families share: the outline of the body, the
// pattern's edge, a gloss and the family's own dark details.
void inkOutline(Canvas& c, const ShapeP& body, const ShapeP& pattern) {
    if (pattern) c.fill(outline(pattern, 2.5f), withAlpha(kInk, 0.85f));
    Box b = body->bounds();
    c.fill(intersect(offset(body, -5), rect(b.x0, b.y0, b.x1, b.y0 + (b.y1 - b.y0) * 0.3f)), withAlpha(kWhite, 0.2f));
    c.fill(outline(offset(body, -2.5f), 5), kInk);
}

// ---- ship: a hull seen from the side, nose to the right, with the cockpit
// well on top where the cube rider sits. 5 hulls x 10 motifs. The hull lies
// about the origin, within the ship's mask, so a ship at rest stands on its
// hull, not in the floor.
constexpr int kShips = 50;

ShapeP shipHull(int n) {
    switch (n % 5) {
        case 0:
            return polygon({{8, 72}, {22, 50}, {50, 50}, {58, 60}, {84, 60}, {122, 74}, {100, 92}, {16, 92}});
        case 1:
            return unite(polygon({{6, 58}, {40, 54}, {60, 62}, {82, 62}, {124, 78}, {88, 94}, {12, 90}}),
                         polygon({{6, 48}, {24, 48}, {36, 62}, {10, 68}}));
        case 2:
            return roundRect(66, 76, 56, 16, 14);
        case 3:
            return unite(polygon({{10, 82}, {30, 56}, {54, 58}, {62, 66}, {96, 66}, {124, 80}, {96, 94}, {18, 94}}),
                         polygon({{20, 54}, {42, 42}, {46, 58}}));
        default:
            return unite(roundRect(60, 78, 52, 13, 6), polygon({{80, 66}, {124, 78}, {80, 90}}));
    }
}

ShapeP shipPattern(int n) { return intersect(motif(n / 5, 70, 76, 52), offset(shipHull(n), -8)); }

void shipLayer1(Canvas& c, int n) { c.fill(shipHull(n), kBodyPaint); }
void shipLayer2(Canvas& c, int n) { c.fill(shipPattern(n), kPatternPaint); }
void shipLayer3(Canvas& c, int n) {
    ShapeP hull = shipHull(n);
    inkOutline(c, hull, shipPattern(n));
    // exhaust at the back, a porthole at the front
    c.fill(roundRect(12, 78, 5, 8, 2), kInk);
    c.fill(circle(100, 76, 5.5f), kInk);
    c.fill(circle(101.5f, 74.5f, 2), kWhite);
}

// ---- ball: a disc that rolls, so every motif is lopsided enough to show
// the turn. 11 motifs x 4 variants.
constexpr int kBalls = 44;

ShapeP ballBody() { return circle(kMid, kMid, 56); }
ShapeP ballPattern(int n) {
    const int v = n / 11;
    ShapeP m = motif(n % 11, kMid + 10, kMid - 8, 70);
    if (v >= 2) m = transformed(m, kMid, kMid, 45, 1.1f);
    m = intersect(m, circle(kMid, kMid, 46));
    if (v % 2) m = subtract(circle(kMid, kMid, 46), m);
    return m;
}

void ballLayer1(Canvas& c, int) { c.fill(ballBody(), kBodyPaint); }
void ballLayer2(Canvas& c, int n) {
    c.fill(ballPattern(n), kPatternPaint);
    if (n / 11 >= 2) c.fill(outline(circle(kMid, kMid, 50), 5), kPatternPaint);
}
void ballLayer3(Canvas& c, int n) {
    inkOutline(c, ballBody(), ballPattern(n));
    c.fill(circle(kMid, kMid, 9), kInk);
    c.fill(circle(kMid, kMid, 4), grey(0.85f));
}

// ---- UFO: a saucer with a dome; the cube rider sits in the dome.
// 5 saucers x 7 motifs.
constexpr int kUfos = 35;

ShapeP ufoDisc(int n) {
    const float w = 60 - (n % 5) * 3.f, h = 15 + (n % 5) * 2.f;
    return unite(ellipse(kMid, 84, w, h), roundRect(kMid, 100, w * 0.45f, 6, 4));
}
ShapeP ufoDome(int n) {
    const float r = 28 + (n % 3) * 4.f;
    return intersect(ellipse(kMid, 80, r, r * (n % 2 ? 1.15f : 0.9f)), rect(0, 0, 128, 82));
}
ShapeP ufoBody(int n) { return unite(ufoDisc(n), ufoDome(n)); }
ShapeP ufoPattern(int n) { return intersect(motif(n / 5 + 2 * (n % 5), kMid, 76, 64), offset(ufoBody(n), -6)); }

void ufoLayer1(Canvas& c, int n) { c.fill(ufoBody(n), kBodyPaint); }
void ufoLayer2(Canvas& c, int n) { c.fill(ufoPattern(n), kPatternPaint); }
void ufoLayer3(Canvas& c, int n) {
    inkOutline(c, ufoBody(n), ufoPattern(n));
    c.fill(outline(ufoDome(n), 3), withAlpha(kInk, 0.9f));
    for (int i = -2; i <= 2; ++i) c.fill(circle(kMid + i * 18.f, 92, 3), kWhite);
}

// ---- wave: a dart that the wave turns to its heading. 4 darts x 9 motifs.
constexpr int kWaves = 36;

ShapeP waveDart(int n) {
    switch (n % 4) {
        case 0:
            return polygon({{14, 26}, {118, 64}, {14, 102}, {36, 64}});
        case 1:
            return polygon({{10, 34}, {118, 64}, {10, 94}});
        case 2:
            return unite(polygon({{24, 30}, {118, 64}, {24, 98}}), rect(8, 52, 40, 76));
        default:
            return polygon({{12, 20}, {60, 44}, {118, 64}, {60, 84}, {12, 108}, {30, 64}});
    }
}
ShapeP wavePattern(int n) { return intersect(motif(n / 4, 56, 64, 52), offset(waveDart(n), -7)); }

void waveLayer1(Canvas& c, int n) { c.fill(waveDart(n), kBodyPaint); }
void waveLayer2(Canvas& c, int n) { c.fill(wavePattern(n), kPatternPaint); }
void waveLayer3(Canvas& c, int n) {
    inkOutline(c, waveDart(n), wavePattern(n));
    c.fill(circle(80, 60, 5), kInk);
}

// ---- robot: a boxy head on two legs. Icons 1 to 26: 13 motifs x 2 heads.
// The running sprite is an 8-picture stride; the rising sheet holds each
// icon's legs drawn together, one still picture per icon.
constexpr int kRobots = 26;
constexpr int kRobotRun = 8;

ShapeP robotHead(int n) {
    const int k = (n - 1) / 13;
    return k == 0 ? roundRect(kMid, 44, 36, 30, 8) : roundRect(kMid, 46, 40, 26, 16);
}

// The legs at a phase of the stride (0..1); rising (phase < 0) tucks them.
ShapeP robotLegs(float phase) {
    if (phase < 0) return unite(roundRect(48, 90, 9, 16, 4, 20), roundRect(80, 90, 9, 16, 4, -20));
    const float a = std::sin(phase * 2 * kPi) * 22;
    auto leg = [](float hipX, float deg) {
        ShapeP thigh = roundRect(hipX, 90, 8, 20, 4);
        ShapeP foot = roundRect(hipX + 8, 110, 14, 6, 3);
        return transformed(unite(thigh, foot), hipX, 72, deg);
    };
    return unite(leg(52, a), leg(76, -a));
}

ShapeP robotBody(int n, float phase) { return unite(robotHead(n), robotLegs(phase)); }
ShapeP robotPattern(int n) { return intersect(motif((n - 1) % 13, kMid, 44, 54), offset(robotHead(n), -7)); }

void robotLayer1(Canvas& c, int n, float phase) { c.fill(robotBody(n, phase), kBodyPaint); }
void robotLayer2(Canvas& c, int n, float phase) {
    c.fill(robotPattern(n), kPatternPaint);
    // no layer 3: the dark lines live here
    c.fill(outline(robotPattern(n), 2.5f), kDark);
    c.fill(outline(offset(robotBody(n, phase), -2), 4), kDark);
    c.fill(roundRect(76, 40, 9, 7, 2), kDark);
    c.fill(roundRect(78, 38, 3, 2.5f, 1), grey(0.95f));
}

// ---- spider: a dome on four jointed legs. 17 icons: 17 motifs over the
// body; the running sprite is an 8-picture scuttle.
constexpr int kSpiders = 17;
constexpr int kSpiderRun = 8;

ShapeP spiderDome(int n) {
    return intersect(ellipse(kMid, 66, 40 - (n / 12) * 6.f, 30 + (n / 12) * 4.f), rect(0, 0, 128, 74));
}
ShapeP spiderLegs(float phase) {
    ShapeP s;
    for (int i = 0; i < 4; ++i) {
        const float side = i < 2 ? -1.f : 1.f, base = kMid + side * (14 + (i % 2) * 14);
        const float lift = std::max(0.f, std::sin((phase + i * 0.25f) * 2 * kPi)) * 10;
        ShapeP leg = unite(capsule({base, 70}, {base + side * 16, 84 - lift}, 4.5f),
                           capsule({base + side * 16, 84 - lift}, {base + side * 20, 112 - lift}, 4));
        s = s ? unite(s, leg) : leg;
    }
    return s;
}
ShapeP spiderBody(int n, float phase) { return unite(spiderDome(n), spiderLegs(phase)); }
ShapeP spiderPattern(int n) { return intersect(motif(n + 3, kMid, 56, 48), offset(spiderDome(n), -6)); }

void spiderLayer1(Canvas& c, int n, float phase) { c.fill(spiderBody(n, phase), kBodyPaint); }
void spiderLayer2(Canvas& c, int n, float phase) {
    c.fill(spiderPattern(n), kPatternPaint);
    c.fill(outline(spiderPattern(n), 2.5f), kDark);
    c.fill(outline(offset(spiderBody(n, phase), -2), 4), kDark);
    for (float x : {54.f, 74.f}) c.fill(circle(x, 60, 4.5f), kDark);
}

// ---- swing: a winged pod; gravity shows only in its flame, so the pod is
// drawn level. 9 icons, two layers.
constexpr int kSwings = 9;

ShapeP swingBody(int n) {
    ShapeP pod = ellipse(kMid, kMid, 40, 26);
    const float span = 18 + (n % 3) * 6.f;
    ShapeP wings =
        unite(polygon({{44, 50}, {30, 50 - span}, {64, 46}}), polygon({{44, 78}, {30, 78 + span}, {64, 82}}));
    return unite(pod, wings);
}
ShapeP swingPattern(int n) {
    return intersect(motif(n * 5 + 1, kMid + 4, kMid, 46), offset(ellipse(kMid, kMid, 40, 26), -6));
}

void swingLayer1(Canvas& c, int n) { c.fill(swingBody(n), kBodyPaint); }
void swingLayer2(Canvas& c, int n) {
    c.fill(swingPattern(n), kPatternPaint);
    c.fill(outline(swingPattern(n), 2.5f), kDark);
    c.fill(outline(offset(swingBody(n), -2), 4), kDark);
    c.fill(circle(86, 60, 5), kDark);
}

// The swing's flame, white for colour 1: frame 0 running right with gravity
// 1, 1 right with -1, 2 left with 1, 3 left with -1. It streams from the back
// and leans toward the ground.
void swingFlame(Canvas& c, int f) {
    const float dir = f < 2 ? -1.f : 1.f, down = f % 2 == 0 ? 1.f : -1.f;
    const Vec root{kMid + dir * 38, kMid}, tip{kMid + dir * 62, kMid + down * 22};
    ShapeP outer = capsule(root, tip, 9);
    c.glow(outer, 6, grey(1, 0.4f));
    c.fill(outer, grey(0.9f, 0.9f));
    c.fill(capsule(root, {(root.x + tip.x) / 2, (root.y + tip.y) / 2}, 4.5f), grey(1));
}

// ---- voider: a particle core. Its sprites run at one picture a step for as
// long as the layer lives, so each is a 12-picture loop: the core throbs,
// the particles circle it, the rim turns.
constexpr int kVoiders = 6;
constexpr int kVoiderLoop = 12;

float voiderPulse(int f) { return 1 + 0.06f * std::sin(f * 2 * kPi / kVoiderLoop); }
ShapeP voiderCore(int n, int f) {
    const float r = 34 * voiderPulse(f);
    switch ((n - 1) % 3) {
        case 0:
            return circle(kMid, kMid, r);
        case 1:
            return roundRect(kMid, kMid, r * 0.85f, r * 0.85f, 10, f * 7.5f);
        default:
            return regular(kMid, kMid, r * 1.1f, 6, f * 5.f);
    }
}
ShapeP voiderParticles(int n, int f) {
    ShapeP s;
    const int count = 3 + (n - 1) / 2;
    for (int i = 0; i < count; ++i) {
        const float a = (i * 360.f / count + f * 30.f / count) * kPi / 180;
        ShapeP p = circle(kMid + 50 * std::cos(a), kMid + 50 * std::sin(a), 7);
        s = s ? unite(s, p) : p;
    }
    return s;
}

void voiderLayer1(Canvas& c, int n, int f) { c.fill(voiderCore(n, f), kBodyPaint); }
void voiderLayer2(Canvas& c, int n, int f) {
    c.fill(voiderParticles(n, f), kPatternPaint);
    c.fill(intersect(motif(n + 5, kMid, kMid, 40), offset(voiderCore(n, f), -8)), kPatternPaint);
}
void voiderLayer3(Canvas& c, int n, int f) {
    c.fill(outline(offset(voiderCore(n, f), -2), 4), kInk);
    c.fill(outline(voiderParticles(n, f), 2), withAlpha(kInk, 0.8f));
    c.fill(circle(kMid, kMid, 7), kInk);
    c.fill(circle(kMid + 2, kMid - 2, 2.5f), kWhite);
}

SpriteDef layerSheet(std::string name, int frames, void (*paint)(Canvas&, int)) {
    return {std::move(name), frames, kSize, kSize, 64, 64, std::nullopt, paint};
}

}  // namespace

void addVehicles(Registry& r) {
    r.add(layerSheet("S_NAVE_NORMAL_02", kShips, shipLayer1));
    r.add(layerSheet("S_NAVE_SECUNDARIA", kShips, shipLayer2));
    r.add(layerSheet("S_NAVE_TERCERA", kShips, shipLayer3));
    r.add(layerSheet("S_BALL_NORMAL", kBalls, ballLayer1));
    r.add(layerSheet("S_BALL_SECUNDARIO", kBalls, ballLayer2));
    r.add(layerSheet("S_BALL_TERCERA", kBalls, ballLayer3));
    r.add(layerSheet("S_UFO_PRIMARIO", kUfos, ufoLayer1));
    r.add(layerSheet("S_UFO_SECUNDARIO", kUfos, ufoLayer2));
    r.add(layerSheet("S_UFO_TERCERO", kUfos, ufoLayer3));
    r.add(layerSheet("S_WAVE_PRIMARIO", kWaves, waveLayer1));
    r.add(layerSheet("S_WAVE_SECUNDARIO", kWaves, waveLayer2));
    r.add(layerSheet("S_WAVE_TERCERO", kWaves, waveLayer3));
    r.add(layerSheet("S_SWING_PRIMARIO_01", kSwings, swingLayer1));
    r.add(layerSheet("S_SWING_SECUNDARIO", kSwings, swingLayer2));
    r.add(layerSheet("S_SWING_FLAMITAS", 4, swingFlame));

    for (int n = 1; n <= kRobots; ++n) {
        auto phase = [](int f) { return static_cast<float>(f) / kRobotRun; };
        r.add({numbered("S_ROBOT_PRIMO_", n), kRobotRun, kSize, kSize, 64, 64, std::nullopt,
               [n, phase](Canvas& c, int f) { robotLayer1(c, n, phase(f)); }});
        r.add({numbered("S_ROBOT_SECU_", n), kRobotRun, kSize, kSize, 64, 64, std::nullopt,
               [n, phase](Canvas& c, int f) { robotLayer2(c, n, phase(f)); }});
    }
    r.add({"S_ROBOT_SALTO_PRIMO", kRobots, kSize, kSize, 64, 64, std::nullopt,
           [](Canvas& c, int f) { robotLayer1(c, f + 1, -1); }});
    r.add({"S_ROBOT_SALTO_SECU", kRobots, kSize, kSize, 64, 64, std::nullopt,
           [](Canvas& c, int f) { robotLayer2(c, f + 1, -1); }});

    for (int n = 1; n <= kSpiders; ++n) {
        r.add({numbered("S_ARANA_", n), kSpiderRun, kSize, kSize, 64, 64, std::nullopt,
               [n](Canvas& c, int f) { spiderLayer1(c, n, static_cast<float>(f) / kSpiderRun); }});
        r.add({numbered("S_ARANA_", n, "_new"), kSpiderRun, kSize, kSize, 64, 64, std::nullopt,
               [n](Canvas& c, int f) { spiderLayer2(c, n, static_cast<float>(f) / kSpiderRun); }});
    }

    for (int n = 1; n <= kVoiders; ++n) {
        r.add({numbered("S_VOIDER_PRIMARIO_", n), kVoiderLoop, kSize, kSize, 64, 64, std::nullopt,
               [n](Canvas& c, int f) { voiderLayer1(c, n, f); }});
        r.add({numbered("S_VOIDER_SECUNDARIO_", n), kVoiderLoop, kSize, kSize, 64, 64, std::nullopt,
               [n](Canvas& c, int f) { voiderLayer2(c, n, f); }});
        r.add({numbered("S_VOIDER_TERCERO_", n), kVoiderLoop, kSize, kSize, 64, 64, std::nullopt,
               [n](Canvas& c, int f) { voiderLayer3(c, n, f); }});
    }
}

}  // namespace art
