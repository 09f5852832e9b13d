// The level theme's pictures and the decorations.
//
// `S_MIGO_01` and `B_01` hold one frame per row of the level colour table,
// in its order (white, grey, red, blue, green, fuchsia, purple, yellow,
// maroon, aqua, lime, violet): a colour trigger shows frame c - 1. The spike
// keeps the plain spike's mask so a theme never changes what kills.
//
// The decorations touch nothing and must never read as a hazard: round,
// soft shapes (rings, wheels, dots, gears with blunt teeth), no points.
// `S_COLOR` and `S_T_BLANCO` are white, for the tint they take.
#include <array>
#include <cmath>

#include "sheet.h"
#include "style.h"

namespace art {

namespace {

using namespace style;

constexpr float kPi = 3.14159265f;

const std::array<Rgba, 12> kThemeRows{hex(0xFFFFFF), hex(0x808080), hex(0xFF0000), hex(0x0000FF),
                                      hex(0x008000), hex(0xFF00FF), hex(0x800080), hex(0xFFFF00),
                                      hex(0x800000), hex(0x00FFFF), hex(0x00FF00), hex(0x6D49FE)};

// Dark colours get a lighter rim so the piece still reads on the backdrop.
Rgba rimOf(Rgba c) { return mix(c, kWhite, 0.45f); }

void paintThemeSpike(Canvas& c, int f) {
    const Rgba col = kThemeRows[static_cast<std::size_t>(f)];
    ShapeP tri = polygon({{4.7f, 64}, {32, 6}, {59.3f, 64}});
    c.glow(tri, 7, withAlpha(col, 0.5f));
    c.fill(tri, Paint::linear({0, 6}, mix(col, kNight, 0.55f), {0, 64}, mix(col, kNight, 0.85f)));
    c.fill(outline(offset(tri, -1.5f), 3), rimOf(col));
    c.fill(polygon({{20, 61}, {32, 32}, {44, 61}}), withAlpha(col, 0.6f));
}

void paintThemeBlock(Canvas& c, int f) {
    const Rgba col = kThemeRows[static_cast<std::size_t>(f)];
    c.fill(rect(0, 0, 64, 64), Paint::linear({0, 0}, mix(col, kNight, 0.6f), {0, 64}, mix(col, kNight, 0.88f)));
    c.fill(outline(roundRect(32, 32, 27, 27, 3), 1.5f), withAlpha(col, 0.45f));
    c.glow(outline(rect(0, 0, 64, 64), 4), 6, withAlpha(col, 0.3f));
    c.fill(outline(rect(1.5f, 1.5f, 62.5f, 62.5f), 3), rimOf(col));
}

// A wheel of round spokes: turns visibly without any point.
void paintWheel(Canvas& c, float cx, float r, int spokes, Rgba col) {
    c.glow(outline(circle(cx, cx, r), 3), 6, withAlpha(col, 0.4f));
    c.fill(outline(circle(cx, cx, r), 3), col);
    for (int i = 0; i < spokes; ++i) {
        float a = i * 2 * kPi / spokes;
        c.fill(capsule({cx, cx}, {cx + (r - 4) * std::cos(a), cx + (r - 4) * std::sin(a)}, 2.5f), withAlpha(col, 0.7f));
        c.fill(circle(cx + (r - 4) * std::cos(a), cx + (r - 4) * std::sin(a), 4), col);
    }
    c.fill(circle(cx, cx, r * 0.22f), mix(col, kWhite, 0.5f));
}

// A gear with blunt, rounded teeth.
void paintGear(Canvas& c, float cx, float r, int teeth, Rgba col) {
    ShapeP body = circle(cx, cx, r * 0.78f);
    for (int i = 0; i < teeth; ++i) {
        float a = i * 360.f / teeth;
        body = unite(body, roundRect(cx, cx, r * 0.14f, r, r * 0.12f, a));
    }
    ShapeP gear = subtract(body, circle(cx, cx, r * 0.32f));
    c.glow(gear, 6, withAlpha(col, 0.35f));
    c.fill(gear, withAlpha(mix(col, kNight, 0.5f), 0.9f));
    c.fill(outline(gear, 2), col);
}

// Concentric rings with a dot travelling round: the turn shows on the dot.
void paintOrbit(Canvas& c, float cx, float r, Rgba col) {
    for (int i = 0; i < 3; ++i) c.fill(outline(circle(cx, cx, r - i * r * 0.28f), 2), withAlpha(col, 0.8f - i * 0.2f));
    c.glow(circle(cx + r, cx, r * 0.16f), 5, withAlpha(col, 0.6f));
    c.fill(circle(cx + r, cx, r * 0.16f), mix(col, kWhite, 0.5f));
    c.fill(circle(cx, cx, r * 0.12f), col);
}

constexpr int kPulseFrames = 8;
void paintPulse(Canvas& c, int f) {
    float t = static_cast<float>(f) / kPulseFrames;
    float k = 0.5f + 0.5f * std::cos(t * 2 * kPi);
    c.glow(circle(32, 32, 12 + 6 * k), 8, withAlpha(kCyan, 0.3f + 0.3f * k));
    c.fill(circle(32, 32, 12 + 6 * k), withAlpha(kCyan, 0.25f));
    c.fill(outline(circle(32, 32, 12 + 6 * k), 2.5f), kCyan);
    c.fill(circle(32, 32, 6), mix(kCyan, kWhite, 0.6f));
}

// The two still portal pictures: a closed and an open round gate.
void paintGatePicture(Canvas& c, int f) {
    Rgba col = f == 0 ? kViolet : kLime;
    ShapeP ring = outline(ellipse(32, 96, 22, 84), 6);
    c.glow(ring, 10, withAlpha(col, 0.5f));
    c.fill(ellipse(32, 96, 20, 82), withAlpha(col, f == 0 ? 0.35f : 0.12f));
    c.fill(ring, mix(col, kWhite, 0.3f));
}

void paintTintDot(Canvas& c, int) {
    c.fill(circle(8, 8, 7), withAlpha(kWhite, 0.35f));
    c.fill(circle(8, 8, 4), kWhite);
}

// A soft white light shaft; stretched 3 or 25 times tall by its object.
void paintShaft(Canvas& c, int) {
    c.fill(rect(0, 0, 8, 32), Paint::linear({0, 0}, withAlpha(kWhite, 0), {8, 0}, withAlpha(kWhite, 0.22f)));
    c.fill(rect(8, 0, 16, 32), Paint::linear({8, 0}, withAlpha(kWhite, 0.22f), {16, 0}, withAlpha(kWhite, 0)));
}

}  // namespace

void addDecor(Registry& r) {
    r.add({"S_MIGO_01", 12, 64, 64, 0, 0, MaskBox{24, 28, 40, 64}, paintThemeSpike});
    r.add({"B_01", 12, 64, 64, 0, 0, MaskBox{0, 0, 64, 64}, paintThemeBlock});

    r.add({"S_ENE_02", kPulseFrames, 64, 64, 32, 32, std::nullopt, paintPulse});
    r.add({"S_ENE_04", 1, 96, 96, 48, 48, std::nullopt, [](Canvas& c, int) { paintWheel(c, 48, 40, 6, kMagenta); }});
    r.add({"S_ENE_06", 1, 96, 96, 48, 48, std::nullopt, [](Canvas& c, int) { paintGear(c, 48, 40, 8, kOrange); }});
    r.add({"S_ENE_07", 1, 96, 96, 48, 48, std::nullopt, [](Canvas& c, int) { paintOrbit(c, 48, 38, kYellow); }});
    r.add({"S_ENE_19", 1, 64, 64, 32, 32, std::nullopt, [](Canvas& c, int) { paintWheel(c, 32, 26, 4, kLime); }});
    r.add({"S_ESCENCIAL_00", 1, 64, 64, 32, 32, std::nullopt, [](Canvas& c, int) { paintOrbit(c, 32, 24, kBlue); }});
    r.add({"S_DECO_001", 1, 128, 128, 64, 64, std::nullopt, [](Canvas& c, int) { paintGear(c, 64, 56, 10, kBlue); }});
    r.add({"S_DECO_003", 1, 128, 128, 64, 64, std::nullopt, [](Canvas& c, int) { paintOrbit(c, 64, 54, kViolet); }});
    r.add({"S_DECO_008", 1, 64, 64, 32, 32, std::nullopt, [](Canvas& c, int) { paintWheel(c, 32, 26, 3, kCyan); }});
    r.add({"S_ROTA_CONTINUA", 1, 96, 96, 48, 48, std::nullopt, [](Canvas& c, int) { paintGear(c, 48, 40, 6, kCyan); }});
    r.add({"S_ROTA_ANTICONTINUA", 1, 96, 96, 48, 48, std::nullopt,
           [](Canvas& c, int) { paintGear(c, 48, 40, 6, kMagenta); }});
    r.add({"S_PORTAL_10", 2, 64, 192, 0, 0, std::nullopt, paintGatePicture});
    r.add({"S_COLOR_TEMA", 1, 16, 16, 0, 0, MaskBox{0, 0, 16, 16}, paintTintDot});
    r.add({"S_T_BLANCO", 1, 16, 32, 8, 32, std::nullopt, paintShaft});
}

}  // namespace art
